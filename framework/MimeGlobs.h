// The desktop's file types by name: the glob patterns of the shared MIME
// database, as update-mime-database writes them into each mime folder
// ("globs2": weight, type, pattern and flags on a line; "globs" before it).
// Only those files are read, and only where they are regular files, opened
// without waiting (AfxReadRegularFile): a link to a FIFO or a device in a mime
// folder never blocks the caller. The packages below a mime folder are left to
// the desktop's own tools.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct CMimeGlob {
    int nWeight = 50;
    std::string strType;
    std::string strPattern;
    bool bCaseSensitive = false;
};

// Calls onGlob with each pattern of one globs2 (or older globs) text, in its
// order; comments and lines that are not patterns are left out. A pattern
// "__NOGLOBS__" says that the type's patterns in the folders below this one do
// not count. The glob handed over lives only for the call.
void AfxForEachMimeGlob(std::string_view text, const std::function<void(const CMimeGlob&)>& onGlob);

// The types whose patterns match pszFileName, from the mime folders in turn
// (the first one ranks highest), each type once.
std::vector<std::string> AfxMimeTypesOfFileName(const std::vector<std::string>& mimeFolders,
                                                const char* pszFileName);

// The desktop's mime folders: $XDG_DATA_HOME/mime (as AfxUserDataFolder), then
// "mime" in each absolute folder of $XDG_DATA_DIRS (default /usr/local/share
// and /usr/share).
std::vector<std::string> AfxDesktopMimeFolders();
