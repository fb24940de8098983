// A small drawing of a position: the board with its exit gap and the ten
// pieces as filled rectangles, the big square in its own colour. It shows a
// puzzle before it is played and takes no input; for a screen reader its
// description is the position in words (board/SpokenBoard.h).
#pragma once

#include "framework/Wnd.h"
#include "model/Position.h"

class CPositionPreview : public CWnd {
    DECLARE_DYNAMIC(CPositionPreview)
public:
    using CWnd::Create;  // the general form stays callable
    CPositionPreview();
    ~CPositionPreview() override;

    // A child window filling rect of pParentWnd.
    BOOL Create(const CRect& rect, CWnd* pParentWnd, UINT nID);
    void SetPosition(const CPosition& pos);
    const CPosition& GetPosition() const { return m_position; }
    // The rectangle of board cell (x, y) in the client area; the cells are
    // square, as large as fit with half a cell of room above the board for
    // the exit gap, and the board stands centred.
    CRect CellRect(int x, int y) const;

protected:
    void OnPaint();

    CPosition m_position;

    DECLARE_MESSAGE_MAP()
};
