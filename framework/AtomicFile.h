// Replacing a file as a whole. Where the folder allows it, the bytes go to a
// temporary file beside the target and Commit renames it over the target, so
// a save that fails at any point leaves an existing target byte for byte as it
// was and no partial file behind. Where a rename would break something, the
// file is written in place instead: when the folder cannot take a new file,
// when the target has more than one hard link (the links keep sharing it), or
// when the new file could not keep the target's owner and group.
//
// Only a regular file or an absent path is ever written: a target that is
// (after symbolic links) a folder, a device, a FIFO or a socket is refused,
// and a link is never replaced, the file it names is.
#pragma once

#include "framework/File.h"

class CAtomicFile : public CFile {
    DECLARE_DYNAMIC(CAtomicFile)
public:
    CAtomicFile() = default;
    // Without Commit, the temporary is removed and the target is untouched.
    ~CAtomicFile() override;

    // Prepares to replace (or create) pszTarget; the flags are those of a
    // write and are otherwise ignored. Fails with accessDenied when the
    // target exists and is read-only (IsWritableFile), with invalidFile when
    // it is not a regular file. A temporary of an earlier save of the same
    // target that was cut short (the program killed) is removed first.
    BOOL Open(const char* pszTarget, UINT nOpenFlags = modeCreate | modeWrite,
              CFileException* pError = nullptr) override;

    // Stores the bytes durably and puts them in place of the target, keeping
    // the target's owner, group and permission bits; raises CFileException on
    // failure, after removing the temporary.
    void Commit();
    // Close commits, so code written for any CFile saves through it.
    void Close() override { Commit(); }
    // Discards the temporary.
    void Abort() override;

    // The temporary's path while open for a replacement, else empty.
    CString GetTempPath() const { return m_strTemp; }
    // Whether the open target is written in place rather than replaced.
    BOOL IsInPlace() const { return m_hTarget >= 0; }

    // Whether a save over pszPath may go ahead without a new name: after
    // symbolic links, a regular file that has a write permission bit and that
    // this user may write. A file nobody may write counts as read-only, also
    // for a user whom the system would let write anyway.
    static BOOL IsWritableFile(const char* pszPath);

    // The name of a temporary for pszTarget's file name: "." + name +
    // ".saving-" and six letters or digits.
    static constexpr char kTempMarker[] = ".saving-";

private:
    BOOL OpenInPlace(CFileException* pError);
    void CommitInPlace();
    void CommitReplacement();

    CString m_strTarget;  // the path after links: the file written
    CString m_strTemp;
    unsigned m_nMode = 0;
    int m_hTarget = -1;  // in place: the target, written at Commit from m_hFile
};
