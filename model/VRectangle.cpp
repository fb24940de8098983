/*
 * Storage is left to CPiece and each step to Slide, unchanged.
 */
#include "model/VRectangle.h"

IMPLEMENT_SERIAL(CVRectangle, CPiece, 1)

void CVRectangle::Serialize(CArchive& ar) { CPiece::Serialize(ar); }

int CVRectangle::Move(int nDir) { return Slide(nDir); }
