// The puzzles the game offers besides New Game: positions of this piece set,
// each rated by its exact least number of steps to the win (the exit step
// counted, as the step counter counts it). The table is made by the game's own
// solver (tools/puzzles); a test makes it again and compares.
#pragma once

#include <span>

struct CPuzzle {
    const char* pszName;  // a short plain word, also the puzzle's key in the profile
    const char* pszRows;  // the position, rows from the top (CPosition's text form)
    int nLeastSteps;
};

// Sorted by least number of steps, the easiest first.
std::span<const CPuzzle> PuzzleCollection();

// The starting position that New Game reads from "default.int", rated the
// same way; its key in the profile is its name, "Start".
const CPuzzle& StartingPuzzle();
