/*
 * Edits one placement by mouse and keys and draws it together with the tray. An edit first alters
 * m_placement and then goes through Changed, which records, repaints and notifies; SetPlacement,
 * Undo and Redo deal with the history themselves and then notify too. A drag leaves m_placement
 * alone until the button comes up: until then only the drag members change, and painting leaves
 * the held piece out of its old place and draws it at m_ptDrag. The keys work on m_choice instead,
 * which is cleared when a drag starts or the placement is replaced.
 */
#include "board/PositionEditor.h"

#include "board/KeyboardRules.h"
#include "board/PositionDrawing.h"
#include "framework/DC.h"
#include "framework/Gdi.h"

IMPLEMENT_DYNAMIC(CPositionEditor, CWnd)

BEGIN_MESSAGE_MAP(CPositionEditor, CWnd)
    afx::OnPaint<&CPositionEditor::OnPaint>(),
    afx::OnLButtonDown<&CPositionEditor::OnLButtonDown>(),
    // Two drags in quick succession from one tray slot: the second press
    // comes as a double click and starts its drag all the same.
    afx::OnLButtonDblClk<&CPositionEditor::OnLButtonDown>(),
    afx::OnMouseMove<&CPositionEditor::OnMouseMove>(),
    afx::OnLButtonUp<&CPositionEditor::OnLButtonUp>(),
    afx::OnSetFocus<&CPositionEditor::OnSetFocus>(),
    afx::OnKillFocus<&CPositionEditor::OnKillFocus>(),
END_MESSAGE_MAP()

CPositionEditor::CPositionEditor() = default;
CPositionEditor::~CPositionEditor() = default;

BOOL CPositionEditor::Create(const CRect& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pParentWnd, nID);
}

// Worked out afresh from the client size on each call, so painting, hit testing and dropping agree
// on where the cells lie.
CEditorGeometry CPositionEditor::GetGeometry() const {
    CRect rcClient;
    GetClientRect(&rcClient);
    return EditorGeometry(rcClient.Width(), rcClient.Height());
}

void CPositionEditor::SetPlacement(const CPlacement& placement, BOOL bRecord) {
    // The drag has to end first: m_nDragPiece is an index into the piece list that the next line
    // replaces.
    EndDrag();
    m_placement = placement;
    if (bRecord) m_history.Record(m_placement);
    else m_history.Reset(m_placement);
    m_choice = CEditorChoice();
    Invalidate();
    Notify();
}

BOOL CPositionEditor::Undo() {
    EndDrag();
    // With nothing to undo the choice stays and the parent hears nothing, though a drag in
    // progress has still been ended.
    if (!m_history.Undo(m_placement)) return FALSE;
    m_choice = CEditorChoice();
    Invalidate();
    Notify();
    return TRUE;
}

BOOL CPositionEditor::Redo() {
    EndDrag();
    if (!m_history.Redo(m_placement)) return FALSE;
    m_choice = CEditorChoice();
    Invalidate();
    Notify();
    return TRUE;
}

void CPositionEditor::Changed() {
    // Recorded before Notify, because the parent's handler runs inside that call and may ask
    // CanUndo or CanRedo.
    m_history.Record(m_placement);
    Invalidate();
    Notify();
}

void CPositionEditor::Notify() {
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, WPARAM(MAKELONG(WORD(GetDlgCtrlID()), WORD(PEN_CHANGE))),
                             reinterpret_cast<LPARAM>(m_hWnd));
}

