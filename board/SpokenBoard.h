// What the board tells a screen reader, in the player's language: a piece's
// kind and cells, the whole position row by row, the game's figures. Plain
// functions of a position and the game's numbers, without window calls; the
// board view decides when each is heard.
#pragma once

#include "framework/String.h"
#include "framework/Types.h"
#include "model/Position.h"

// "vertical rectangle, column 1, rows 2 to 3".
CString SpokenPiece(const CPiecePlace& piece);
// "row 1: small square, free, free, small square; row 2: ..." from the top,
// each row's cells from the left.
CString SpokenPosition(const CPosition& pos);
// The distance to the win: "83 to win", or "No way out".
CString SpokenDistance(int nDistance);
// After a move: "steps 3", and the distance after it when bWithDistance.
CString SpokenSteps(int nSteps, int nDistance, BOOL bWithDistance);
// Asked for: "steps 3, time 00:01:05, 80 to win".
CString SpokenFigures(int nSteps, WORD wHours, WORD wMinutes, WORD wSeconds, int nDistance);
