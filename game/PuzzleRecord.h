// What the player has done with the puzzles, kept in the profile:
//
//   [Best Scores]
//   <puzzle name>=<steps> <h>:<mm>:<ss>   the best win (see game/BestScore.h)
//   [Puzzles]
//   Next=<puzzle name>                    the puzzle the Puzzles dialog offers first
//
// An entry that is damaged, or that claims fewer steps than the puzzle's least
// number, is ignored as if it were not there, and the next win replaces it.
#pragma once

#include "game/BestScore.h"
#include "model/Puzzles.h"

inline constexpr const char* kBestScoresSection = "Best Scores";
inline constexpr const char* kPuzzlesSection = "Puzzles";
inline constexpr const char* kNextPuzzleEntry = "Next";

// The kept best of a puzzle (or of New Game's starting position); FALSE when
// there is none that can be trusted.
BOOL ReadBestScore(const CPuzzle& puzzle, CBestScore& score);
// Keeps score as the puzzle's best when it is a possible win that beats the
// kept one (or nothing trustworthy is kept); TRUE when it was kept.
BOOL RecordWin(const CPuzzle& puzzle, const CBestScore& score);
// A win in the least number of steps.
inline BOOL IsPerfectScore(const CPuzzle& puzzle, const CBestScore& score) {
    return score.nSteps == puzzle.nLeastSteps;
}

// The puzzle of the collection that the dialog highlights first, or nullptr.
const CPuzzle* ReadNextPuzzle();
void WriteNextPuzzle(const CPuzzle& puzzle);
// The puzzle after this one in the collection (the hardest stays itself);
// after New Game's starting position, the first of the collection rated
// above it; nullptr for any other puzzle.
const CPuzzle* NextHarderPuzzle(const CPuzzle& puzzle);
// The puzzle of the collection with this name, or nullptr.
const CPuzzle* FindPuzzle(const char* pszName);
