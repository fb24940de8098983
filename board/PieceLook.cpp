#include "board/PieceLook.h"

#include <algorithm>

namespace {

// Each channel on its own: a third of the face for the outer shadow, and the
// face raised by a third of itself, at least 64, for the inner light.
BYTE Shadow(BYTE c) { return BYTE(c / 3); }
BYTE Light(BYTE c) { return BYTE(std::min(255, c + std::max(64, c / 3))); }

}  // namespace

CPieceEdgeColors PieceEdgeColors(COLORREF crFace) {
    const BYTE r = GetRValue(crFace), g = GetGValue(crFace), b = GetBValue(crFace);
    return {RGB(Shadow(r), Shadow(g), Shadow(b)), RGB(0, 0, 0), crFace, RGB(Light(r), Light(g), Light(b))};
}
