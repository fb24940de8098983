// Puzzles of a chosen difficulty, drawn from the solver's table. A puzzle
// starts with the big square below the top row (as every puzzle of the
// collection does) and is rated by its exact least number of steps; every
// position of that rating is as likely to be drawn as any other.
#pragma once

#include "model/Solver.h"

#include <random>
#include <vector>

// The easiest figure offered: below it a puzzle is over almost at once.
inline constexpr int RANDOM_PUZZLE_LEAST = 10;

// The figures a random puzzle can have, increasing: every least number of
// steps from RANDOM_PUZZLE_LEAST up that some position with the big square
// below the top row has.
std::vector<int> RandomPuzzleFigures(const CSolver& solver);

// How many positions with the big square below the top row have exactly
// nSteps as their least number of steps (0 for a figure below RANDOM_PUZZLE_LEAST).
int CountRandomPuzzles(const CSolver& solver, int nSteps);

// Draws one of those positions, each as likely as the others, with engine.
// FALSE, with pos untouched, when there is none.
BOOL ChooseRandomPuzzle(const CSolver& solver, int nSteps, std::mt19937_64& engine, CPosition& pos);
