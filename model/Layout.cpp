#include "model/Layout.h"

#include "framework/Archive.h"
#include "framework/Exception.h"
#include "model/GameFile.h"
#include "model/StartPosition.h"

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(CLayout, CObject, 1)

int CLayout::m_grid[BOARD_CELLS];

CLayout::CLayout() {
    std::fill(std::begin(m_grid), std::end(m_grid), 0);
    m_grid[CellIndex(0, 0)] = 1;
    m_grid[CellIndex(3, 0)] = 1;

    const std::array<CPiece*, LAYOUT_PIECES> order = Places();
    for (int i = 0; i < LAYOUT_PIECES; ++i) {
        order[i]->m_nX = kStartPlaces[i].nX;
        order[i]->m_nY = kStartPlaces[i].nY;
        order[i]->m_nID = kStartPlaces[i].nID;
        m_pieceList.AddTail(order[i]);
    }
}

void CLayout::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        for (POSITION pos = m_pieceList.GetHeadPosition(); pos != nullptr;)
            static_cast<CPiece*>(m_pieceList.GetNext(pos))->Serialize(ar);
        for (int value : m_grid)
            ar << value;
        m_bWon = 0;
        return;
    }

    // Read into scratch pieces of the same kinds and a scratch grid, so that
    // nothing of this layout changes until the whole image is in and sound.
    std::unique_ptr<CPiece> scratch[LAYOUT_PIECES];
    CPieceImage image[LAYOUT_PIECES];
    int i = 0;
    for (POSITION pos = m_pieceList.GetHeadPosition(); pos != nullptr; ++i) {
        const CObject* pMember = m_pieceList.GetNext(pos);
        scratch[i].reset(static_cast<CPiece*>(pMember->GetRuntimeClass()->CreateObject()));
        scratch[i]->Serialize(ar);
    }
    int grid[BOARD_CELLS];
    for (int& value : grid)
        ar >> value;

    for (i = 0; i < LAYOUT_PIECES; ++i) {
        const CPiece& p = *scratch[i];
        image[i] = {p.m_nID, p.m_nX, p.m_nY, p.m_nWidth, p.m_nHeight};
    }
    if (!IsValidGameImage(image, grid))
        AfxThrowArchiveException(CArchiveException::badSchema);

    i = 0;
    for (POSITION pos = m_pieceList.GetHeadPosition(); pos != nullptr; ++i) {
        auto* pPiece = static_cast<CPiece*>(m_pieceList.GetNext(pos));
        pPiece->m_nID = image[i].nID;
        pPiece->m_nX = image[i].nX;
        pPiece->m_nY = image[i].nY;
    }
    std::copy(std::begin(grid), std::end(grid), std::begin(m_grid));
    m_bigSqure.m_bOut = 0;
    m_bWon = 0;
}

std::array<CPiece*, LAYOUT_PIECES> CLayout::Places() {
    return {
        &m_bigSqure,
        &m_smallSqure[0], &m_smallSqure[1], &m_smallSqure[2], &m_smallSqure[3],
        &m_vRectangle[0], &m_vRectangle[1], &m_vRectangle[2], &m_vRectangle[3],
        &m_hRectangle,
    };
}

int CLayout::Move(int nID, int nDir) {
    int nResult = 0;
    // Every place is visited, as the ids of a read file decide which piece
    // answers to which id. The places are those of m_pieceList, which never
    // changes; the members are walked directly, which spares the moves of the
    // game and of undo and redo a walk through the list's nodes.
    for (CPiece* pPiece : Places()) {
        if (pPiece->m_nID == nID) {
            nResult = pPiece->Move(nDir);
            if (nID == PIECE_ID_BIGSQURE)
                m_bWon = m_bigSqure.m_bOut;
        }
    }
    return nResult;
}
