/*
 * Holds the game's own texts in one constant table of id and string pairs and hands it to the
 * framework in a single call. Code elsewhere knows a text by its id alone, loads it and fills in
 * its placeholders, so the number, order and kind of placeholders in an entry are a contract with
 * the code that formats it. The best-score text, for one, takes the steps as %d and then the time
 * as %s: 85 and "00:03:10" give "85 steps in 00:03:10". Entries with two forms are loaded with a
 * count, which picks the singular or the plural.
 */
#include "res/Strings.h"

#include "framework/Resources.h"
#include "framework/Translation.h"
#include "res/ResourceIds.h"

#include <iterator>

namespace {

// Command strings: the status-bar prompt, then after "\n" the tool tip. The
// texts the player sees are marked for translation; the document-template
// string, the program's name, the starting-position file and the clock's
// digits are not.
constexpr AfxStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Tolvex\n\nTolvex\nTolvex Files (*.tvx)\n.tvx\nTolvex.Document\nTolvex Document"},
    {IDS_DEFAULT_GAME_FILE, "default.int"},
    {AFX_IDS_APP_TITLE, "Tolvex"},

    {ID_PLAY_STOP, AfxText("Stop the timer\nStop")},
    {ID_PLAY_RESUME, AfxText("Resume the timer\nResume")},
    {ID_FILE_NEWGAME, AfxText("Start a New Game\nNew Game")},
    {ID_FILE_OPENGAME, AfxText("Open an Existing Game File\nOpen Game")},
    {ID_FILE_SAVEGAME, AfxText("Save Current Game to Disk\nSave Game")},
    {ID_FILE_PUZZLES, AfxText("Choose a puzzle\nPuzzles")},
    {ID_FILE_CONTINUE, AfxText("Resume last game\nContinue Last Game")},
    {ID_FILE_RANDOMPUZZLE, AfxText("Random puzzle\nRandom Puzzle")},
    {ID_FILE_QUITGAME, AfxText("Quit the Game:Prompt User to Save Game\nQuit Game")},
    {ID_EDIT_UNDO, AfxText("Undo the last action\nUndo")},
    {ID_EDIT_REDO, AfxText("Redo the previously undone action\nRedo")},
    {ID_EDIT_COPY, AfxText("Copy the code\nCopy Position")},
    {ID_EDIT_PASTE, AfxText("Play a code\nPaste Position")},
    {ID_PLAY_HINT, AfxText("Play one step\nHint")},
    {ID_PLAY_SOLVE, AfxText("Play the way out\nSolve")},
    {ID_VIEW_DISTANCE, AfxText("Steps left to win\nDistance to Win")},
    {ID_PLAY_EDITPOSITION, AfxText("Set up and play a position\nEdit Position")},
    {ID_PLAY_REVIEW, AfxText("Chart this game\nReview Game")},

    {ID_INDICATOR_STEPS, AfxText("Steps: 0")},
    {ID_INDICATOR_TIME, "00:00:00"},
    {ID_INDICATOR_DISTANCE, AfxText("To win: 000")},  // sizes the pane; shown empty until a game is in

    {IDP_SAVE_CURRENT_GAME, AfxText("Do you want to save current game?")},

    {IDS_PUZZLES_COLUMN_NAME, AfxText("Puzzle")},
    {IDS_PUZZLES_COLUMN_LEAST, AfxText("Least steps")},
    {IDS_PUZZLES_COLUMN_BEST, AfxText("Your best")},
    {IDS_PUZZLES_BEST, AfxTextN("%d step in %s", "%d steps in %s")},
    {IDS_PUZZLES_BEST_PERFECT, AfxTextN("%d step in %s, perfect", "%d steps in %s, perfect")},
    {IDS_PUZZLES_NEW_GAME, AfxText("New Game")},
    {IDS_RANDOM_COLUMN_LEAST, AfxText("Least steps")},
    {IDS_RANDOM_COLUMN_POSITIONS, AfxText("Positions")},

    {IDS_EDITOR_TO_PLACE, AfxTextN("%d piece still to place", "%d pieces still to place")},
    {IDS_EDITOR_CODE, AfxText("Code: %s")},
    {IDS_EDITOR_TITLE, AfxText("Edited position")},
    {IDS_REVIEW_SUMMARY, AfxText("Steps taken: %d    Least from the start: %d    Away from the exit: %d")},
    {IDS_REVIEW_SUMMARY_NO_WAY, AfxText("Steps taken: %d    No way out from the start")},
    {IDS_REVIEW_AXIS_STEP, AfxText("Step")},
    {IDS_REVIEW_AXIS_TO_WIN, AfxText("To win")},
    {IDS_REVIEW_START, AfxText("The start")},
    {IDS_REVIEW_AFTER_STEP, AfxText("After step %d")},
    {IDS_REVIEW_WON, AfxText("Won")},
    {IDS_REVIEW_TITLE, AfxText("From step %d of a review")},

    {IDS_NO_WAY_OUT_MESSAGE, AfxText("No way out here.")},
    {IDS_TO_WIN, AfxText("To win: %d")},
    {IDS_NO_WAY_OUT, AfxText("No way out")},
    {IDS_PIECE_PLACE, AfxText("%s, %s, %s")},
    {IDS_PIECE_BIG_SQUARE, AfxText("big square")},
    {IDS_PIECE_HORIZONTAL, AfxText("horizontal rectangle")},
    {IDS_PIECE_SMALL_SQUARE, AfxText("small square")},
    {IDS_PIECE_VERTICAL, AfxText("vertical rectangle")},
    {IDS_PIECE_COLUMN, AfxText("column %d")},
    {IDS_PIECE_COLUMNS, AfxText("columns %d to %d")},
    {IDS_PIECE_ROW, AfxText("row %d")},
    {IDS_PIECE_ROWS, AfxText("rows %d to %d")},
    {IDS_CONTEXT_HELP_NAME, AfxText("Context Help")},
    {IDS_SPOKEN_BOARD, AfxText("board")},
    {IDS_SPOKEN_FREE, AfxText("free")},
    {IDS_SPOKEN_ROW, AfxText("row %d: %s")},
    {IDS_SPOKEN_STEPS, AfxText("steps %d")},
    {IDS_SPOKEN_TO_WIN, AfxText("%d to win")},
    {IDS_SPOKEN_TIME, AfxText("time %s")},
    {IDS_SPOKEN_SOLVED, AfxTextN("Solved in %d step.", "Solved in %d steps.")},
    {IDS_SPOKEN_SOLVE_STOPPED, AfxText("Solve stopped: %s.")},
    {IDS_SPOKEN_CLOCK_PANE, AfxText("Game time")},
};

}  // namespace

// The prompts for the framework's commands, such as About and the recent files, go through the
// same framework call from res/MenuTables.cpp. The two tables share no id now, and a new prompt
// belongs in just one of them. The table is a constant at namespace scope, so the pointer handed
// over here stays valid for as long as the program runs.
void TolvexRegisterStrings() {
    // std::size takes the count from the array's type, so an added or removed entry changes the
    // count by itself. It works because kStrings is a true array here; with a bare pointer in its
    // place this line would not compile.
    AfxRegisterStringTable(kStrings, std::size(kStrings));
}
