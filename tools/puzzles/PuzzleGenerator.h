// Chooses the puzzle collection with the game's own solver and writes it as
// the C++ table model/PuzzleTable.cpp. The same solver always gives the same
// table, byte for byte, so a test can make it again and compare.
#pragma once

#include <string>

class CSolver;

std::string MakePuzzleTable(const CSolver& solver);

// The index of the position seen in a mirror standing beside the board.
int MirrorIndex(const CSolver& solver, int nIndex);
