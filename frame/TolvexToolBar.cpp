#include "frame/TolvexToolBar.h"

#include "res/ResourceIds.h"
#include "res/WindowIds.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CTolvexToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CTolvexToolBar, CToolBar)
END_MESSAGE_MAP()

namespace {

// The nine buttons take the nine images of the strip in this order.
constexpr UINT kButtons[] = {
    ID_FILE_NEWGAME,  // blank page
    ID_FILE_OPENGAME, // opening folder
    ID_FILE_SAVEGAME, // diskette
    ID_SEPARATOR,
    ID_EDIT_UNDO,     // arrow bending left
    ID_EDIT_REDO,     // arrow bending right
    ID_PLAY_STOP,     // red disc
    ID_PLAY_RESUME,   // green disc
    ID_SEPARATOR,
    ID_APP_ABOUT,     // yellow question mark
    ID_CONTEXT_HELP,  // arrow with question mark
};

}  // namespace

CTolvexToolBar::CTolvexToolBar() = default;
CTolvexToolBar::~CTolvexToolBar() = default;

BOOL CTolvexToolBar::CreateBar(CWnd* pParentWnd) {
    if (!Create(pParentWnd, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)) return FALSE;
    if (!LoadBitmap(IDB_TOOLBAR)) return FALSE;
    if (!SetButtons(kButtons, int(std::size(kButtons)))) return FALSE;
    // The other buttons are named by their tool tips; this one has none.
    CString strName;
    strName.LoadString(IDS_CONTEXT_HELP_NAME);
    for (int i = 0; i < GetCount(); ++i) {
        if (GetItemID(i) == ID_CONTEXT_HELP) SetButtonName(i, strName);
    }
    return TRUE;
}
