/*
 * Holds the program's resources in process-wide tables, which the registration calls fill and the
 * AfxFind functions read. Registering an ID again replaces its entry, except for icon files, which
 * add up. Most lookups hand out pointers or references into the tables, so callers must not free
 * them, and a new registration of the same entry can change or invalidate them.
 */
#include "framework/ResourceTables.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Image {
    std::string strPath;
    int x, y;
};

// The map is a static inside a function so that it is built on first use; a registration run by a
// static initializer of another source file then finds it ready. The other tables follow the same
// pattern.
std::map<UINT, std::vector<AfxMenuItem>>& Menus() {
    static std::map<UINT, std::vector<AfxMenuItem>> s_map;
    return s_map;
}
std::map<UINT, std::vector<AfxAccelerator>>& Accelerators() {
    static std::map<UINT, std::vector<AfxAccelerator>> s_map;
    return s_map;
}
std::map<UINT, AfxDialogTemplate>& Dialogs() {
    static std::map<UINT, AfxDialogTemplate> s_map;
    return s_map;
}
// The kind is part of the key, so a bitmap, a cursor and an icon can share one ID.
std::map<std::pair<int, UINT>, Image>& Images() {
    static std::map<std::pair<int, UINT>, Image> s_map;
    return s_map;
}

std::map<UINT, std::vector<std::string>>& IconFiles() {
    static std::map<UINT, std::vector<std::string>> s_map;
    return s_map;
}

}  // namespace

void AfxRegisterMenu(UINT nID, const AfxMenuItem* pItems, std::size_t nCount) {
    // The items are copied, but their texts are not: the strings behind pszText must outlive the
    // table.
    Menus()[nID] = std::vector<AfxMenuItem>(pItems, pItems + nCount);
}

void AfxRegisterAccelerators(UINT nID, const AfxAccelerator* pEntries, std::size_t nCount) {
    Accelerators()[nID] = std::vector<AfxAccelerator>(pEntries, pEntries + nCount);
}

// A shallow copy: pItems, the caption and the font name still point to the caller's data, which
// must live as long as the template is used.
void AfxRegisterDialog(UINT nID, const AfxDialogTemplate& tmpl) { Dialogs()[nID] = tmpl; }

void AfxRegisterImage(AfxImageKind kind, UINT nID, const char* pszPath, int xHotSpot, int yHotSpot) {
    Images()[{int(kind), nID}] = Image{pszPath != nullptr ? pszPath : "", xHotSpot, yHotSpot};
}

void AfxRegisterIconFile(UINT nID, const char* pszPath) {
    // Files keep their order of registration; nullptr adds nothing and creates no entry for the
    // ID.
    if (pszPath != nullptr) IconFiles()[nID].emplace_back(pszPath);
}

namespace {
std::string& Catalogue() {
    static std::string s_str;
    return s_str;
}
}  // namespace

namespace {
std::map<UINT, AfxImageColours>& ImageColours() {
    static std::map<UINT, AfxImageColours> s_map;
    return s_map;
}
}  // namespace

void AfxSetImageColours(UINT nID, AfxImageColours colours) { ImageColours()[nID] = colours; }

AfxImageColours AfxFindImageColours(UINT nID) {
    auto it = ImageColours().find(nID);
    // An ID without a setting counts as fixed, so only bitmaps that follow the palette need
    // registering.
    return it != ImageColours().end() ? it->second : AfxImageColours::fixed;
}

void AfxRegisterCatalogue(const char* pszPath) { Catalogue() = pszPath != nullptr ? pszPath : ""; }

// The pointer leads into the stored string, which a later AfxRegisterCatalogue overwrites.
const char* AfxFindCatalogue() { return Catalogue().empty() ? nullptr : Catalogue().c_str(); }

namespace {
std::string& DesktopEntryFile() {
    static std::string s_str;
    return s_str;
}
std::string& MimePackageFile() {
    static std::string s_str;
    return s_str;
}
}  // namespace

void AfxRegisterDesktopFiles(const char* pszEntryPath, const char* pszMimePackagePath) {
    DesktopEntryFile() = pszEntryPath != nullptr ? pszEntryPath : "";
    MimePackageFile() = pszMimePackagePath != nullptr ? pszMimePackagePath : "";
}

const char* AfxFindDesktopEntryFile() { return DesktopEntryFile().empty() ? nullptr : DesktopEntryFile().c_str(); }

const char* AfxFindMimePackageFile() { return MimePackageFile().empty() ? nullptr : MimePackageFile().c_str(); }

const AfxMenuItem* AfxFindMenu(UINT nID, std::size_t* pnCount) {
    auto it = Menus().find(nID);
    // A menu registered without items gives the count 0 just as an unknown ID does.
    if (pnCount != nullptr) *pnCount = it != Menus().end() ? it->second.size() : 0;
    return it != Menus().end() ? it->second.data() : nullptr;
}

const AfxAccelerator* AfxFindAccelerators(UINT nID, std::size_t* pnCount) {
    auto it = Accelerators().find(nID);
    if (pnCount != nullptr) *pnCount = it != Accelerators().end() ? it->second.size() : 0;
    return it != Accelerators().end() ? it->second.data() : nullptr;
}

const AfxDialogTemplate* AfxFindDialog(UINT nID) {
    auto it = Dialogs().find(nID);
    // Map nodes stay put when other IDs are added, so this pointer survives later registrations;
    // the same ID is overwritten in place.
    return it != Dialogs().end() ? &it->second : nullptr;
}

const char* AfxFindImage(AfxImageKind kind, UINT nID, int* pxHotSpot, int* pyHotSpot) {
    auto it = Images().find({int(kind), nID});
    // For an unknown picture the hot spot variables keep the values the caller gave them.
    if (it == Images().end()) return nullptr;
    if (pxHotSpot != nullptr) *pxHotSpot = it->second.x;
    if (pyHotSpot != nullptr) *pyHotSpot = it->second.y;
    return it->second.strPath.c_str();
}

const std::vector<std::string>& AfxFindIconFiles(UINT nID) {
    // Static, so that the reference returned for an unknown ID stays valid after the call.
    static const std::vector<std::string> s_none;
    auto it = IconFiles().find(nID);
    return it != IconFiles().end() ? it->second : s_none;
}
