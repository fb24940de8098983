// Failures of files and archives. Only the framework raises them (through the
// AfxThrow... functions) and only the framework catches them: a reader in the
// game that finds a file it cannot take calls AfxThrowArchiveException and the
// framework's open turns the cause into the message the player sees.
//
// They are thrown by value and caught by reference:
//   catch (const CFileException& e) { ... e.m_cause ... }
#pragma once

#include "framework/Object.h"
#include "framework/String.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    CException(const CException&) : CObject() {}
    CException& operator=(const CException&) { return *this; }
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, const char* pszFileName = nullptr);

    // The cause for an errno value of the system's file calls.
    static int ErrnoToCause(int nErrno);
    // Fills *pError (when given) for an open of pszFileName that failed; FALSE.
    static BOOL Report(CFileException* pError, int nCause, LONG lOsError, const char* pszFileName);

    int m_cause;
    LONG m_lOsError;  // the errno behind the cause, -1 when none
    CString m_strFileName;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    // A reader that refuses what a file holds raises badSchema: like a wrong
    // class, index or schema, the player is told the file format is unexpected.
    enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    explicit CArchiveException(int cause = none, const char* pszArchiveName = nullptr);

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, const char* pszFileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, const char* pszArchiveName = nullptr);
