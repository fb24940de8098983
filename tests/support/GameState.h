// Everything of the game in memory that a failed command must leave as it was:
// the pieces and the grid, the steps and the clock, the title, the path and
// whether a game is loaded.
#pragma once

#include "framework/Types.h"

#include <ostream>
#include <string>
#include <vector>

class CTolvexDoc;

namespace tolvex::test {

struct GameState {
    std::vector<int> pieces;  // id, x, y of each piece in list order
    std::vector<int> grid;
    int steps;
    WORD hours, minutes, seconds;
    std::string title, path;
    BOOL gameLoaded;
    bool operator==(const GameState&) const = default;
};

GameState StateOf(const CTolvexDoc& doc);
void PrintTo(const GameState& s, std::ostream* os);

}  // namespace tolvex::test
