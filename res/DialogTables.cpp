// Dialog templates, in dialog units (an 8-point font: 1.5 x 1.625 pixels a unit).
#include "framework/Defs.h"
#include "framework/ResourceTables.h"
#include "framework/Translation.h"
#include "res/Tables.h"
#include "res/WindowIds.h"

#include <iterator>

namespace {

using C = AfxControlClass;
constexpr const char* kFont = "MS Sans Serif";
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// About box: the three lines are filled from the version information; they
// reach to the OK button, room for the longer languages.
constexpr AfxDialogItem kAboutItems[] = {
    {C::staticIcon, IDC_STATIC, 11, 17, 18, 20, kChild | SS_ICON, nullptr, IDI_MAINFRAME},
    {C::staticText, IDC_FILE_DESCRIPTION, 40, 14, 145, 8, kChild | SS_LEFT, "FileDescription", 0},
    {C::staticText, IDC_PRODUCT_VERSION, 40, 28, 145, 8, kChild | SS_LEFT, "ProductVersion", 0},
    {C::staticText, IDC_LEGAL_COPYRIGHT, 40, 42, 145, 8, kChild | SS_LEFT, "LegalCopyright", 0},
    {C::button, IDOK, 191, 8, 32, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, AfxText("OK"), 0},
};

// Puzzles: the list of puzzles beside a drawing of the highlighted one.
constexpr AfxDialogItem kPuzzlesItems[] = {
    {C::listView, IDC_PUZZLE_LIST, 7, 7, 236, 166, kChild | WS_BORDER | WS_TABSTOP, nullptr, 0},
    {C::staticFrame, IDC_PUZZLE_PREVIEW, 251, 7, 82, 117, kChild | SS_BLACKFRAME, nullptr, 0},
    {C::button, IDOK, 251, 139, 82, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, AfxText("Play"), 0},
    {C::button, IDCANCEL, 251, 159, 82, 14, kChild | WS_TABSTOP, AfxText("Cancel"), 0},
};

// Random Puzzle: the figures a puzzle can have, the presets beside them.
constexpr AfxDialogItem kRandomPuzzleItems[] = {
    {C::staticText, IDC_STATIC, 7, 7, 130, 8, kChild | SS_LEFT, AfxText("Least number of steps:"), 0},
    {C::listView, IDC_RANDOM_LIST, 7, 18, 130, 155, kChild | WS_BORDER | WS_TABSTOP, nullptr, 0},
    {C::button, IDC_RANDOM_EASY, 145, 18, 64, 14, kChild | WS_TABSTOP, AfxText("&Easy"), 0},
    {C::button, IDC_RANDOM_MEDIUM, 145, 36, 64, 14, kChild | WS_TABSTOP, AfxText("&Medium"), 0},
    {C::button, IDC_RANDOM_HARD, 145, 54, 64, 14, kChild | WS_TABSTOP, AfxText("Ha&rd"), 0},
    {C::button, IDC_RANDOM_HARDEST, 145, 72, 64, 14, kChild | WS_TABSTOP, AfxText("Hardes&t"), 0},
    {C::button, IDOK, 145, 139, 64, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, AfxText("Play"), 0},
    {C::button, IDCANCEL, 145, 159, 64, 14, kChild | WS_TABSTOP, AfxText("Cancel"), 0},
};

// Edit Position: the board and the tray, the distance and the code under
// them, the editor's buttons beside.
constexpr AfxDialogItem kEditPositionItems[] = {
    {C::staticFrame, IDC_EDITOR_BOARD, 7, 7, 250, 150, kChild | SS_BLACKFRAME, nullptr, 0},
    {C::staticText, IDC_EDITOR_DISTANCE, 7, 162, 250, 9, kChild | SS_LEFT, nullptr, 0},
    {C::staticText, IDC_EDITOR_CODE, 7, 174, 250, 9, kChild | SS_LEFT, nullptr, 0},
    {C::button, IDC_EDITOR_UNDO, 265, 7, 68, 14, kChild | WS_TABSTOP, AfxText("&Undo"), 0},
    {C::button, IDC_EDITOR_REDO, 265, 25, 68, 14, kChild | WS_TABSTOP, AfxText("&Redo"), 0},
    {C::button, IDC_EDITOR_CLEAR, 265, 50, 68, 14, kChild | WS_TABSTOP, AfxText("C&lear"), 0},
    {C::button, IDC_EDITOR_START, 265, 68, 68, 14, kChild | WS_TABSTOP, AfxText("&Start"), 0},
    {C::button, IDOK, 265, 151, 68, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, AfxText("OK"), 0},
    {C::button, IDCANCEL, 265, 169, 68, 14, kChild | WS_TABSTOP, AfxText("Cancel"), 0},
};

// Review Game: the chart with its summary under it, and beside it the
// drawing of the chosen step with its texts and Play from Here.
constexpr AfxDialogItem kReviewItems[] = {
    {C::staticFrame, IDC_REVIEW_CHART, 7, 7, 250, 160, kChild | SS_BLACKFRAME, nullptr, 0},
    {C::staticText, IDC_REVIEW_SUMMARY, 7, 172, 326, 9, kChild | SS_LEFT, nullptr, 0},
    {C::staticFrame, IDC_REVIEW_PREVIEW, 265, 7, 68, 97, kChild | SS_BLACKFRAME, nullptr, 0},
    {C::staticText, IDC_REVIEW_STEP, 265, 108, 68, 9, kChild | SS_LEFT, nullptr, 0},
    {C::staticText, IDC_REVIEW_DISTANCE, 265, 119, 68, 9, kChild | SS_LEFT, nullptr, 0},
    {C::button, IDC_REVIEW_PLAY, 265, 133, 68, 14, kChild | WS_TABSTOP, AfxText("Play from &Here"), 0},
    {C::button, IDCANCEL, 265, 153, 68, 14, kChild | WS_TABSTOP, AfxText("Close"), 0},
};

// The board: 6 x 7 cells of 40 units, the 4 x 5 board from (40, 40) to
// (200, 240) with the exit gap between x = 80 and x = 160. The buttons stand
// in the starting position; the view places them itself at run time. The
// board is never mirrored: a cell, a drag, an arrow key, a position code and a
// game file mean the same on a right-to-left desktop.
constexpr DWORD kPiece = kChild | BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kLine = kChild | SS_BLACKFRAME;
constexpr AfxDialogItem kBoardItems[] = {
    {C::button, IDC_SS1, 120, 80, 40, 40, kPiece, "SS1", 0},
    {C::button, IDC_SS3, 120, 120, 40, 40, kPiece, "SS3", 0},
    {C::button, IDC_SS2, 80, 120, 40, 40, kPiece, "SS2", 0},
    {C::button, IDC_SS0, 80, 80, 40, 40, kPiece, "SS0", 0},
    {C::button, IDC_HR, 80, 40, 80, 40, kPiece, "HR", 0},
    {C::button, IDC_BS, 80, 160, 80, 80, kPiece, "BS", 0},
    {C::button, IDC_VR3, 160, 160, 40, 80, kPiece, "VR3", 0},
    {C::button, IDC_VR1, 160, 80, 40, 80, kPiece, "VR1", 0},
    {C::button, IDC_VR0, 40, 80, 40, 80, kPiece, "VR0", 0},
    {C::button, IDC_VR2, 40, 160, 40, 80, kPiece, "VR2", 0},
    {C::staticFrame, IDC_LINE_LEFT_POST, 80, 0, 1, 40, kLine, nullptr, 0},
    {C::staticFrame, IDC_LINE_TOP_LEFT, 40, 39, 41, 1, kLine, nullptr, 0},
    {C::staticFrame, IDC_LINE_LEFT, 39, 39, 1, 202, kLine, nullptr, 0},
    {C::staticFrame, IDC_LINE_BOTTOM, 39, 240, 161, 1, kLine, nullptr, 0},
    {C::staticFrame, IDC_LINE_RIGHT, 200, 39, 1, 202, kLine, nullptr, 0},
    {C::staticFrame, IDC_LINE_TOP_RIGHT, 160, 39, 41, 1, kLine, nullptr, 0},
    {C::staticFrame, IDC_LINE_RIGHT_POST, 160, 0, 1, 40, kLine, nullptr, 0},
};

// Forms are hidden children with a thin border; the frame shows them.
constexpr DWORD kForm = WS_CHILD | WS_BORDER;

}  // namespace

