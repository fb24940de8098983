// Files on disk. Every failure of the system's calls is raised as a
// CFileException whose cause is classified from errno, so that the document
// can tell the player what went wrong.
#pragma once

#include "framework/Object.h"
#include "framework/String.h"

class CFileException;

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,     // the share modes are accepted and ignored:
        shareExclusive = 0x0010,  // Linux has no mandatory sharing
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,      // create, or truncate an existing file
        modeNoTruncate = 0x2000,  // with modeCreate: keep an existing file's bytes
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile();
    // Opens at once; raises CFileException on failure.
    CFile(const char* pszFileName, UINT nOpenFlags);
    ~CFile() override;

    // FALSE on failure, with the cause in *pError when given. Opening for
    // reading anything but a regular file (a folder, a FIFO, a device) fails
    // at once with invalidFile and never waits for a writer.
    virtual BOOL Open(const char* pszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

    // Up to nCount bytes; fewer only at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    // All nCount bytes, or a CFileException.
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual void Flush();
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    // Closes; a failure of the close itself (data that could not be stored)
    // is raised.
    virtual void Close();
    // Closes without raising anything.
    virtual void Abort();

    BOOL IsOpen() const { return m_hFile >= 0; }
    virtual CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;

    // Test hook: makes the file calls fail as a broken or full disk would.
    // The errno given is classified like a real one.
    enum class Fault {
        none,
        open,    // the next Open fails (once)
        read,    // reads fail once nAfterBytes bytes have been read from now on
        write,   // writes fail once nAfterBytes bytes have been written from now on
        commit,  // the next CAtomicFile::Commit fails (once)
    };
    static void SetFaultInjection(Fault fault, int nErrno, ULONGLONG nAfterBytes = 0);
    static void ClearFaultInjection() { SetFaultInjection(Fault::none, 0); }

protected:
    [[noreturn]] void ThrowErrno(int nErrno) const;
    // The errno an injected fault gives for this call, or 0.
    static int TakeOpenFault();
    static int TakeCommitFault();
    // How many of nCount bytes may pass before an injected fault, and its errno.
    static UINT LimitByFault(Fault fault, UINT nCount, int& nErrno);

    int m_hFile = -1;
    CString m_strFileName;
};