void CPositionEditor::OnPaint() {
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    const CPositionColours colours = PositionColours();
    const CEditorGeometry g = GetGeometry();
    dc.FillSolidRect(rcClient, colours.crBackground);

    DrawBoardFrame(dc, EditorBoardRect(g), g.nCell, colours);
    // The tray: a sunken field of the face's shadow with its slots.
    const CRect rcTray = EditorTrayRect(g);
    dc.FillSolidRect(CRect(rcTray.left - 1, rcTray.top - 1, rcTray.right + 1, rcTray.bottom + 1), colours.crEdge);
    dc.FillSolidRect(rcTray, colours.crBackground);

    const std::vector<CPlacedPiece>& pieces = m_placement.GetPieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (m_bDragging && int(i) == m_nDragPiece) continue;
        DrawPieceBlock(dc, EditorPieceRect(g, pieces[i].nKind, pieces[i].nX, pieces[i].nY),
                       pieces[i].nKind == KIND_BIG, colours);
    }
    for (int nKind = 0; nKind < PIECE_KINDS; ++nKind) {
        int nShown = m_placement.GetInTray(nKind);
        // The placement still counts the held piece, so with three of a kind in the tray only
        // slots 0 and 1 are drawn while one is dragged.
        if (m_bDragging && m_nDragKind == nKind) --nShown;  // the one in the hand
        for (int nSlot = 0; nSlot < nShown; ++nSlot)
            DrawPieceBlock(dc, TraySlotRect(g, nKind, nSlot), nKind == KIND_BIG, colours);
    }

    // The piece the keys chose: a two-pixel outline inside it.
    if (m_bFocus && !m_choice.IsNone() && !m_bDragging) {
        CRect rc;
        if (m_choice.nTrayKind >= 0) {
            // A tray choice names a kind and not a single piece, so the outline goes on the kind's
            // first slot.
            rc = TraySlotRect(g, m_choice.nTrayKind, 0);
        } else {
            const int nPiece = m_placement.PieceAt(m_choice.nX, m_choice.nY);
            // The outline is placed from the chosen cell itself, so the choice must hold the
            // piece's own position and not just some cell it covers.
            if (nPiece >= 0) rc = EditorPieceRect(g, pieces[std::size_t(nPiece)].nKind, m_choice.nX, m_choice.nY);
        }
        if (!rc.IsRectEmpty()) {
            CPen pen(PS_SOLID, 1, colours.crBoard);
            CPen* pOldPen = dc.SelectObject(&pen);
            dc.SelectStockObject(NULL_BRUSH);
            dc.Rectangle(rc.left + 4, rc.top + 4, rc.right - 4, rc.bottom - 4);
            dc.Rectangle(rc.left + 5, rc.top + 5, rc.right - 5, rc.bottom - 5);
            // The old pen goes back before the local one is destroyed, since GDI does not delete a
            // pen that is still selected.
            dc.SelectObject(pOldPen);
        }
    }

    // The piece in the hand, above everything.
    if (m_bDragging) {
        const int nKind = m_nDragPiece >= 0 ? pieces[std::size_t(m_nDragPiece)].nKind : m_nDragKind;
        const CKindShape& shape = ShapeOfKind(nKind);
        DrawPieceBlock(dc,
                       CRect(m_ptDrag.x, m_ptDrag.y, m_ptDrag.x + shape.nWidth * g.nCell,
                             m_ptDrag.y + shape.nHeight * g.nCell),
                       nKind == KIND_BIG, colours);
    }
}

void CPositionEditor::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    const CEditorHit hit = EditorHitTest(GetGeometry(), m_placement, point);
    if (hit.nPiece < 0 && hit.nTrayKind < 0) return;
    m_bDragging = TRUE;
    m_nDragPiece = hit.nPiece;
    m_nDragKind = hit.nTrayKind;
    // The offset keeps the piece from jumping under the mouse: taken at x 112 with its left edge
    // at 100, the offset is 12, and a mouse at 150 puts the left edge at 138.
    m_ptGrab = CPoint(point.x - hit.rcPiece.left, point.y - hit.rcPiece.top);
    m_ptDrag = CPoint(hit.rcPiece.left, hit.rcPiece.top);
    m_choice = CEditorChoice();
    // With the capture the moves and the release arrive even when the mouse leaves the window;
    // without it a drag could be left hanging.
    SetCapture();
}

void CPositionEditor::OnMouseMove(UINT, CPoint point) {
    if (!m_bDragging) return;
    const CPoint ptDrag(point.x - m_ptGrab.x, point.y - m_ptGrab.y);
    // Windows can send a mouse move without any movement; this spares the repaint.
    if (ptDrag == m_ptDrag) return;
    m_ptDrag = ptDrag;
    Invalidate();
}

