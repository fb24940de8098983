// The position code: a position as one line of text a player can copy, paste
// and share. Five rows from the top, each of four cells from the left, rows
// separated by '/':
//   B big square, H horizontal rectangle, V and v top and bottom of a
//   vertical rectangle, S small square, . free.
// The hardest position reads "SSVS/V.vV/vHHv/VBBS/vBB.", New Game's start
// ".HH./VSSV/vSSv/VBBV/vBBv".
//
// Reading ignores white space around the code and takes spaces or line breaks
// in place of the slashes (so CPosition's text form reads too). Pieces of one
// kind take that kind's ids in board order (CPosition::FromRows), so one code
// always gives the same position and the same game-file bytes.
#pragma once

#include "framework/String.h"
#include "model/Position.h"

#include <string>
#include <string_view>

// What is wrong with a text that is no position code: the first fault found,
// in this order: a letter, the number of rows, a row's length, a piece that
// does not fit its shape (the first in board order), a kind's number.
struct CCodeFault {
    enum EKind { NONE, EMPTY, LETTER, ROWS, ROW_LENGTH, PIECE, COUNT };
    EKind nKind = NONE;
    int nRow = 0;     // 1 the top row (LETTER, ROW_LENGTH, PIECE)
    int nColumn = 0;  // 1 the left column (LETTER, PIECE)
    int nCount = 0;   // rows (ROWS), the row's cells (ROW_LENGTH), the kind's pieces (COUNT)
    int nCode = 0;    // the cell code of the piece or kind (PIECE, COUNT; model/PositionKey.h)
    std::string strLetter;  // LETTER: the character as it stands in the text
};

// Reads a code. FALSE, with pos untouched and *pFault (when given) saying
// why, for anything that is not the code of a position.
BOOL ReadPositionCode(std::string_view code, CPosition& pos, CCodeFault* pFault = nullptr);

// The code of a position (of one that is not sound: its cells as they are).
std::string PositionCode(const CPosition& pos);

// What is wrong, in one sentence in the player's language.
CString PositionCodeMessage(const CCodeFault& fault);
