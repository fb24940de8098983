#include "board/PieceButton.h"

#include "board/MoveRules.h"
#include "board/PieceLook.h"
#include "framework/DC.h"
#include "framework/Gdi.h"
#include "framework/WinApp.h"
#include "res/WindowIds.h"

int CPieceButton::s_bDragging = 0;

namespace {
constexpr int LABEL_SIZE = 48;  // label bitmaps are 48 x 48 pixels, drawn unscaled
}

BEGIN_MESSAGE_MAP(CPieceButton, CButton)
    afx::OnLButtonDown<&CPieceButton::OnLButtonDown>(),
    afx::OnMouseMove<&CPieceButton::OnMouseMove>(),
    afx::OnLButtonUp<&CPieceButton::OnLButtonUp>(),
    afx::OnLButtonDblClk<&CPieceButton::OnLButtonDblClk>(),
END_MESSAGE_MAP()

CPieceButton::CPieceButton()
    : m_bPressed(0), m_hOldCursor(nullptr), m_nBitmapID(0), m_bKeyFocus(0) {}

CPieceButton::~CPieceButton() = default;

void CPieceButton::OnLButtonDown(UINT, CPoint point) {
    m_bPressed = 1;
    s_bDragging = 0;
    m_ptLast = m_ptCurrent = m_ptStart = point;
    // The push button takes the focus, captures the mouse and is pressed; its
    // pressed look is never drawn (see DrawItem).
    Default();
}

void CPieceButton::OnMouseMove(UINT, CPoint point) {
    // Mouse moves never reach the button's own processing.
    if (!m_bPressed) return;
    if (!s_bDragging) {
        s_bDragging = 1;
        SetCapture();
        m_hOldCursor = SetCursor(AfxGetApp()->LoadCursor(IDC_HAND));
        m_ptCurrent = point;
        GetWindowRect(&m_rectFrame);
        m_rectFrame.OffsetRect(m_ptCurrent - m_ptLast);
        DrawDragFrame();
        m_ptLast = m_ptCurrent;
        return;
    }
    DrawDragFrame();  // erases the frame at its old place
    m_ptCurrent = point;
    m_rectFrame.OffsetRect(m_ptCurrent - m_ptLast);
    DrawDragFrame();
    m_ptLast = m_ptCurrent;
}

void CPieceButton::OnLButtonUp(UINT, CPoint point) {
    if (m_bPressed) {
        m_bPressed = 0;
        if (s_bDragging) {
            ReleaseCapture();
            SetCursor(m_hOldCursor);
            DrawDragFrame();
            const LPARAM lVector = PackDragVector(point.x - m_ptStart.x, point.y - m_ptStart.y);
            // The view's moves, this button's included, are done when this returns.
            GetParent()->SendMessage(WM_PIECEDRAGGED, static_cast<WPARAM>(GetDlgCtrlID()), lVector);
            s_bDragging = 0;
        }
    }
    Default();
}

void CPieceButton::OnLButtonDblClk(UINT, CPoint) {
    GetParent()->SendMessage(WM_PIECEDBLCLK, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}

void CPieceButton::DrawDragFrame() {
    CWnd* pParent = GetParent();
    CClientDC dc(pParent);
    const int nSaved = dc.SaveDC();

    // Screen to the board view's client area, inside its one-pixel border.
    CRect rect = m_rectFrame;
    pParent->ScreenToClient(&rect);

    // A hollow outline that inverts what is under it, the other buttons included.
    dc.SetROP2(R2_NOT);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(rect);

    dc.RestoreDC(nSaved);
}

void CPieceButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // No pressed or focused look, and no repaint of any piece during a drag.
    if (lpDrawItemStruct->itemAction & (ODA_SELECT | ODA_FOCUS)) return;
    if ((lpDrawItemStruct->itemAction & ODA_DRAWENTIRE) && s_bDragging) return;

    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect& rc = lpDrawItemStruct->rcItem;
    const int l = rc.left;
    const int t = rc.top;
    const int r = rc.right;
    const int b = rc.bottom;

    // The face; the edges below cover its outline.
    const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
    CBrush brushFace(crFace);
    CBrush* pOldBrush = pDC->SelectObject(&brushFace);
    pDC->Rectangle(l, t, r, b);

    // A raised block: dark outer and black inner edge at the right and bottom,
    // light grey outer and white inner edge at the left and top (on a dark
    // face, the same relative to it).
    const CPieceEdgeColors edges = PieceEdgeColors(crFace);
    CPen penShadow(PS_SOLID, 1, edges.crOuterShadow);
    CPen penDark(PS_SOLID, 1, edges.crInnerShadow);
    CPen penLight(PS_SOLID, 1, edges.crOuterLight);
    CPen penHighlight(PS_SOLID, 1, edges.crInnerLight);
    const CPoint ptShadow[] = {{r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
    const CPoint ptDark[] = {{r - 2, t + 1}, {r - 2, b - 2}, {l + 1, b - 2}};
    const CPoint ptLight[] = {{l, b - 1}, {l, t}, {r - 1, t}};
    const CPoint ptHighlight[] = {{l + 1, b - 2}, {l + 1, t + 1}, {r - 2, t + 1}};
    CPen* pOldPen = pDC->SelectObject(&penShadow);
    pDC->Polyline(ptShadow, 3);
    pDC->SelectObject(&penDark);
    pDC->Polyline(ptDark, 3);
    pDC->SelectObject(&penLight);
    pDC->Polyline(ptLight, 3);
    pDC->SelectObject(&penHighlight);
    pDC->Polyline(ptHighlight, 3);

    // The label, centred and unscaled; on a button under 48 pixels the offset
    // is negative and the picture is clipped on both sides.
    CBitmap bmpLabel;
    bmpLabel.LoadBitmap(m_nBitmapID);
    CDC dcMem;
    dcMem.CreateCompatibleDC(pDC);
    dcMem.SelectObject(&bmpLabel);
    pDC->BitBlt((r - l - LABEL_SIZE) / 2, (b - t - LABEL_SIZE) / 2, LABEL_SIZE, LABEL_SIZE, &dcMem, 0, 0, SRCCOPY);

    // The piece the keys chose: a two-pixel outline inside the raised edges.
    CPen penFocus(PS_SOLID, 1, RGB(0, 0, 128));
    if (m_bKeyFocus) {
        pDC->SelectObject(&penFocus);
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(l + 4, t + 4, r - 4, b - 4);
        pDC->Rectangle(l + 5, t + 5, r - 5, b - 5);
    }

    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    dcMem.DeleteDC();
    bmpLabel.DeleteObject();
    penShadow.DeleteObject();
    penDark.DeleteObject();
    penLight.DeleteObject();
    penHighlight.DeleteObject();
    penFocus.DeleteObject();
    brushFace.DeleteObject();
}
