/*
 * Adds nothing to CPiece's storing and moves by the shared Slide.
 */
#include "model/SmallSqure.h"

IMPLEMENT_SERIAL(CSmallSqure, CPiece, 1)

void CSmallSqure::Serialize(CArchive& ar) { CPiece::Serialize(ar); }

int CSmallSqure::Move(int nDir) { return Slide(nDir); }
