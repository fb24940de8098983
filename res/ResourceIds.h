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
inline constexpr UINT ID_FILE_PUZZLES = 32785;

// The Puzzles dialog: its column headings, the best-score texts and the row
// of New Game's starting position.
inline constexpr UINT IDS_PUZZLES_COLUMN_NAME = 140;
inline constexpr UINT IDS_PUZZLES_COLUMN_LEAST = 141;
inline constexpr UINT IDS_PUZZLES_COLUMN_BEST = 142;
inline constexpr UINT IDS_PUZZLES_BEST = 143;          // steps (%d), time (%s)
inline constexpr UINT IDS_PUZZLES_BEST_PERFECT = 144;  // the same for a win in the least steps
inline constexpr UINT IDS_PUZZLES_NEW_GAME = 145;

// Status-bar panes (their initial texts are string-table entries).
inline constexpr UINT ID_INDICATOR_STEPS = 59142;
inline constexpr UINT ID_INDICATOR_TIME = 59143;

// The question before another game replaces the one in play.
inline constexpr UINT IDP_SAVE_CURRENT_GAME = 61204;
