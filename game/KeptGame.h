// The game kept at close. When the window closes while the game in play has
// steps made since it was started, opened or last saved, the game goes to a
// file of its own in the user's data folder, and the next start offers it
// with File > Continue Last Game:
//
//   $XDG_DATA_HOME/tolvex/LastGame.tvx   (default ~/.local/share/tolvex/)
//
// The file is a game file (model/GameFile.h: the position, the time and the
// steps in its 210 bytes, so it also opens as a game) followed by lines of
// text, which game-file readers ignore:
//
//   Tolvex kept game
//   Puzzle=<name>    the puzzle whose best its win keeps (no line: none)
//   Helped=<0 or 1>  whether Hint or Solve played a step of it
//   Title=<title>    the window's title (line breaks in it made spaces)
//   Path=<path>      the game file it belongs to (no line: none)
//
// A file that is not all of this is damaged: it is refused and dropped.
#pragma once

#include "framework/String.h"
#include "framework/Types.h"

#include <string>

struct CPuzzle;

struct CKeptGame {
    std::string strGameFile;  // the game file's bytes (GAME_FILE_SIZE)
    const CPuzzle* pPuzzle = nullptr;
    BOOL bHelped = FALSE;
    CString strTitle;
    CString strPath;
};

enum class EKeptGame {
    kept,     // a game is there (read: in game)
    none,     // no game is kept
    damaged,  // something is there that is no kept game
};

// The file's path; empty when there is no data folder (nothing is kept then).
CString KeptGamePath();
// Whether something is kept (without reading it).
BOOL IsGameKept();
// Replaces the kept game, written safely (a temporary renamed over the file);
// FALSE when it could not be written.
BOOL WriteKeptGame(const CKeptGame& game);
// Reads the kept game and checks all of it.
EKeptGame ReadKeptGame(CKeptGame& game);
// Removes the kept game, if any.
void DropKeptGame();
