/*
 * Wraps one POSIX file descriptor. Open sets m_hFile only once the path has proved to be a regular
 * file, Read and Write loop over partial system calls, and Close and Abort put back -1, the value
 * IsOpen tests. Errors become exceptions through ThrowErrno, or go through Report in Open. The
 * fault record s_fault is shared by all objects and is consulted before the real calls, so that a
 * test can make them fail.
 */
#include "framework/File.h"

#include "framework/Exception.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

struct CFaultState {
    CFile::Fault fault = CFile::Fault::none;
    int nErrno = 0;
    ULONGLONG nRemaining = 0;
};

CFaultState s_fault;

}  // namespace

void CFile::SetFaultInjection(Fault fault, int nErrno, ULONGLONG nAfterBytes) {
    s_fault = {fault, nErrno, nAfterBytes};
}

int CFile::TakeOpenFault() {
    if (s_fault.fault != Fault::open)
        return 0;
    const int nErrno = s_fault.nErrno;
    // Cleared before returning, so the fault strikes once and the next Open reaches the system.
    s_fault = {};
    return nErrno;
}

int CFile::TakeCommitFault() {
    if (s_fault.fault != Fault::commit)
        return 0;
    const int nErrno = s_fault.nErrno;
    s_fault = {};
    return nErrno;
}

UINT CFile::LimitByFault(Fault fault, UINT nCount, int& nErrno) {
    nErrno = 0;
    if (s_fault.fault != fault)
        return nCount;
    // The budget runs down over successive calls: with 10 left, a request for 8 passes whole, and
    // the next request for 8 is allowed 2. The fault then stays armed and allows 0 until
    // SetFaultInjection replaces it.
    const UINT nAllowed = UINT(std::min<ULONGLONG>(nCount, s_fault.nRemaining));
    s_fault.nRemaining -= nAllowed;
    nErrno = s_fault.nErrno;
    return nAllowed;
}

CFile::CFile() = default;

CFile::CFile(const char* pszFileName, UINT nOpenFlags) {
    CFileException e;
    if (!Open(pszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile() {
    // A destructor must not throw, so an error from closing is dropped here; call Close first to
    // learn of it.
    if (IsOpen())
        CFile::Abort();
}

BOOL CFile::Open(const char* pszFileName, UINT nOpenFlags, CFileException* pError) {
    if (IsOpen())
        Abort();
    m_strFileName = pszFileName;
    auto fail = [&](int nCause, int nErrno) {
        return CFileException::Report(pError, nCause, nErrno, m_strFileName);
    };
    if (const int nErrno = TakeOpenFault())
        return fail(CFileException::ErrnoToCause(nErrno), nErrno);

    // Non-blocking so that a FIFO or a device cannot hold the open.
    int oflags = O_CLOEXEC | O_NONBLOCK;
    // The low two bits hold the access mode; the share modes start at 0x0010 and do not disturb
    // it.
    switch (nOpenFlags & 3) {
    case modeWrite:
        oflags |= O_WRONLY;
        break;
    case modeReadWrite:
        oflags |= O_RDWR;
        break;
    default:
        oflags |= O_RDONLY;
        break;
    }
    if (nOpenFlags & modeCreate) {
        oflags |= O_CREAT;
        if (!(nOpenFlags & modeNoTruncate))
            oflags |= O_TRUNC;
    }
    int fd;
    do {
        fd = ::open(m_strFileName, oflags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int nErrno = errno;
        return fail(CFileException::ErrnoToCause(nErrno), nErrno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        const int nErrno = errno;
        ::close(fd);
        return fail(CFileException::ErrnoToCause(nErrno), nErrno);
    }
    // Tested on the descriptor rather than the path, so the file checked is the one that will be
    // used.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(CFileException::invalidFile, S_ISDIR(st.st_mode) ? EISDIR : ENXIO);
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0)
        ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    m_hFile = fd;
    return TRUE;
}

void CFile::ThrowErrno(int nErrno) const {
    AfxThrowFileException(CFileException::ErrnoToCause(nErrno), nErrno, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
    if (!IsOpen())
        ThrowErrno(EBADF);
    int nFaultErrno = 0;
    const UINT nAllowed = LimitByFault(Fault::read, nCount, nFaultErrno);
    auto* p = static_cast<char*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nAllowed) {
        const ssize_t n = ::read(m_hFile, p + nDone, nAllowed - nDone);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        // The end of the file wins over a pending fault: with 60 bytes allowed of 100 and 40 left
        // in the file, this returns 40 and raises nothing.
        if (n == 0)
            return nDone;
        nDone += UINT(n);
    }
    if (nAllowed < nCount)
        ThrowErrno(nFaultErrno);
    return nDone;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    if (!IsOpen())
        ThrowErrno(EBADF);
    int nFaultErrno = 0;
    const UINT nAllowed = LimitByFault(Fault::write, nCount, nFaultErrno);
    const auto* p = static_cast<const char*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nAllowed) {
        const ssize_t n = ::write(m_hFile, p + nDone, nAllowed - nDone);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        nDone += UINT(n);
    }
    // The allowed bytes have already been written when this raises, as on a disk that fills up
    // midway.
    if (nAllowed < nCount)
        ThrowErrno(nFaultErrno);
}

void CFile::Flush() {
    // EINVAL means the descriptor does not support syncing, which is not counted as a failure.
    if (IsOpen() && ::fsync(m_hFile) != 0 && errno != EINVAL)
        ThrowErrno(errno);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
    const int whence = nFrom == end ? SEEK_END : nFrom == current ? SEEK_CUR : SEEK_SET;
    const off_t pos = IsOpen() ? ::lseek(m_hFile, off_t(lOff), whence) : off_t(-1);
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return ULONGLONG(pos);
}

ULONGLONG CFile::GetPosition() const {
    const off_t pos = IsOpen() ? ::lseek(m_hFile, 0, SEEK_CUR) : off_t(-1);
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return ULONGLONG(pos);
}

ULONGLONG CFile::GetLength() const {
    struct stat st {};
    if (!IsOpen() || ::fstat(m_hFile, &st) != 0)
        ThrowErrno(IsOpen() ? errno : EBADF);
    return ULONGLONG(st.st_size);
}

void CFile::Close() {
    if (!IsOpen())
        return;
    const int fd = m_hFile;
    // Reset before the close, so that the object counts as closed even if an error is raised, and
    // no later call closes a descriptor number that may by then belong to another file.
    m_hFile = -1;
    // Linux closes the descriptor even when close reports an error: no retry.
    if (::close(fd) != 0 && errno != EINTR)
        ThrowErrno(errno);
}

void CFile::Abort() {
    if (IsOpen()) {
        ::close(m_hFile);
        m_hFile = -1;
    }
}

CString CFile::GetFileName() const {
    const int nSlash = m_strFileName.ReverseFind('/');
    // Without a slash ReverseFind gives -1, so Mid starts at 0 and returns the whole name.
    return m_strFileName.Mid(nSlash + 1);
}
