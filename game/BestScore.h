// A player's best result on one puzzle: the fewest steps, and among wins with
// that many steps the shortest time. Kept in the profile as "<steps> <h>:<mm>:<ss>",
// for example "83 00:02:10".
#pragma once

#include "framework/String.h"
#include "framework/Types.h"

struct CBestScore {
    int nSteps = 0;
    WORD wHours = 0;
    WORD wMinutes = 0;
    WORD wSeconds = 0;

    unsigned long TotalSeconds() const { return wHours * 3600UL + wMinutes * 60UL + wSeconds; }
};

// Reads a kept entry, all of it: FALSE, with score untouched, for anything
// but the form above (minutes and seconds below 60), a NUL byte and whatever
// follows it included, and for a count of steps below the puzzle's least
// number of steps, which no win can have.
BOOL ParseBestScore(const CString& strText, int nLeastSteps, CBestScore& score);
CString FormatBestScore(const CBestScore& score);

// Fewer steps, or as many in a shorter time.
BOOL IsBetterScore(const CBestScore& candidate, const CBestScore& best);
