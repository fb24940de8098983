#include "framework/AtomicFile.h"

#include "framework/Exception.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CAtomicFile, CFile)

namespace {

unsigned CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return unsigned(mask);
}

}  // namespace

CAtomicFile::~CAtomicFile() { Abort(); }

BOOL CAtomicFile::Open(const char* pszTarget, UINT, CFileException* pError) {
    Abort();
    m_strFileName = pszTarget;
    auto fail = [&](int nCause, int nErrno) {
        return CFileException::Report(pError, nCause, nErrno, m_strFileName);
    };
    auto failErrno = [&](int nErrno) { return fail(CFileException::ErrnoToCause(nErrno), nErrno); };
    if (const int nErrno = TakeOpenFault())
        return failErrno(nErrno);
    if (m_strFileName.IsEmpty())
        return failErrno(ENOENT);

    // Through a symbolic link, the file it names is the one replaced.
    m_strTarget = m_strFileName;
    struct stat st {};
    if (::lstat(m_strTarget, &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* pszReal = ::realpath(m_strTarget, nullptr)) {
            m_strTarget = pszReal;
            std::free(pszReal);
        }
    }
    if (::stat(m_strTarget, &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return fail(CFileException::invalidFile, S_ISDIR(st.st_mode) ? EISDIR : ENXIO);
        // A file nobody may write is read-only, also for a user whom the
        // system would let write anyway.
        if (::access(m_strTarget, W_OK) != 0)
            return failErrno(errno);
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return failErrno(EACCES);
        m_nMode = unsigned(st.st_mode & 07777);
    } else if (errno == ENOENT) {
        m_nMode = 0666u & ~CurrentUmask();
    } else {
        return failErrno(errno);
    }

    // The temporary lives beside the target so that the rename is atomic.
    const int nSlash = m_strTarget.ReverseFind('/');
    const CString strFolder = nSlash >= 0 ? m_strTarget.Left(nSlash + 1) : CString();
    const CString strName = m_strTarget.Mid(nSlash + 1).Left(NAME_MAX - 16);
    CString strTemp = strFolder + "." + strName + ".XXXXXX";
    const int fd = ::mkostemp(strTemp.GetBuffer(0), O_CLOEXEC);
    if (fd < 0)
        return failErrno(errno);
    m_hFile = fd;
    m_strTemp = strTemp;
    return TRUE;
}

void CAtomicFile::Commit() {
    if (!IsOpen() || m_strTemp.IsEmpty())
        return;
    auto failWith = [this](int nErrno) {
        Abort();
        ThrowErrno(nErrno);
    };
    if (const int nErrno = TakeCommitFault())
        failWith(nErrno);
    if (::fchmod(m_hFile, mode_t(m_nMode)) != 0 || ::fsync(m_hFile) != 0)
        failWith(errno);
    const int fd = m_hFile;
    m_hFile = -1;
    if (::close(fd) != 0 && errno != EINTR)
        failWith(errno);
    if (::rename(m_strTemp, m_strTarget) != 0)
        failWith(errno);
    m_strTemp.Empty();

    // Make the rename itself durable; a folder that cannot be synced still
    // holds the new file.
    const int nSlash = m_strTarget.ReverseFind('/');
    const CString strFolder = nSlash > 0 ? m_strTarget.Left(nSlash) : CString(nSlash == 0 ? "/" : ".");
    const int dfd = ::open(strFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void CAtomicFile::Abort() {
    CFile::Abort();
    if (!m_strTemp.IsEmpty()) {
        ::unlink(m_strTemp);
        m_strTemp.Empty();
    }
}
