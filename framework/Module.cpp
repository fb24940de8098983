/*
 * Finds the running program's path through the /proc/self/exe link and returns it as a string or
 * copies it into a caller's buffer.
 */
#include "framework/Module.h"

#include <cstring>
#include <string>
#include <unistd.h>

namespace {

std::string ProgramPath() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0)
            return {};
        // readlink cuts a long path without telling, so a result that fills the buffer may be
        // incomplete. Only a shorter one is accepted; otherwise the buffer doubles and the link is
        // read again.
        if (std::size_t(n) < path.size()) {
            path.resize(std::size_t(n));
            break;
        }
        path.resize(path.size() * 2);
    }
    // A program rebuilt while it runs still names its folder.
    static constexpr char kDeleted[] = " (deleted)";
    constexpr std::size_t nDeleted = sizeof(kDeleted) - 1;
    if (path.size() > nDeleted && path.compare(path.size() - nDeleted, nDeleted, kDeleted) == 0)
        path.resize(path.size() - nDeleted);
    return path;
}

}  // namespace

DWORD GetModuleFileNameA(void*, char* pszBuf, DWORD nSize) {
    if (pszBuf == nullptr || nSize == 0)
        return 0;
    const std::string path = ProgramPath();
    // Strictly less, to leave room for the NUL: a path of 9 characters needs an nSize of at least
    // 10.
    if (path.size() < nSize) {
        std::memcpy(pszBuf, path.c_str(), path.size() + 1);
        return DWORD(path.size());
    }
    std::memcpy(pszBuf, path.data(), nSize - 1);
    pszBuf[nSize - 1] = '\0';
    return nSize;
}

CString AfxGetModuleFileName() { return CString(ProgramPath()); }
