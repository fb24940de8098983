// Replacing a file as a whole: the bytes go to a temporary file in the
// target's folder and Commit renames it over the target. A save that fails at
// any point leaves an existing target byte for byte as it was and leaves no
// partial file behind.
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
    // target exists and is read-only, with invalidFile when it is not a
    // regular file.
    BOOL Open(const char* pszTarget, UINT nOpenFlags = modeCreate | modeWrite,
              CFileException* pError = nullptr) override;

    // Stores the bytes durably and puts them in place of the target, keeping
    // the target's permission bits; raises CFileException on failure, after
    // removing the temporary.
    void Commit();
    // Close commits, so code written for any CFile saves through it.
    void Close() override { Commit(); }
    // Discards the temporary.
    void Abort() override;

    // The temporary's path while open, else empty.
    CString GetTempPath() const { return m_strTemp; }

private:
    CString m_strTarget;  // the resolved path that Commit replaces
    CString m_strTemp;
    unsigned m_nMode = 0;
};
