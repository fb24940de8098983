// The starting position: the id and the top-left cell of the piece at each
// place of the layout's list (big square, small squares 0 to 3, vertical
// rectangles 0 to 3, horizontal rectangle).
#pragma once

#include "model/GameFile.h"

// The size of the kind at each place of the list.
struct CPlaceSize {
    int nWidth;
    int nHeight;
};
inline constexpr CPlaceSize kPlaceSizes[LAYOUT_PIECES] = {
    {2, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {2, 1},
};

struct CStartPlace {
    int nID;
    int nX;
    int nY;
};

inline constexpr CStartPlace kStartPlaces[LAYOUT_PIECES] = {
    {1005, 1, 3},                                          // big square
    {1003, 1, 1}, {1000, 2, 1}, {1002, 1, 2}, {1001, 2, 2},  // small squares 0..3
    {1008, 0, 1}, {1007, 3, 1}, {1009, 0, 3}, {1006, 3, 3},  // vertical rectangles 0..3
    {1004, 1, 0},                                          // horizontal rectangle
};
