// The version block: the translation as a DWORD, then "name\0value\0" pairs,
// all inside the caller's buffer so that the pointers VerQueryValueA hands out
// stay valid as long as the block.
#include "framework/Version.h"

#include "framework/FilePaths.h"
#include "framework/Module.h"
#include "framework/ResourceTables.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// After registration only the language and code page are read from here; the texts come from the
// copies in s_strings.
AfxVersionInfo s_info{};
std::vector<std::pair<std::string, std::string>> s_strings;
bool s_bRegistered = false;

constexpr char kMagic[4] = {'T', 'V', 'V', 'I'};

// Layout that VerQueryValueA relies on: the mark in bytes 0 to 3, the translation in 4 to 7, the
// string pairs from byte 8. Change both together.
std::vector<char> Build() {
    std::vector<char> block(kMagic, kMagic + 4);
    // The translation entry as stored: language, then code page, 16 bits each, low byte first.
    const DWORD dwTranslation = DWORD(s_info.wLanguage) | (DWORD(s_info.wCodePage) << 16);
    // Language 0x0409 with code page 0x04B0 is stored as the bytes 09 04 B0 04.
    for (int nShift = 0; nShift < 32; nShift += 8) block.push_back(char((dwTranslation >> nShift) & 0xFF));
    for (const auto& [name, value] : s_strings) {
        block.insert(block.end(), name.begin(), name.end());
        block.push_back('\0');
        block.insert(block.end(), value.begin(), value.end());
        block.push_back('\0');
    }
    return block;
}

bool IsOwnProgram(const char* lptstrFilename) {
    if (lptstrFilename == nullptr) return false;
    return AfxIsSameFile(AfxGetModuleFileName().GetString(), lptstrFilename);
}

}  // namespace

// Replaces any earlier registration. Names and values are copied, with null stored as empty, so
// the caller's array is not needed for them afterwards.
void AfxRegisterVersionInfo(const AfxVersionInfo& info) {
    s_info = info;
    s_strings.clear();
    for (std::size_t i = 0; i < info.nStrings; ++i)
        s_strings.emplace_back(info.pStrings[i].pszName != nullptr ? info.pStrings[i].pszName : "",
                               info.pStrings[i].pszValue != nullptr ? info.pStrings[i].pszValue : "");
    s_bRegistered = true;
}

// The first of three steps: the caller allocates this many bytes, has GetFileVersionInfoA fill
// them, then queries them with VerQueryValueA. 0 means there is no information, which includes any
// file other than the running program.
DWORD GetFileVersionInfoSizeA(const char* lptstrFilename, DWORD* lpdwHandle) {
    if (lpdwHandle != nullptr) *lpdwHandle = 0;
    if (!s_bRegistered || !IsOwnProgram(lptstrFilename)) return 0;
    return DWORD(Build().size());
}

BOOL GetFileVersionInfoA(const char* lptstrFilename, DWORD, DWORD dwLen, void* lpData) {
    if (!s_bRegistered || lpData == nullptr || !IsOwnProgram(lptstrFilename)) return FALSE;
    const std::vector<char> block = Build();
    // A short buffer is refused whole and left untouched, never filled in part.
    if (dwLen < block.size()) return FALSE;
    std::memcpy(lpData, block.data(), block.size());
    return TRUE;
}

BOOL VerQueryValueA(const void* pBlock, const char* lpSubBlock, void** lplpBuffer, UINT* puLen) {
    if (pBlock == nullptr || lpSubBlock == nullptr || lplpBuffer == nullptr) return FALSE;
    const char* block = static_cast<const char*>(pBlock);
    if (std::memcmp(block, kMagic, 4) != 0) return FALSE;
    const std::string sub = lpSubBlock;
    if (strcasecmp(sub.c_str(), "\\VarFileInfo\\Translation") == 0) {
        *lplpBuffer = const_cast<char*>(block + 4);
        if (puLen != nullptr) *puLen = 4;
        return TRUE;
    }
    DWORD dwTranslation;
    // Copied out because the caller's block need not be aligned for a DWORD.
    std::memcpy(&dwTranslation, block + 4, 4);
    char prefix[64];
    // Language comes first, four hex digits each: 0x0409 and 0x04B0 give "040904b0". The
    // comparison below ignores case, so "040904B0" matches too.
    std::snprintf(prefix, sizeof prefix, "\\StringFileInfo\\%04x%04x\\", unsigned(dwTranslation & 0xFFFF),
                  unsigned(dwTranslation >> 16));
    const std::size_t nPrefix = std::strlen(prefix);
    // The <= also refuses a query that ends right after the prefix and names no string.
    if (sub.size() <= nPrefix || strncasecmp(sub.c_str(), prefix, nPrefix) != 0) return FALSE;
    const std::string name = sub.substr(nPrefix);
    const char* p = block + 8;
    // The block stores no count of pairs, so the number comes from s_strings; the block must stem
    // from the current registration.
    for (std::size_t i = 0; i < s_strings.size(); ++i) {
        const char* pszName = p;
        p += std::strlen(p) + 1;
        const char* pszValue = p;
        p += std::strlen(p) + 1;
        if (strcasecmp(pszName, name.c_str()) == 0) {
            *lplpBuffer = const_cast<char*>(pszValue);
            // The length includes the closing NUL: "1.2" reports 4.
            if (puLen != nullptr) *puLen = UINT(std::strlen(pszValue) + 1);
            return TRUE;
        }
    }
    return FALSE;
}
