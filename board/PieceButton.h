// The button of one piece on the board: an owner-drawn push button that draws
// the piece as a raised block with its label, and is the piece's handle for the
// mouse. A drag shows an inverted outline of the button following the mouse and
// is reported to the board view when the button is released; a double click is
// reported as well. The button never moves itself: the view moves it.
#pragma once

#include "framework/Button.h"

// Sent (not posted) to the board view: wParam the control id (the piece id),
// lParam the drag vector, dx in the low and dy in the high 16 bits.
inline constexpr UINT WM_PIECEDRAGGED = WM_USER + 100;
// Sent to the board view on a double click: wParam the control id, lParam 0.
inline constexpr UINT WM_PIECEDBLCLK = WM_USER + 101;

class CPieceButton : public CButton {
public:
    CPieceButton();
    ~CPieceButton() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Draws the inverted frame at m_rectFrame over the board view; a second call
    // at the same place erases it.
    void DrawDragFrame();

    int m_bPressed;            // the left button went down on this button
    HCURSOR m_hOldCursor;      // the cursor the drag cursor replaced
    CRect m_rectFrame;         // the drag frame, screen coordinates
    CPoint m_ptLast;           // mouse at the previous drag step (client coordinates)
    CPoint m_ptCurrent;        // mouse at the current drag step
    CPoint m_ptStart;          // mouse where the left button went down
    UINT m_nBitmapID;          // the label bitmap, set by the board view
    int m_bKeyFocus;           // chosen by the keys: drawn with a focus outline

    // A drag is in progress on one of the buttons.
    static int s_bDragging;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
