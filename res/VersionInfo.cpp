#include "framework/ResourceTables.h"
#include "res/Tables.h"

#include <iterator>

namespace {

// US English, Unicode code page: the sub-blocks are "\StringFileInfo\040904b0\...".
constexpr WORD kLanguage = 0x0409;
constexpr WORD kCodePage = 0x04B0;

constexpr AfxVersionString kStrings[] = {
    {"CompanyName", "The Tolvex developers"},
    {"FileDescription", "Tolvex Puzzle"},
    {"FileVersion", "1.00.001"},
    {"InternalName", "tolvex"},
    {"LegalCopyright", "(C) 2026 Tolvex developers"},
    {"OriginalFilename", "tolvex"},
    {"ProductName", "Tolvex"},
    {"ProductVersion", "1.00.001"},
};

}  // namespace

void TolvexRegisterVersionInfo() {
    AfxRegisterVersionInfo(AfxVersionInfo{kLanguage, kCodePage, kStrings, std::size(kStrings)});
}
