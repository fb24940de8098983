/*
 * Paints a position from back to front with solid fills, each covering part of the one before.
 * SetPosition stores the position and invalidates the window; OnPaint later redraws everything
 * from that stored copy. Board and pieces are both placed through CellRect, which reads the
 * present client size, so no layout is kept between paints.
 */
#include "board/PositionPreview.h"

#include "framework/DC.h"
#include "framework/Gdi.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPositionPreview, CWnd)

BEGIN_MESSAGE_MAP(CPositionPreview, CWnd)
    afx::OnPaint<&CPositionPreview::OnPaint>(),
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kBackground = RGB(192, 192, 192);
constexpr COLORREF kBoard = RGB(255, 255, 255);
constexpr COLORREF kPiece = RGB(128, 128, 128);
constexpr COLORREF kBigSquare = RGB(160, 0, 0);
constexpr COLORREF kEdge = RGB(0, 0, 0);

}  // namespace

CPositionPreview::CPositionPreview() = default;
CPositionPreview::~CPositionPreview() = default;

BOOL CPositionPreview::Create(const CRect& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, pParentWnd, nID);
}

void CPositionPreview::SetPosition(const CPosition& pos) {
    m_position = pos;
    Invalidate();
}

CRect CPositionPreview::CellRect(int x, int y) const {
    CRect rcClient;
    GetClientRect(&rcClient);
    // Doubling both sides keeps the height divisor, BOARD_HEIGHT + 1.5, in integers; the floor of
    // 1 keeps cells from vanishing in a tiny window. For a 4 by 5 board in 200 x 260 pixels, both
    // limits give 40, so x0 is 20 and y0 is 40, leaving 20 below.
    const int nCell = std::max(1, std::min(rcClient.Width() / (BOARD_WIDTH + 1),
                                           2 * rcClient.Height() / (2 * BOARD_HEIGHT + 3)));
    const int x0 = (rcClient.Width() - BOARD_WIDTH * nCell) / 2;
    const int y0 = (rcClient.Height() - BOARD_HEIGHT * nCell + nCell / 2) / 2;
    return CRect(x0 + x * nCell, y0 + y * nCell, x0 + (x + 1) * nCell, y0 + (y + 1) * nCell);
}

void CPositionPreview::OnPaint() {
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    dc.FillSolidRect(rcClient, kBackground);

    // The board with a frame one pixel outside it, open above the exit.
    const CRect rcTopLeft = CellRect(0, 0);
    const CRect rcBottomRight = CellRect(BOARD_WIDTH - 1, BOARD_HEIGHT - 1);
    const CRect rcBoard(rcTopLeft.left, rcTopLeft.top, rcBottomRight.right, rcBottomRight.bottom);
    dc.FillSolidRect(CRect(rcBoard.left - 1, rcBoard.top - 1, rcBoard.right + 1, rcBoard.bottom + 1), kEdge);
    dc.FillSolidRect(rcBoard, kBoard);
    // Repaints the frame's top line in the board colour over columns 1 and 2; it must follow the
    // frame fill.
    dc.FillSolidRect(CRect(CellRect(1, 0).left, rcBoard.top - 1, CellRect(2, 0).right, rcBoard.top), kBoard);

    for (const CPiecePlace& piece : m_position.m_pieces) {
        const CRect rcFirst = CellRect(piece.nX, piece.nY);
        // The last cell is inclusive: a piece 2 wide at column 1 ends in column 2.
        const CRect rcLast = CellRect(piece.nX + piece.nWidth - 1, piece.nY + piece.nHeight - 1);
        const CRect rc(rcFirst.left, rcFirst.top, rcLast.right, rcLast.bottom);
        // A black outline one pixel inside the cells, so neighbours stay apart.
        dc.FillSolidRect(CRect(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1), kEdge);
        const bool bBig = piece.nWidth == 2 && piece.nHeight == 2;
        dc.FillSolidRect(CRect(rc.left + 2, rc.top + 2, rc.right - 2, rc.bottom - 2), bBig ? kBigSquare : kPiece);
    }
}
