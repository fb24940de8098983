/*
 * Works out the user's settings and data folders from the environment, then from the home folder,
 * and creates folder chains on request. Asking for a folder creates nothing on disk. An empty
 * answer means no usable home, and AfxCreateFolders returns FALSE when given it.
 */
#include "framework/UserFolders.h"

#include "framework/Diagnostic.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An absolute path to a folder without trailing slashes, or empty.
std::string UsableHome(const char* psz) {
    if (psz == nullptr || psz[0] != '/') return {};
    std::string path = psz;
    while (!path.empty() && path.back() == '/') path.pop_back();
    // "/home/u//" has become "/home/u" by now, while "/" has become empty and so counts as no
    // home.
    return !path.empty() && IsFolder(path) ? path : std::string();
}

// A HOME that is set is the home, or there is none: only without HOME does the
// account's entry name it.
std::string HomeFolder(bool& bHomeSet) {
    const char* pszHome = std::getenv("HOME");
    bHomeSet = pszHome != nullptr;
    if (bHomeSet) return UsableHome(pszHome);
    long nSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system names no limit, hence the fallback size. The entry's
    // strings live in buf, so the path has to be copied out before returning.
    std::vector<char> buf(std::size_t(nSize > 0 ? nSize : 16384));
    passwd entry {};
    passwd* pEntry = nullptr;
    // getpwuid_r also returns 0 when the user has no entry; only pEntry tells the two apart.
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &pEntry) == 0 && pEntry != nullptr)
        return UsableHome(pEntry->pw_dir);
    return {};
}

CString BaseFolder(const char* pszVariable, const char* pszBelowHome) {
    // Taken as it stands, without checking that the folder exists.
    if (const char* psz = std::getenv(pszVariable); psz != nullptr && psz[0] == '/') return psz;
    bool bHomeSet = false;
    const std::string home = HomeFolder(bHomeSet);
    if (home.empty()) {
        AfxPrintDiagnosticOnce(bHomeSet ? "no home folder (HOME does not name a folder by an absolute path): "
                                          "settings (recent files, best scores) and the desktop registration "
                                          "are not saved"
                                        : "no home folder (HOME is not set and the user account names none): "
                                          "settings (recent files, best scores) and the desktop registration "
                                          "are not saved");
        return CString();
    }
    return CString(home + pszBelowHome);
}

}  // namespace

CString AfxUserConfigFolder() { return BaseFolder("XDG_CONFIG_HOME", "/.config"); }

CString AfxUserDataFolder() { return BaseFolder("XDG_DATA_HOME", "/.local/share"); }

BOOL AfxCreateFolders(const char* pszFolder) {
    if (pszFolder == nullptr || *pszFolder == '\0') return FALSE;
    const std::string folder = pszFolder;
    if (IsFolder(folder)) return TRUE;
    // Starting at 1 skips the leading slash. For "/a/b" the passes make "/a" and then, with nAt at
    // npos, the whole path.
    for (std::size_t nAt = folder.find('/', 1);; nAt = folder.find('/', nAt + 1)) {
        const std::string part = folder.substr(0, nAt);
        // EEXIST is the normal case for the upper folders, but a regular file gives it too, so the
        // final IsFolder decides.
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return FALSE;
        if (nAt == std::string::npos) break;
    }
    return IsFolder(folder) ? TRUE : FALSE;
}
