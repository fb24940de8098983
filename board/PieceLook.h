// The colours of a piece's raised edges, worked out from its face so that a
// piece stands out alike on the classic grey and on a dark desktop's face:
// lighter at the left and top, darker at the right and bottom. On the classic
// face (192 grey) they are the piece's own: 64 grey and black at the right and
// bottom, 192 grey and white at the left and top.
#pragma once

#include "framework/Types.h"

struct CPieceEdgeColors {
    COLORREF crOuterShadow;  // right and bottom, outside
    COLORREF crInnerShadow;  // right and bottom, inside
    COLORREF crOuterLight;   // left and top, outside
    COLORREF crInnerLight;   // left and top, inside
};

CPieceEdgeColors PieceEdgeColors(COLORREF crFace);
