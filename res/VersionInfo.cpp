#include "framework/ResourceTables.h"
#include "framework/Translation.h"
#include "res/Tables.h"

#include <iterator>

// TOLVEX_FILE_VERSION comes from the project's version (res/CMakeLists.txt).
namespace {

// US English, Unicode code page: the sub-blocks are "\StringFileInfo\040904b0\...".
constexpr WORD kLanguage = 0x0409;
constexpr WORD kCodePage = 0x04B0;

// The description and the notice show in the About box, in the player's language.
constexpr AfxVersionString kStrings[] = {
    {"CompanyName", "The Tolvex developers"},
    {"FileDescription", AfxText("Tolvex Puzzle")},
    {"FileVersion", TOLVEX_FILE_VERSION},
    {"InternalName", "tolvex"},
    {"LegalCopyright", AfxText("(C) 2026 Tolvex developers")},
    {"OriginalFilename", "tolvex"},
    {"ProductName", "Tolvex"},
    {"ProductVersion", TOLVEX_FILE_VERSION},
};

}  // namespace

void TolvexRegisterVersionInfo() {
    AfxRegisterVersionInfo(AfxVersionInfo{kLanguage, kCodePage, kStrings, std::size(kStrings)});
}
