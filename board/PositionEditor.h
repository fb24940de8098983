// The position editor's drawing: the board and the tray (board/EditorRules.h),
// the pieces set up on them, and the input that changes them. A drag takes a
// piece from the board or the tray to free cells of the board, or off the
// board into the tray. With the keyboard focus, Tab and Shift+Tab choose a
// piece (the board's in board order, then the tray's kinds), the arrows move
// a chosen piece on the board to the next place that is free for it, and
// Return or Space takes it off the board, or puts a piece of the chosen kind
// from the tray on the first free place. Every change goes into the
// editor's own undo history and is told to the parent as a WM_COMMAND with
// PEN_CHANGE in the high word of wParam.
#pragma once

#include "board/EditorRules.h"
#include "framework/Wnd.h"
#include "model/PlacementHistory.h"

inline constexpr UINT PEN_CHANGE = 0x0301;

class CPositionEditor : public CWnd {
    DECLARE_DYNAMIC(CPositionEditor)
public:
    using CWnd::Create;  // the general form stays callable
    CPositionEditor();
    ~CPositionEditor() override;

    // A child window filling rect of pParentWnd, a tab stop.
    BOOL Create(const CRect& rect, CWnd* pParentWnd, UINT nID);

    const CPlacement& GetPlacement() const { return m_placement; }
    // Replaces what the board and the tray hold: as the first state (bRecord
    // FALSE: the history starts here) or as a change that Undo takes back.
    void SetPlacement(const CPlacement& placement, BOOL bRecord);
    BOOL Undo();
    BOOL Redo();
    BOOL CanUndo() const { return m_history.CanUndo(); }
    BOOL CanRedo() const { return m_history.CanRedo(); }

    const CEditorChoice& GetChoice() const { return m_choice; }
    CEditorGeometry GetGeometry() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnSetFocus();
    void OnKillFocus();

    BOOL OnEditorKey(UINT nVirtKey);
    // A change made: kept in the history, drawn, told to the parent.
    void Changed();
    void Notify();
    void EndDrag();

    CPlacement m_placement;
    CPlacementHistory m_history;
    CEditorChoice m_choice;
    BOOL m_bFocus = FALSE;

    // A drag in progress: the piece on the board (index) or the tray's kind,
    // where in the piece the mouse took it, and where the piece is now.
    BOOL m_bDragging = FALSE;
    int m_nDragPiece = -1;
    int m_nDragKind = -1;
    CPoint m_ptGrab;
    CPoint m_ptDrag;

    DECLARE_MESSAGE_MAP()
};