void TolvexRegisterDialogs() {
    AfxRegisterDialog(IDD_ABOUTBOX, AfxDialogTemplate{34, 22, 235, 91, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                      AfxText("About tolvex"), kFont, 8, kAboutItems, std::size(kAboutItems)});
    AfxRegisterDialog(IDD_TOLVEX_FORM,
                      AfxDialogTemplate{0, 0, 240, 280, kForm | DS_NOMIRROR, nullptr, kFont, 8, kBoardItems, std::size(kBoardItems)});
    AfxRegisterDialog(IDD_PUZZLES, AfxDialogTemplate{30, 20, 340, 180, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                     AfxText("Puzzles"), kFont, 8, kPuzzlesItems, std::size(kPuzzlesItems)});
    AfxRegisterDialog(IDD_RANDOM_PUZZLE,
                      AfxDialogTemplate{30, 20, 216, 180, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                        AfxText("Random Puzzle"), kFont, 8, kRandomPuzzleItems,
                                        std::size(kRandomPuzzleItems)});
    AfxRegisterDialog(IDD_EDIT_POSITION,
                      AfxDialogTemplate{30, 20, 340, 190, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                        AfxText("Edit Position"), kFont, 8, kEditPositionItems, std::size(kEditPositionItems)});
    AfxRegisterDialog(IDD_REVIEW_GAME,
                      AfxDialogTemplate{30, 20, 340, 188, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                        AfxText("Review Game"), kFont, 8, kReviewItems, std::size(kReviewItems)});
    AfxRegisterDialog(IDD_LOGO_FORM, AfxDialogTemplate{0, 0, 240, 280, kForm, nullptr, kFont, 8, nullptr, 0});
}
