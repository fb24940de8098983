/*
 * Shows a fixed position scaled to its window and keeps a description in words beside it for
 * screen readers. SetPosition stores the position and renews both; painting then derives every
 * rectangle from CellRect, which measures the window on each call, so no layout is kept.
 */
#include "board/PositionPreview.h"

#include "board/PositionDrawing.h"
#include "board/SpokenBoard.h"
#include "framework/DC.h"
#include "framework/Gdi.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPositionPreview, CWnd)

BEGIN_MESSAGE_MAP(CPositionPreview, CWnd)
    afx::OnPaint<&CPositionPreview::OnPaint>(),
END_MESSAGE_MAP()

CPositionPreview::CPositionPreview() = default;
CPositionPreview::~CPositionPreview() = default;

BOOL CPositionPreview::Create(const CRect& rect, CWnd* pParentWnd, UINT nID) {
    if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, pParentWnd, nID)) return FALSE;
    // Describes the position held at creation; later ones are described by SetPosition.
    SetAccessibleDescription(SpokenPosition(m_position));
    return TRUE;
}

void CPositionPreview::SetPosition(const CPosition& pos) {
    m_position = pos;
    Invalidate();
    // A screen reader reads the drawing as the position in words.
    SetAccessibleDescription(SpokenPosition(pos));
}

CRect CPositionPreview::CellRect(int x, int y) const {
    CRect rcClient;
    GetClientRect(&rcClient);
    // The largest whole cell that leaves one cell of spare width and one and a half of spare
    // height, but at least one pixel in a tiny window.
    const int nCell = std::max(1, std::min(rcClient.Width() / (BOARD_WIDTH + 1),
                                           2 * rcClient.Height() / (2 * BOARD_HEIGHT + 3)));
    const int x0 = (rcClient.Width() - BOARD_WIDTH * nCell) / 2;
    // Half a cell is added before halving, so the board sits a quarter cell below the middle, 5
    // pixels with 20-pixel cells, leaving more room above at the exit.
    const int y0 = (rcClient.Height() - BOARD_HEIGHT * nCell + nCell / 2) / 2;
    return CRect(x0 + x * nCell, y0 + y * nCell, x0 + (x + 1) * nCell, y0 + (y + 1) * nCell);
}

void CPositionPreview::OnPaint() {
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    const CPositionColours colours = PositionColours();
    dc.FillSolidRect(rcClient, colours.crBackground);

    const CRect rcTopLeft = CellRect(0, 0);
    const CRect rcBottomRight = CellRect(BOARD_WIDTH - 1, BOARD_HEIGHT - 1);
    DrawBoardFrame(dc, CRect(rcTopLeft.left, rcTopLeft.top, rcBottomRight.right, rcBottomRight.bottom),
                   rcTopLeft.Width(), colours);
    for (const CPiecePlace& piece : m_position.m_pieces) {
        const CRect rcFirst = CellRect(piece.nX, piece.nY);
        // The last cell is inclusive, hence the -1: a piece two wide at column 1 ends with column
        // 2.
        const CRect rcLast = CellRect(piece.nX + piece.nWidth - 1, piece.nY + piece.nHeight - 1);
        DrawPieceBlock(dc, CRect(rcFirst.left, rcFirst.top, rcLast.right, rcLast.bottom),
                       piece.nWidth == 2 && piece.nHeight == 2, colours);
    }
}
