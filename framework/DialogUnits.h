// Dialog units of the template font (6 x 13 base units) in pixels. Each edge
// of a control is turned to pixels on its own, so that neighbouring controls meet.
#pragma once

inline int AfxDluToPixelX(int x) { return x >= 0 ? (x * 6 + 2) / 4 : -((-x * 6 + 2) / 4); }
inline int AfxDluToPixelY(int y) { return y >= 0 ? (y * 13 + 4) / 8 : -((-y * 13 + 4) / 8); }
