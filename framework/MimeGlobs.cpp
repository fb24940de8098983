#include "framework/MimeGlobs.h"

#include "framework/GlobPattern.h"
#include "framework/RegularFile.h"
#include "framework/TextSplit.h"
#include "framework/UserFolders.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string_view>

namespace {

// More than any database holds (the system's is about 60 KiB).
constexpr std::size_t kMaxGlobsBytes = 8u << 20;

bool ParseWeight(std::string_view field, int& nWeight) {
    if (field.empty() || field.size() > 3 ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    nWeight = 0;
    for (const char c : field) nWeight = nWeight * 10 + (c - '0');
    return nWeight <= 100;
}

// Whether the comma-separated flags hold "cs" (a case-sensitive pattern).
bool HasCaseSensitiveFlag(std::string_view flags) {
    while (!flags.empty()) {
        const std::size_t nComma = flags.find(',');
        if (flags.substr(0, nComma) == "cs") return true;
        if (nComma == std::string_view::npos) break;
        flags.remove_prefix(nComma + 1);
    }
    return false;
}

// "weight:type:pattern[:flags]" (globs2) or "type:pattern" (globs). The glob's
// strings are assigned, not made anew, so one glob filled line by line keeps
// its room.
bool ParseLine(std::string_view line, CMimeGlob& glob) {
    const std::size_t nFirst = line.find(':');
    if (nFirst == std::string_view::npos) return false;
    std::string_view type, rest;
    glob.bCaseSensitive = false;
    if (ParseWeight(line.substr(0, nFirst), glob.nWeight)) {
        const std::size_t nSecond = line.find(':', nFirst + 1);
        if (nSecond == std::string_view::npos) return false;
        type = line.substr(nFirst + 1, nSecond - nFirst - 1);
        rest = line.substr(nSecond + 1);
        // The flags follow the last colon.
        if (const std::size_t nFlags = rest.rfind(':'); nFlags != std::string_view::npos) {
            glob.bCaseSensitive = HasCaseSensitiveFlag(rest.substr(nFlags + 1));
            rest = rest.substr(0, nFlags);
        }
    } else {
        glob.nWeight = 50;
        type = line.substr(0, nFirst);
        rest = line.substr(nFirst + 1);
    }
    if (type.empty() || type.find('/') == std::string_view::npos || rest.empty()) return false;
    glob.strType.assign(type);
    glob.strPattern.assign(rest);
    return true;
}

// Hands each pattern of one folder's glob file to onGlob; false when the
// folder has none to trust.
bool ForEachGlobOfFolder(const std::string& strFolder, const std::function<void(const CMimeGlob&)>& onGlob) {
    for (const char* pszName : {"/globs2", "/globs"}) {
        std::string strText;
        const AfxReadResult result = AfxReadRegularFile((strFolder + pszName).c_str(), kMaxGlobsBytes, strText);
        if (result == AfxReadResult::read) {
            AfxForEachMimeGlob(strText, onGlob);
            return true;
        }
        if (result != AfxReadResult::absent) return false;  // there, but not a database to trust
    }
    return false;
}

}  // namespace

void AfxForEachMimeGlob(std::string_view text, const std::function<void(const CMimeGlob&)>& onGlob) {
    // Line by line over the text itself: the database is a thousand lines or
    // more, and neither its lines nor its patterns are ever all held at once.
    CMimeGlob glob;
    while (!text.empty()) {
        const std::size_t nEnd = text.find('\n');
        std::string_view line = text.substr(0, nEnd);
        text.remove_prefix(nEnd == std::string_view::npos ? text.size() : nEnd + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        if (ParseLine(line, glob)) onGlob(glob);
    }
}

std::vector<std::string> AfxMimeTypesOfFileName(const std::vector<std::string>& mimeFolders,
                                                const char* pszFileName) {
    std::vector<std::string> types;
    if (pszFileName == nullptr) return types;
    std::set<std::string> silenced;  // by __NOGLOBS__ in a folder above
    for (const std::string& strFolder : mimeFolders) {
        std::set<std::string> silencedHere;  // counts only for the folders below
        ForEachGlobOfFolder(strFolder, [&](const CMimeGlob& glob) {
            if (glob.strPattern == "__NOGLOBS__") {
                silencedHere.insert(glob.strType);
                return;
            }
            if (silenced.count(glob.strType) != 0) return;
            if (AfxGlobMatches(glob.strPattern, pszFileName, glob.bCaseSensitive) &&
                std::find(types.begin(), types.end(), glob.strType) == types.end())
                types.push_back(glob.strType);
        });
        silenced.merge(silencedHere);
    }
    return types;
}

std::vector<std::string> AfxDesktopMimeFolders() {
    std::vector<std::string> folders;
    if (const CString strData = AfxUserDataFolder(); !strData.IsEmpty()) folders.push_back(strData.str() + "/mime");
    const char* pszDirs = std::getenv("XDG_DATA_DIRS");
    for (std::string strDir : AfxSplit(pszDirs != nullptr && *pszDirs != '\0' ? pszDirs : "/usr/local/share:/usr/share", ':')) {
        if (strDir.empty() || strDir[0] != '/') continue;
        while (strDir.size() > 1 && strDir.back() == '/') strDir.pop_back();
        const std::string strMime = strDir + "/mime";
        if (std::find(folders.begin(), folders.end(), strMime) == folders.end()) folders.push_back(strMime);
    }
    return folders;
}
