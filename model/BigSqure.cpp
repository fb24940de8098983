/*
 * Adds the exit step to the shared slide, testing it first because Slide refuses up at y 0.
 */
#include "model/BigSqure.h"

IMPLEMENT_SERIAL(CBigSqure, CPiece, 1)

void CBigSqure::Serialize(CArchive& ar) {
    CPiece::Serialize(ar);
    m_bOut = 0;
}

int CBigSqure::Move(int nDir) {
    if (m_bOut)
        return 0;
    if (nDir == DIR_UP && m_nX == 1 && m_nY == 0) {
        m_bOut = 1;
        return 1;
    }
    return Slide(nDir);
}
