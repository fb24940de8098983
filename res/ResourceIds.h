// Ids of the game's resources: string table entries, commands and panes.
// The framework's own command, window and text ids are in framework/Defs.h.
#pragma once

#include "framework/Defs.h"

// Document template (title, filter, file type), menu, accelerators, icon,
// toolbar bitmap.
inline constexpr UINT IDR_MAINFRAME = 128;
// Name of the starting-position file beside the program.
inline constexpr UINT IDS_DEFAULT_GAME_FILE = 129;

// The game's commands.
inline constexpr UINT ID_PLAY_STOP = 32771;
inline constexpr UINT ID_PLAY_RESUME = 32772;
inline constexpr UINT ID_FILE_NEWGAME = 32773;
inline constexpr UINT ID_FILE_OPENGAME = 32774;
inline constexpr UINT ID_FILE_SAVEGAME = 32775;
inline constexpr UINT ID_FILE_QUITGAME = 32776;
inline constexpr UINT ID_FILE_EXIT = 32777;
inline constexpr UINT ID_PLAY_HINT = 32778;      // one step along a shortest way out
inline constexpr UINT ID_PLAY_SOLVE = 32779;     // plays the way out to the end; again: stops
inline constexpr UINT ID_VIEW_DISTANCE = 32780;  // shows or hides the distance pane
inline constexpr UINT ID_FILE_PUZZLES = 32785;
inline constexpr UINT ID_FILE_RANDOMPUZZLE = 32790;  // a puzzle of a chosen least number of steps
inline constexpr UINT ID_FILE_CONTINUE = 32791;      // the game kept at the last close
inline constexpr UINT ID_PLAY_EDITPOSITION = 32795;  // the position editor
inline constexpr UINT ID_PLAY_REVIEW = 32796;        // the chart of the game's line of play

// The Puzzles dialog: its column headings, the best-score texts and the row
// of New Game's starting position.
inline constexpr UINT IDS_PUZZLES_COLUMN_NAME = 140;
inline constexpr UINT IDS_PUZZLES_COLUMN_LEAST = 141;
inline constexpr UINT IDS_PUZZLES_COLUMN_BEST = 142;
inline constexpr UINT IDS_PUZZLES_BEST = 143;          // steps (%d), time (%s)
inline constexpr UINT IDS_PUZZLES_BEST_PERFECT = 144;  // the same for a win in the least steps
inline constexpr UINT IDS_PUZZLES_NEW_GAME = 145;
// The Random Puzzle dialog's column headings.
inline constexpr UINT IDS_RANDOM_COLUMN_LEAST = 150;
inline constexpr UINT IDS_RANDOM_COLUMN_POSITIONS = 151;

// The position editor: what is left to place ("%d" the pieces, a text with
// a plural) and the position's code ("%s").
inline constexpr UINT IDS_EDITOR_TO_PLACE = 170;
inline constexpr UINT IDS_EDITOR_CODE = 172;
inline constexpr UINT IDS_EDITOR_TITLE = 173;  // the title of a game started from the editor
// Review Game: the line under the chart (steps, least from the start, steps
// away from the exit), with no way out from the start, the axes' names and
// the texts beside the drawing of a step.
inline constexpr UINT IDS_REVIEW_SUMMARY = 175;
inline constexpr UINT IDS_REVIEW_SUMMARY_NO_WAY = 176;
inline constexpr UINT IDS_REVIEW_AXIS_STEP = 177;
inline constexpr UINT IDS_REVIEW_AXIS_TO_WIN = 178;
inline constexpr UINT IDS_REVIEW_START = 179;
inline constexpr UINT IDS_REVIEW_AFTER_STEP = 180;  // "%d" the step
inline constexpr UINT IDS_REVIEW_WON = 181;
inline constexpr UINT IDS_REVIEW_TITLE = 182;  // a game played from a review's step ("%d")

// Status-bar panes (their initial texts are string-table entries).
inline constexpr UINT ID_INDICATOR_STEPS = 59142;
inline constexpr UINT ID_INDICATOR_TIME = 59143;
inline constexpr UINT ID_INDICATOR_DISTANCE = 59144;  // "To win: N" while shown

// The question before another game replaces the one in play.
inline constexpr UINT IDP_SAVE_CURRENT_GAME = 61204;

// The solver's answers in the status bar.
inline constexpr UINT IDS_NO_WAY_OUT_MESSAGE = 61205;  // message pane, after a hint
inline constexpr UINT IDS_TO_WIN = 61206;              // distance pane, "%d" the steps
inline constexpr UINT IDS_NO_WAY_OUT = 61207;          // distance pane
// What assistive technology reads for a piece: "%s, %s, %s" joins its kind,
// its columns and its rows; 1 is the left column and the top row.
inline constexpr UINT IDS_PIECE_PLACE = 61208;
inline constexpr UINT IDS_PIECE_BIG_SQUARE = 61209;
inline constexpr UINT IDS_PIECE_HORIZONTAL = 61210;
inline constexpr UINT IDS_PIECE_SMALL_SQUARE = 61211;
inline constexpr UINT IDS_PIECE_VERTICAL = 61212;
inline constexpr UINT IDS_PIECE_COLUMN = 61213;
inline constexpr UINT IDS_PIECE_COLUMNS = 61214;
inline constexpr UINT IDS_PIECE_ROW = 61215;
inline constexpr UINT IDS_PIECE_ROWS = 61216;
// The name of the toolbar's context-help button, which has no tip.
inline constexpr UINT IDS_CONTEXT_HELP_NAME = 61217;
// What a screen reader hears of the board (board/SpokenBoard.h): the board
// view's name, a free cell, a row ("%d" its number from the top, "%s" its
// cells), the steps, the distance, the clock, the end of Solve; and the fixed
// name of the clock's pane, which is not read out at every second.
inline constexpr UINT IDS_SPOKEN_BOARD = 61240;
inline constexpr UINT IDS_SPOKEN_FREE = 61241;
inline constexpr UINT IDS_SPOKEN_ROW = 61242;
inline constexpr UINT IDS_SPOKEN_STEPS = 61243;
inline constexpr UINT IDS_SPOKEN_TO_WIN = 61244;
inline constexpr UINT IDS_SPOKEN_TIME = 61245;
inline constexpr UINT IDS_SPOKEN_SOLVED = 61246;
inline constexpr UINT IDS_SPOKEN_SOLVE_STOPPED = 61247;
inline constexpr UINT IDS_SPOKEN_CLOCK_PANE = 61248;

