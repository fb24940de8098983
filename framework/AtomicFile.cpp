#include "framework/AtomicFile.h"

#include "framework/Exception.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CAtomicFile, CFile)

namespace {

unsigned CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return unsigned(mask);
}

std::string FolderOf(const std::string& path) {
    const std::size_t nSlash = path.rfind('/');
    if (nSlash == std::string::npos) return ".";
    return nSlash == 0 ? "/" : path.substr(0, nSlash);
}

// Follows symbolic links, also a last one that names nothing yet (a save then
// creates the file it names). The folders on the way are left as they are
// spelled. 0, or the errno that stops it.
int ResolveLinks(std::string& path) {
    for (int nHops = 0; nHops < 40; ++nHops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return errno;
        if (std::size_t(n) >= target.size()) return ENAMETOOLONG;  // the link changed meanwhile
        target.resize(std::size_t(n));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return ELOOP;
}

// 0 when a save may write st's file, else the errno that refuses it.
int WriteRefusal(const char* pszPath, const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
    if (::access(pszPath, W_OK) != 0) return errno;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    return 0;
}

bool IsTempLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

// Removes temporaries of strName's earlier saves in strFolder that no save
// is writing any more: only files of this user named as CAtomicFile names
// them, and only when no other save holds the lock it keeps on its temporary.
void RemoveLeftovers(const std::string& strFolder, const std::string& strName) {
    const std::string prefix = "." + strName + CAtomicFile::kTempMarker;
    DIR* dir = ::opendir(strFolder.c_str());
    if (dir == nullptr) return;
    const int dfd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        bool bOurs = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i) bOurs = bOurs && IsTempLetter(name[i]);
        if (!bOurs) continue;
        const int fd = ::openat(dfd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dfd, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

void SyncFolder(const std::string& strFolder) {
    const int dfd = ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

CAtomicFile::~CAtomicFile() { Abort(); }

BOOL CAtomicFile::IsWritableFile(const char* pszPath) {
    if (pszPath == nullptr || *pszPath == '\0') return FALSE;
    std::string path = pszPath;
    struct stat st {};
    if (ResolveLinks(path) != 0 || ::stat(path.c_str(), &st) != 0) return FALSE;
    return WriteRefusal(path.c_str(), st) == 0;
}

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

    std::string target = m_strFileName.str();
    if (const int nErrno = ResolveLinks(target))
        return failErrno(nErrno);
    m_strTarget = target;
    struct stat st {};
    const bool bExists = ::stat(target.c_str(), &st) == 0;
    if (bExists) {
        if (const int nErrno = WriteRefusal(target.c_str(), st))
            return fail(S_ISREG(st.st_mode) ? CFileException::ErrnoToCause(nErrno) : CFileException::invalidFile,
                        nErrno);
        m_nMode = unsigned(st.st_mode & 07777);
        // A file that other names share stays the one file they all name.
        if (st.st_nlink > 1)
            return OpenInPlace(pError);
    } else if (errno == ENOENT) {
        m_nMode = 0666u & ~CurrentUmask();
    } else {
        return failErrno(errno);
    }

    // The temporary lives beside the target so that the rename is atomic.
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(target.rfind('/') + 1).substr(0, NAME_MAX - 16);
    RemoveLeftovers(folder, name);
    std::string temp = folder + "/." + name + kTempMarker + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int nErrno = errno;
        // A folder that takes no new file can still have its file rewritten.
        if (bExists && (nErrno == EACCES || nErrno == EPERM || nErrno == EROFS))
            return OpenInPlace(pError);
        return failErrno(nErrno);
    }
    // The lock tells a later save that this temporary is still being written.
    ::flock(fd, LOCK_EX);
    m_hFile = fd;
    m_strTemp = temp;
    if (bExists) {
        // The new file keeps the old one's owner and group, or the old file
        // is rewritten (as only the system may give a file away).
        struct stat tmp {};
        if (::fstat(fd, &tmp) != 0 ||
            ((tmp.st_uid != st.st_uid || tmp.st_gid != st.st_gid) && ::fchown(fd, st.st_uid, st.st_gid) != 0)) {
            Abort();
            return OpenInPlace(pError);
        }
    }
    return TRUE;
}

BOOL CAtomicFile::OpenInPlace(CFileException* pError) {
    auto failErrno = [&](int nErrno) {
        if (m_hTarget >= 0) ::close(m_hTarget);
        m_hTarget = -1;
        return CFileException::Report(pError, CFileException::ErrnoToCause(nErrno), nErrno, m_strFileName);
    };
    struct stat before {};
    if (::stat(m_strTarget, &before) != 0)
        return failErrno(errno);
    m_hTarget = ::open(m_strTarget, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (m_hTarget < 0)
        return failErrno(errno);
    struct stat st {};
    if (::fstat(m_hTarget, &st) != 0)
        return failErrno(errno);
    if (!S_ISREG(st.st_mode) || st.st_ino != before.st_ino || st.st_dev != before.st_dev)
        return failErrno(ENXIO);
    ::fcntl(m_hTarget, F_SETFL, ::fcntl(m_hTarget, F_GETFL) & ~O_NONBLOCK);
    // The new bytes gather in memory; the target changes only at Commit.
    m_hFile = ::memfd_create("saving", MFD_CLOEXEC);
    if (m_hFile < 0)
        return failErrno(errno);
    return TRUE;
}

void CAtomicFile::Commit() {
    if (!IsOpen() || (m_strTemp.IsEmpty() && m_hTarget < 0))
        return;
    if (const int nErrno = TakeCommitFault()) {
        Abort();
        ThrowErrno(nErrno);
    }
    if (m_hTarget >= 0)
        CommitInPlace();
    else
        CommitReplacement();
}

void CAtomicFile::CommitReplacement() {
    auto failWith = [this](int nErrno) {
        Abort();
        ThrowErrno(nErrno);
    };
    if (::fchmod(m_hFile, mode_t(m_nMode)) != 0 || ::fsync(m_hFile) != 0)
        failWith(errno);
    // Renamed while still locked, so that no other save takes it for a leftover.
    if (::rename(m_strTemp, m_strTarget) != 0)
        failWith(errno);
    m_strTemp.Empty();
    ::close(m_hFile);  // the bytes are stored already: nothing to report
    m_hFile = -1;
    // Make the rename itself durable; a folder that cannot be synced still
    // holds the new file.
    SyncFolder(FolderOf(m_strTarget.str()));
}

void CAtomicFile::CommitInPlace() {
    auto failWith = [this](int nErrno) {
        Abort();
        ThrowErrno(nErrno);
    };
    const off_t nSize = ::lseek(m_hFile, 0, SEEK_END);
    if (nSize < 0)
        failWith(errno);
    std::string bytes(std::size_t(nSize), '\0');
    for (off_t nDone = 0; nDone < nSize;) {
        const ssize_t n = ::pread(m_hFile, bytes.data() + nDone, std::size_t(nSize - nDone), nDone);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            failWith(n < 0 ? errno : EIO);
        }
        nDone += n;
    }
    // Room for the whole file first, so that a full disk leaves the old bytes.
    if (nSize > 0 && ::fallocate(m_hTarget, FALLOC_FL_KEEP_SIZE, 0, nSize) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        failWith(errno);
    for (off_t nDone = 0; nDone < nSize;) {
        const ssize_t n = ::pwrite(m_hTarget, bytes.data() + nDone, std::size_t(nSize - nDone), nDone);
        if (n < 0) {
            if (errno == EINTR) continue;
            failWith(errno);
        }
        nDone += n;
    }
    if (::ftruncate(m_hTarget, nSize) != 0 || ::fsync(m_hTarget) != 0)
        failWith(errno);
    const int fd = m_hTarget;
    m_hTarget = -1;
    CFile::Abort();
    if (::close(fd) != 0 && errno != EINTR)
        ThrowErrno(errno);
}

void CAtomicFile::Abort() {
    CFile::Abort();
    if (m_hTarget >= 0) {
        ::close(m_hTarget);
        m_hTarget = -1;
    }
    if (!m_strTemp.IsEmpty()) {
        ::unlink(m_strTemp);
        m_strTemp.Empty();
    }
}
