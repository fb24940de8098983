// The hint that tells the views one piece has just moved one cell. A null hint
// instead means the whole position changed and every piece is laid out anew.
#pragma once

#include "framework/Object.h"

class CMoveHint : public CObject {
public:
    CMoveHint(int nPieceID, int nDirection) : m_nPieceID(nPieceID), m_nDirection(nDirection) {}
    ~CMoveHint() override = default;

    int m_nPieceID;    // 1000 to 1009
    int m_nDirection;  // DIR_LEFT, DIR_RIGHT, DIR_UP or DIR_DOWN: where it went
};
