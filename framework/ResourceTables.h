// Registration of the window resources that res/ defines: menus, accelerator
// tables, dialog templates, pictures (compiled in through Qt's resource system and
// named by their resource path) and the version information. Strings are
// registered through Resources.h.
#pragma once

#include "framework/Types.h"

#include <cstddef>
#include <string>
#include <vector>

enum class AfxMenuKind { popup, item, separator, endPopup };
inline constexpr UINT MF_GRAYED = 0x0001;

// A menu as a flat list: popup ... endPopup brackets a submenu.
struct AfxMenuItem {
    AfxMenuKind kind;
    const char* pszText;  // "&New Game\tCtrl+N": text after the tab is the key shown
    UINT nID;
    UINT nFlags;          // MF_GRAYED
};
void AfxRegisterMenu(UINT nID, const AfxMenuItem* pItems, std::size_t nCount);

struct AfxAccelerator {
    UINT fVirt;  // FVIRTKEY with FCONTROL, FSHIFT, FALT
    UINT key;    // 'N', VK_BACK, VK_INSERT, VK_DELETE, VK_F6 ...
    UINT cmd;
};
void AfxRegisterAccelerators(UINT nID, const AfxAccelerator* pEntries, std::size_t nCount);

enum class AfxControlClass { button, staticText, staticIcon, staticFrame, listView };

// One control of a dialog template, in dialog units.
struct AfxDialogItem {
    AfxControlClass cls;
    UINT nID;       // 0xFFFF (or -1) for statics nobody looks up
    short x, y, cx, cy;
    DWORD dwStyle;  // BS_OWNERDRAW, BS_DEFPUSHBUTTON, SS_BLACKFRAME, WS_TABSTOP ...
    const char* pszText;
    UINT nImageID;  // icon id for staticIcon
};

struct AfxDialogTemplate {
    short x, y, cx, cy;  // dialog units
    DWORD dwStyle;
    const char* pszCaption;
    const char* pszFontName;
    int nPointSize;
    const AfxDialogItem* pItems;
    std::size_t nItems;
};
void AfxRegisterDialog(UINT nID, const AfxDialogTemplate& tmpl);

enum class AfxImageKind { bitmap, cursor, icon };

// How a bitmap follows a dark desktop palette; under a light one every picture
// shows as it is.
enum class AfxImageColours {
    fixed,       // as it is
    textOnFace,  // dark ink on the 192 grey: the ink takes the button text, the grey the face
    relief,      // the greys of a raised picture (255, 192, 128, 0): light, face, shadow, dark shadow,
                 // each as far from the face as on the classic grey
};
void AfxSetImageColours(UINT nID, AfxImageColours colours);
AfxImageColours AfxFindImageColours(UINT nID);
// pszPath is a Qt resource path such as ":/tolvex/label_bs.bmp"; a cursor has a hot spot.
void AfxRegisterImage(AfxImageKind kind, UINT nID, const char* pszPath, int xHotSpot = 0, int yHotSpot = 0);
// More pictures of an icon for window icons: its other sizes and a scalable one
// (".svg"). The icon control of a dialog keeps the picture registered above.
void AfxRegisterIconFile(UINT nID, const char* pszPath);

// The translations of the tables' texts: pszPath is a Qt resource path and file
// name stem such as ":/tolvex/i18n/tolvex"; the catalogue of a language is the
// stem with "_" and the language ("tolvex_de.qm"). English needs none.
void AfxRegisterCatalogue(const char* pszPath);
const char* AfxFindCatalogue();

// The desktop's files about the program as the build translated them: its
// desktop entry and its MIME package (resource paths such as
// ":/tolvex/desktop/org.tolvex.Tolvex.desktop"). The registration of a build
// tree's file type copies their translations into the files it writes.
void AfxRegisterDesktopFiles(const char* pszEntryPath, const char* pszMimePackagePath);
const char* AfxFindDesktopEntryFile();
const char* AfxFindMimePackageFile();

struct AfxVersionString {
    const char* pszName;
    const char* pszValue;
};
struct AfxVersionInfo {
    WORD wLanguage;
    WORD wCodePage;
    const AfxVersionString* pStrings;
    std::size_t nStrings;
};
void AfxRegisterVersionInfo(const AfxVersionInfo& info);

// Lookups for the framework and for tests.
const AfxMenuItem* AfxFindMenu(UINT nID, std::size_t* pnCount);
const AfxAccelerator* AfxFindAccelerators(UINT nID, std::size_t* pnCount);
const AfxDialogTemplate* AfxFindDialog(UINT nID);
const char* AfxFindImage(AfxImageKind kind, UINT nID, int* pxHotSpot = nullptr, int* pyHotSpot = nullptr);
const std::vector<std::string>& AfxFindIconFiles(UINT nID);
