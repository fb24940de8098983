#include "framework/MimeGlobs.h"

#include "framework/RegularFile.h"
#include "framework/UserFolders.h"

#include <algorithm>
#include <cstdlib>
#include <fnmatch.h>
#include <set>
#include <string_view>

namespace {

// More than any database holds (the system's is about 60 KiB).
constexpr std::size_t kMaxGlobsBytes = 8u << 20;

bool ParseWeight(const std::string& strField, int& nWeight) {
    if (strField.empty() || strField.size() > 3 ||
        !std::all_of(strField.begin(), strField.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    nWeight = std::atoi(strField.c_str());
    return nWeight <= 100;
}

// The pieces of text between the separators, as getline takes them: a
// separator at the very end makes no empty last piece. (No string stream:
// its locale would be the start's largest use of the C++ library's pages.)
std::vector<std::string> Split(std::string_view text, char cSeparator) {
    std::vector<std::string> parts;
    for (std::size_t nStart = 0; nStart < text.size();) {
        std::size_t nEnd = text.find(cSeparator, nStart);
        if (nEnd == std::string_view::npos) nEnd = text.size();
        parts.emplace_back(text.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return parts;
}

// "weight:type:pattern[:flags]" (globs2) or "type:pattern" (globs).
bool ParseLine(const std::string& strLine, CMimeGlob& glob) {
    const std::size_t nFirst = strLine.find(':');
    if (nFirst == std::string::npos) return false;
    std::string strRest;
    if (ParseWeight(strLine.substr(0, nFirst), glob.nWeight)) {
        const std::size_t nSecond = strLine.find(':', nFirst + 1);
        if (nSecond == std::string::npos) return false;
        glob.strType = strLine.substr(nFirst + 1, nSecond - nFirst - 1);
        strRest = strLine.substr(nSecond + 1);
        // The flags follow the last colon: "cs" for a case-sensitive pattern.
        if (const std::size_t nFlags = strRest.rfind(':'); nFlags != std::string::npos) {
            for (const std::string& strFlag : Split(std::string_view(strRest).substr(nFlags + 1), ','))
                if (strFlag == "cs") glob.bCaseSensitive = true;
            strRest.resize(nFlags);
        }
    } else {
        glob.nWeight = 50;
        glob.strType = strLine.substr(0, nFirst);
        strRest = strLine.substr(nFirst + 1);
    }
    glob.strPattern = strRest;
    return !glob.strType.empty() && glob.strType.find('/') != std::string::npos && !glob.strPattern.empty();
}

std::vector<CMimeGlob> ReadFolder(const std::string& strFolder) {
    for (const char* pszName : {"/globs2", "/globs"}) {
        std::string strText;
        const AfxReadResult result = AfxReadRegularFile((strFolder + pszName).c_str(), kMaxGlobsBytes, strText);
        if (result == AfxReadResult::read) return AfxParseMimeGlobs(strText);
        if (result != AfxReadResult::absent) return {};  // there, but not a database to trust
    }
    return {};
}

}  // namespace

std::vector<CMimeGlob> AfxParseMimeGlobs(const std::string& strText) {
    std::vector<CMimeGlob> globs;
    for (std::string strLine : Split(strText, '\n')) {
        if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
        if (strLine.empty() || strLine[0] == '#') continue;
        CMimeGlob glob;
        if (ParseLine(strLine, glob)) globs.push_back(glob);
    }
    return globs;
}

std::vector<std::string> AfxMimeTypesOfFileName(const std::vector<std::string>& mimeFolders,
                                                const char* pszFileName) {
    std::vector<std::string> types;
    if (pszFileName == nullptr) return types;
    std::set<std::string> silenced;  // by __NOGLOBS__ in a folder above
    for (const std::string& strFolder : mimeFolders) {
        const std::vector<CMimeGlob> globs = ReadFolder(strFolder);
        for (const CMimeGlob& glob : globs) {
            if (glob.strPattern == "__NOGLOBS__" || silenced.count(glob.strType) != 0) continue;
            if (::fnmatch(glob.strPattern.c_str(), pszFileName, glob.bCaseSensitive ? 0 : FNM_CASEFOLD) == 0 &&
                std::find(types.begin(), types.end(), glob.strType) == types.end())
                types.push_back(glob.strType);
        }
        for (const CMimeGlob& glob : globs)
            if (glob.strPattern == "__NOGLOBS__") silenced.insert(glob.strType);
    }
    return types;
}

std::vector<std::string> AfxDesktopMimeFolders() {
    std::vector<std::string> folders;
    if (const CString strData = AfxUserDataFolder(); !strData.IsEmpty()) folders.push_back(strData.str() + "/mime");
    const char* pszDirs = std::getenv("XDG_DATA_DIRS");
    for (std::string strDir : Split(pszDirs != nullptr && *pszDirs != '\0' ? pszDirs : "/usr/local/share:/usr/share", ':')) {
        if (strDir.empty() || strDir[0] != '/') continue;
        while (strDir.size() > 1 && strDir.back() == '/') strDir.pop_back();
        const std::string strMime = strDir + "/mime";
        if (std::find(folders.begin(), folders.end(), strMime) == folders.end()) folders.push_back(strMime);
    }
    return folders;
}
