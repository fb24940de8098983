/*
 * Builds the file and archive errors and turns errno values into causes. A failure can travel two
 * ways: the throw functions raise an error object by value, while Report fills the caller's object
 * and returns FALSE.
 */
#include "framework/Exception.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

CFileException::CFileException(int cause, LONG lOsError, const char* pszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(pszFileName) {}

int CFileException::ErrnoToCause(int nErrno) {
    switch (nErrno) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
        return accessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return invalidFile;
    case EIO:
        return hardIO;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    // Where both names share one value, a second case label would not compile.
    case EWOULDBLOCK:
#endif
    case ETXTBSY:
    case EBUSY:
        return sharingViolation;
    case EDEADLK:
    case ENOLCK:
        return lockViolation;
    // An errno not listed above, such as ENOMEM, still becomes a failure cause, not none.
    default:
        return genericException;
    }
}

CArchiveException::CArchiveException(int cause, const char* pszArchiveName)
    : m_cause(cause), m_strFileName(pszArchiveName) {}

void AfxThrowFileException(int cause, LONG lOsError, const char* pszFileName) {
    throw CFileException(cause, lOsError, pszFileName);
}

void AfxThrowArchiveException(int cause, const char* pszArchiveName) {
    throw CArchiveException(cause, pszArchiveName);
}

// A caller can return this result directly: it is FALSE even when pError is null and nothing is
// recorded.
BOOL CFileException::Report(CFileException* pError, int nCause, LONG lOsError, const char* pszFileName) {
    if (pError != nullptr) {
        pError->m_cause = nCause;
        pError->m_lOsError = lOsError;
        pError->m_strFileName = pszFileName;
    }
    return FALSE;
}
