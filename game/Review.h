// The figures of a game's review: the exact distance to the win after each
// step of its line of play, which steps went away from the exit (the
// distance grew), and the summary under the chart. Plain code over the
// solver's table.
#pragma once

#include "game/LineOfPlay.h"

#include <vector>

struct CReviewFigures {
    // Distance after step i, i from 0 (the start) to nSteps: NO_WAY_OUT where
    // none is left, 0 after the way out.
    std::vector<int> anDistance;
    // The steps (1 to nSteps) after which the distance was greater than before.
    std::vector<int> anAway;
    int nSteps = 0;      // steps on the line that the position takes
    int nLeast = 0;      // the least number of steps from the start, or NO_WAY_OUT
    BOOL bWon = FALSE;   // the last step took the big square out
};

// The figures of a line. A step the position does not take (the line went on
// past a win) ends the line there.
CReviewFigures ReviewOf(const CLineOfPlay& line);

// The position after step nStep (0: the start). After the way out it is the
// position the big square left from. FALSE, pos untouched, for a step
// outside 0 .. the steps taken.
BOOL PositionAfterStep(const CLineOfPlay& line, int nStep, CPosition& pos);