void CPositionEditor::OnLButtonUp(UINT, CPoint point) {
    if (!m_bDragging) return;
    // Piece and kind are copied out here because EndDrag resets both members to -1.
    const int nPiece = m_nDragPiece;
    const int nKind = nPiece >= 0 ? m_placement.GetPieces()[std::size_t(nPiece)].nKind : m_nDragKind;
    const CPoint ptDrop(point.x - m_ptGrab.x, point.y - m_ptGrab.y);
    EndDrag();
    int x = 0, y = 0;
    BOOL bChanged = FALSE;
    // Three outcomes: over a board cell the piece is moved or placed, elsewhere a board piece is
    // taken off, and a tray piece let go elsewhere needs nothing, as it never left the tray's
    // count.
    if (EditorDropCell(GetGeometry(), nKind, ptDrop, x, y)) {
        // Onto cells that are not free the piece goes back where it came from.
        bChanged = nPiece >= 0 ? m_placement.MoveTo(nPiece, x, y) >= 0 : m_placement.Place(nKind, x, y) >= 0;
    } else if (nPiece >= 0) {
        bChanged = m_placement.TakeOff(nPiece);
    }
    if (bChanged) Changed();
}

void CPositionEditor::EndDrag() {
    if (!m_bDragging) return;
    m_bDragging = FALSE;
    m_nDragPiece = m_nDragKind = -1;
    // Another window may have taken the capture meanwhile, and it must not be released on that
    // window's behalf.
    if (GetCapture() == this) ReleaseCapture();
    Invalidate();
}

void CPositionEditor::OnSetFocus() {
    m_bFocus = TRUE;
    Invalidate();
}

void CPositionEditor::OnKillFocus() {
    m_bFocus = FALSE;
    Invalidate();
}

BOOL CPositionEditor::PreTranslateMessage(MSG* pMsg) {
    // TRUE from here swallows the key; FALSE passes it on, so that the dialog can use it for
    // moving the focus or for its default button.
    if (pMsg->message != WM_KEYDOWN || pMsg->hwnd != m_hWnd) return FALSE;
    // Keys with Ctrl or Alt belong to the dialog (Undo, Redo, the buttons).
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return FALSE;
    return OnEditorKey(UINT(pMsg->wParam));
}

BOOL CPositionEditor::OnEditorKey(UINT nVirtKey) {
    // During a drag the editor's own keys are swallowed without effect, so that no key can change
    // the pieces while m_nDragPiece points into them.
    if (m_bDragging) return nVirtKey == VK_TAB || nVirtKey == VK_RETURN || nVirtKey == VK_SPACE ||
                            DirectionOfArrowKey(nVirtKey) != 0;
    if (nVirtKey == VK_TAB) {
        m_choice = NextEditorChoice(m_placement, m_choice, GetKeyState(VK_SHIFT) < 0);
        Invalidate();
        // Past the last piece (or before the first) Tab goes on to the dialog's buttons.
        return m_choice.IsNone() ? FALSE : TRUE;
    }
    if (nVirtKey == VK_RETURN || nVirtKey == VK_SPACE) {
        if (m_choice.nTrayKind >= 0) {
            int x = 0, y = 0;
            // With no room for the kind the key is still used up, so Return does not close the
            // dialog by surprise.
            if (!m_placement.FirstFreePlace(m_choice.nTrayKind, x, y)) return TRUE;
            const int nPiece = m_placement.Place(m_choice.nTrayKind, x, y);
            // The choice follows the piece onto the board, so pressing the key again takes it off.
            // It is set before Changed, so the parent already finds the new choice when it is
            // told.
            m_choice = BoardChoice(m_placement, nPiece);
            Changed();
        } else if (const int nPiece = m_placement.PieceAt(m_choice.nX, m_choice.nY); nPiece >= 0) {
            // The kind is read before TakeOff, after which nPiece need no longer mean this piece.
            const int nKind = m_placement.GetPieces()[std::size_t(nPiece)].nKind;
            m_placement.TakeOff(nPiece);
            m_choice = TrayChoice(nKind);
            Changed();
        }
        // With nothing chosen Return is the dialog's (OK).
        return m_choice.IsNone() ? FALSE : TRUE;
    }
    const int nDir = DirectionOfArrowKey(nVirtKey);
    if (nDir == 0) return FALSE;
    const int nPiece = m_choice.nTrayKind < 0 ? m_placement.PieceAt(m_choice.nX, m_choice.nY) : -1;
    int x = 0, y = 0;
    if (nPiece >= 0 && m_placement.NextPlaceInDirection(nPiece, nDir, x, y)) {
        // The choice is built from the index MoveTo returns, not from nPiece, so it does not rely
        // on the piece keeping its place in the list.
        m_choice = BoardChoice(m_placement, m_placement.MoveTo(nPiece, x, y));
        Changed();
    }
    // An arrow is used up even when nothing could move; otherwise the dialog might move the focus
    // with it.
    return TRUE;
}
