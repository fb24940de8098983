#include "framework/RegularFile.h"

#include "framework/AtomicFile.h"
#include "framework/Exception.h"
#include "framework/UserFolders.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

AfxReadResult AfxReadRegularFile(const char* pszPath, std::size_t nMaxBytes, std::string& bytes) {
    bytes.clear();
    struct stat st {};
    // Looked at before it is opened: opening a device may do something.
    if (pszPath == nullptr || ::stat(pszPath, &st) != 0)
        return pszPath != nullptr && errno != ENOENT ? AfxReadResult::failed : AfxReadResult::absent;
    if (!S_ISREG(st.st_mode)) return AfxReadResult::notRegular;
    const int fd = ::open(pszPath, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? AfxReadResult::absent : AfxReadResult::failed;
    // It may have been swapped for something else meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return AfxReadResult::notRegular;
    }
    // The buffer is as large as the file says it is, one byte more to see it
    // end, and grows only while the file goes on (it may grow meanwhile, and a
    // file of /proc says 0): nMaxBytes is a limit, never the size to fill, or
    // every read of a small file would touch all of it.
    const std::size_t nLimit = nMaxBytes + 1;
    std::size_t nRead = 0;
    bytes.resize(std::min(nLimit, std::size_t(std::max<off_t>(st.st_size, 0)) + 1));
    for (;;) {
        if (nRead == bytes.size()) {
            if (bytes.size() == nLimit) break;
            bytes.resize(std::min(nLimit, std::max<std::size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, bytes.data() + nRead, bytes.size() - nRead);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            bytes.clear();
            return AfxReadResult::failed;
        }
        if (n == 0) break;
        nRead += std::size_t(n);
    }
    ::close(fd);
    bytes.resize(std::min(nRead, nMaxBytes));
    return nRead > nMaxBytes ? AfxReadResult::tooLarge : AfxReadResult::read;
}

bool AfxWriteRegularFile(const char* pszPath, const std::string& bytes) {
    if (pszPath == nullptr || *pszPath == '\0') return false;
    const std::string path = pszPath;
    const std::size_t nSlash = path.rfind('/');
    // For "/name" the slash is at 0 and the folder is the root, so nothing needs creating.
    if (nSlash != std::string::npos && nSlash > 0 && !AfxCreateFolders(path.substr(0, nSlash).c_str())) return false;
    try {
        CAtomicFile file;
        if (!file.Open(pszPath)) return false;
        file.Write(bytes.data(), UINT(bytes.size()));
        file.Commit();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}
