#include "res/Strings.h"

#include "framework/Resources.h"
#include "res/ResourceIds.h"

#include <iterator>

namespace {

// Command strings: the status-bar prompt, then after "\n" the tool tip.
constexpr AfxStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Tolvex\n\nTolvex\nTolvex Files (*.tvx)\n.tvx\nTolvex.Document\nTolvex Document"},
    {IDS_DEFAULT_GAME_FILE, "default.int"},
    {AFX_IDS_APP_TITLE, "Tolvex"},

    {ID_PLAY_STOP, "Stop the timer\nStop"},
    {ID_PLAY_RESUME, "Resume the timer\nResume"},
    {ID_FILE_NEWGAME, "Start a New Game\nNew Game"},
    {ID_FILE_OPENGAME, "Open an Existing Game File\nOpen Game"},
    {ID_FILE_SAVEGAME, "Save Current Game to Disk\nSave Game"},
    {ID_FILE_PUZZLES, "Choose a puzzle rated by its least number of steps\nPuzzles"},
    {ID_FILE_QUITGAME, "Quit the Game:Prompt User to Save Game\nQuit Game"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
    {ID_PLAY_HINT, "Move one piece one step along a shortest way out\nHint"},
    {ID_PLAY_SOLVE, "Play a shortest way out to the end; choose again to stop\nSolve"},
    {ID_VIEW_DISTANCE, "Show or hide the least number of steps to the win\nDistance to Win"},

    {ID_INDICATOR_STEPS, "Steps: 0"},
    {ID_INDICATOR_TIME, "00:00:00"},
    {ID_INDICATOR_DISTANCE, "To win: 000"},  // sizes the pane; shown empty until a game is in

    {IDP_SAVE_CURRENT_GAME, "Do you want to save current game?"},

    {IDS_PUZZLES_COLUMN_NAME, "Puzzle"},
    {IDS_PUZZLES_COLUMN_LEAST, "Least steps"},
    {IDS_PUZZLES_COLUMN_BEST, "Your best"},
    {IDS_PUZZLES_BEST, "%d steps in %s"},
    {IDS_PUZZLES_BEST_PERFECT, "%d steps in %s, perfect"},
    {IDS_PUZZLES_NEW_GAME, "New Game"},

    {IDS_NO_WAY_OUT_MESSAGE, "No way out of this position."},
    {IDS_TO_WIN, "To win: %d"},
    {IDS_NO_WAY_OUT, "No way out"},
    {IDS_PIECE_PLACE, "%s, %s, %s"},
    {IDS_PIECE_BIG_SQUARE, "big square"},
    {IDS_PIECE_HORIZONTAL, "horizontal rectangle"},
    {IDS_PIECE_SMALL_SQUARE, "small square"},
    {IDS_PIECE_VERTICAL, "vertical rectangle"},
    {IDS_PIECE_COLUMN, "column %d"},
    {IDS_PIECE_COLUMNS, "columns %d to %d"},
    {IDS_PIECE_ROW, "row %d"},
    {IDS_PIECE_ROWS, "rows %d to %d"},
    {IDS_CONTEXT_HELP_NAME, "Context Help"},

    {AFX_IDP_INVALID_FILENAME, "Invalid filename."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {AFX_IDP_FAILED_INVALID_PATH,
     "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {AFX_IDP_FAILED_DISK_FULL, "Destination disk drive is full."},
    {AFX_IDP_FAILED_ACCESS_READ, "Unable to read from %1, it is opened by someone else."},
    {AFX_IDP_FAILED_ACCESS_WRITE, "Unable to write to %1, it is read-only or opened by someone else."},
    {AFX_IDP_FAILED_IO_ERROR_READ, "An unexpected error occurred while reading %1."},
    {AFX_IDP_FAILED_IO_ERROR_WRITE, "An unexpected error occurred while writing %1."},
};

}  // namespace

void TolvexRegisterStrings() {
    AfxRegisterStringTable(kStrings, std::size(kStrings));
}
