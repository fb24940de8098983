// Menu 128, accelerator table 128 and the prompts of the commands that the
// framework serves (View, Help, About, the recent-file entries). The game's own
// commands have their prompts in the string table (res/Strings.cpp).
#include "framework/ResourceTables.h"
#include "framework/Resources.h"
#include "framework/Translation.h"
#include "res/ResourceIds.h"
#include "res/Tables.h"

#include <iterator>

namespace {

using K = AfxMenuKind;

constexpr AfxMenuItem kMenu[] = {
    {K::popup, AfxText("&File"), 0, 0},
    {K::item, AfxText("&New Game\tCtrl+N"), ID_FILE_NEWGAME, 0},
    {K::item, AfxText("&Continue Last Game"), ID_FILE_CONTINUE, 0},
    {K::item, AfxText("&Puzzles..."), ID_FILE_PUZZLES, 0},
    {K::item, AfxText("&Random Puzzle..."), ID_FILE_RANDOMPUZZLE, 0},
    {K::item, AfxText("&Open...\tCtrl+O"), ID_FILE_OPENGAME, 0},
    {K::item, AfxText("&Save\tCtrl+S"), ID_FILE_SAVEGAME, 0},
    {K::separator, nullptr, 0, 0},
    // Replaced by the recent files once the list holds one.
    {K::item, AfxText("Recent File"), ID_FILE_MRU_FILE1, MF_GRAYED},
    {K::separator, nullptr, 0, 0},
    {K::item, AfxText("E&xit"), ID_FILE_EXIT, 0},
    {K::endPopup, nullptr, 0, 0},

    {K::popup, AfxText("&Play"), 0, 0},
    {K::item, AfxText("&Undo\tCtrl+Z"), ID_EDIT_UNDO, 0},
    {K::item, AfxText("&Redo\tCtrl+A"), ID_EDIT_REDO, 0},
    {K::separator, nullptr, 0, 0},
    {K::item, AfxText("Stop"), ID_PLAY_STOP, 0},
    {K::item, AfxText("Resume"), ID_PLAY_RESUME, 0},
    {K::separator, nullptr, 0, 0},
    {K::item, AfxText("&Hint\tH"), ID_PLAY_HINT, 0},
    {K::item, AfxText("S&olve"), ID_PLAY_SOLVE, 0},
    {K::separator, nullptr, 0, 0},
    {K::item, AfxText("&Copy Position\tCtrl+C"), ID_EDIT_COPY, 0},
    {K::item, AfxText("&Paste Position\tCtrl+V"), ID_EDIT_PASTE, 0},
    {K::item, AfxText("&Edit Position..."), ID_PLAY_EDITPOSITION, 0},
    {K::item, AfxText("Re&view Game..."), ID_PLAY_REVIEW, 0},
    {K::endPopup, nullptr, 0, 0},

    {K::popup, AfxText("&View"), 0, 0},
    {K::item, AfxText("&Toolbar"), ID_VIEW_TOOLBAR, 0},
    {K::item, AfxText("&Status Bar"), ID_VIEW_STATUS_BAR, 0},
    {K::item, AfxText("&Distance to Win"), ID_VIEW_DISTANCE, 0},
    {K::endPopup, nullptr, 0, 0},

    {K::popup, AfxText("&Help"), 0, 0},
    {K::item, AfxText("&Index"), ID_HELP_INDEX, 0},
    {K::item, AfxText("&Using Help"), ID_HELP_USING, 0},
    {K::separator, nullptr, 0, 0},
    {K::item, AfxText("&About Tolvex..."), ID_APP_ABOUT, 0},
    {K::endPopup, nullptr, 0, 0},
};

constexpr UINT kCtrl = FVIRTKEY | FCONTROL;
constexpr UINT kShift = FVIRTKEY | FSHIFT;
constexpr UINT kAlt = FVIRTKEY | FALT;

// Ctrl+O sends the framework's open command; the document serves it with the
// same handler as File > Open. The copy and paste keys copy and paste the
// position (Play > Copy Position, Paste Position); the cut and pane keys reach
// no handler and so do nothing.
constexpr AfxAccelerator kAccelerators[] = {
    {kCtrl, 'N', ID_FILE_NEW},
    {kCtrl, 'O', ID_FILE_OPEN},
    {kCtrl, 'S', ID_FILE_SAVE},
    {kCtrl, 'Z', ID_EDIT_UNDO},
    {kAlt, VK_BACK, ID_EDIT_UNDO},
    {kCtrl, 'A', ID_EDIT_REDO},
    {kCtrl, 'C', ID_EDIT_COPY},
    {kCtrl, VK_INSERT, ID_EDIT_COPY},
    {kCtrl, 'V', ID_EDIT_PASTE},
    {kShift, VK_INSERT, ID_EDIT_PASTE},
    {kCtrl, 'X', ID_EDIT_CUT},
    {kShift, VK_DELETE, ID_EDIT_CUT},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {kShift, VK_F6, ID_PREV_PANE},
    {FVIRTKEY, 'H', ID_PLAY_HINT},
};

// "prompt\ntip": the prompt shows in the message pane, the tip over a toolbar
// button. Context help (57668) has no entry, so its button has no tip. The
// idle prompt "Ready" is the framework's (framework/FrameworkStrings.cpp).
constexpr AfxStringEntry kPrompts[] = {
    {ID_APP_ABOUT, AfxText("Show the program's version and notice\nAbout")},
    {ID_VIEW_TOOLBAR, AfxText("Show or hide the toolbar\nToolbar")},
    {ID_VIEW_STATUS_BAR, AfxText("Show or hide the status bar\nStatus Bar")},
    {ID_HELP_INDEX, AfxText("List the help topics\nHelp Index")},
    {ID_HELP_FINDER, AfxText("List the help topics\nHelp Index")},
    {ID_HELP_USING, AfxText("Show how to use the help window\nUsing Help")},
    {ID_HELP, AfxText("Show help for the current task or command\nHelp")},
    {ID_FILE_MRU_FILE1, AfxText("Open this game file")},
    {ID_FILE_MRU_FILE1 + 1, AfxText("Open this game file")},
    {ID_FILE_MRU_FILE1 + 2, AfxText("Open this game file")},
    {ID_FILE_MRU_FILE1 + 3, AfxText("Open this game file")},
};

}  // namespace

void TolvexRegisterMenus() {
    AfxRegisterMenu(IDR_MAINFRAME, kMenu, std::size(kMenu));
    AfxRegisterAccelerators(IDR_MAINFRAME, kAccelerators, std::size(kAccelerators));
    AfxRegisterStringTable(kPrompts, std::size(kPrompts));
}
