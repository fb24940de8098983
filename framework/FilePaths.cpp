/*
 * Makes paths absolute and answers questions about files through stat. A relative path is joined
 * to the current folder and then cleaned purely as text, so the file need not exist. The two file
 * tests do ask the system, follow links and answer false when stat fails.
 */
#include "framework/FilePaths.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The path's text with "." and ".." and repeated slashes taken out. An
// absolute path keeps its root ("/.." is "/"); a path that ended in a folder
// ("a/", "a/.", "a/b/..") keeps a trailing slash.
std::string Normal(std::string_view path) {
    const bool bAbsolute = !path.empty() && path.front() == '/';
    std::vector<std::string_view> names;
    bool bEndsInFolder = false;
    while (!path.empty()) {
        const std::size_t nSlash = path.find('/');
        const std::string_view name = path.substr(0, nSlash);
        path.remove_prefix(nSlash == std::string_view::npos ? path.size() : nSlash + 1);
        // Tested on what remains after the prefix is removed, so in "a//" the name "a" is already
        // the last.
        const bool bLast = nSlash == std::string_view::npos || path.find_first_not_of('/') == std::string_view::npos;
        if (name.empty() || name == ".") {
            if (bLast && !names.empty()) bEndsInFolder = true;
        } else if (name == ".." && !names.empty() && names.back() != "..") {
            // Only a real name is dropped; a relative path with none left keeps its "..", so
            // "a/../.." becomes "..".
            names.pop_back();
            if (bLast && !names.empty()) bEndsInFolder = true;
        } else if (name == ".." && bAbsolute) {
            // Above the root is the root.
        } else {
            names.push_back(name);
            bEndsInFolder = bLast && nSlash != std::string_view::npos;
        }
        if (bLast) break;
    }
    std::string normal = bAbsolute ? "/" : "";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) normal += '/';
        normal += names[i];
    }
    if (bEndsInFolder && !names.empty()) normal += '/';
    if (normal.empty()) normal = ".";
    return normal;
}

}  // namespace

CString AfxFullPath(const char* path) {
    if (path == nullptr || *path == '\0') return CString();
    std::string full;
    if (*path != '/') {
        std::vector<char> cwd(256);
        while (::getcwd(cwd.data(), cwd.size()) == nullptr) {
            // Only a buffer that is too small is worth another try; it doubles from 256 bytes up
            // to 2 MiB.
            if (errno != ERANGE || cwd.size() > (1u << 20)) return CString(path);
            cwd.resize(cwd.size() * 2);
        }
        full = cwd.data();
        // In the root folder this makes two slashes, which Normal folds into one.
        full += '/';
    }
    full += path;
    return CString(Normal(full));
}

bool AfxIsSameFile(const char* pszFirst, const char* pszSecond) {
    if (pszFirst == nullptr || pszSecond == nullptr) return false;
    struct stat first {}, second {};
    if (::stat(pszFirst, &first) != 0 || ::stat(pszSecond, &second) != 0) return false;
    // Node numbers repeat across devices, so both must match; two hard links to one file count as
    // the same.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool AfxIsRegularFile(const char* path) {
    struct stat st {};
    return path != nullptr && ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}
