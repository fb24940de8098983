/*
 * Leaves both storing and moving to the shared code of CPiece.
 */
#include "model/HRectangle.h"

IMPLEMENT_SERIAL(CHRectangle, CPiece, 1)

void CHRectangle::Serialize(CArchive& ar) { CPiece::Serialize(ar); }

int CHRectangle::Move(int nDir) { return Slide(nDir); }
