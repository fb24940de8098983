// Play > Edit Position...: the board and the tray of the position editor
// (board/PositionEditor.h), starting from the position in play, with the
// exact distance and the code of the position as it stands, its own Undo and
// Redo (Ctrl+Z, Ctrl+A, Alt+Backspace, as in the game), Clear and Start. OK,
// enabled once all ten pieces are on the board, hands the position to the
// caller; Cancel or Escape leaves everything as it was.
#pragma once

#include "board/PositionEditor.h"
#include "framework/Dialog.h"
#include "model/Position.h"

class CEditPositionDlg : public CDialog {
    DECLARE_DYNAMIC(CEditPositionDlg)
public:
    // pos: where the board starts; start: what Start sets (New Game's).
    CEditPositionDlg(const CPosition& pos, const CPosition& start);
    ~CEditPositionDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // After IDOK: the position set up.
    CPosition m_position;

    CPositionEditor& GetEditor() { return m_editor; }
    // What the dialog shows under the board: "To win: N", "No way out" or
    // the pieces still to place, and the code line.
    CString GetDistanceText() const;
    CString GetCodeText() const;

protected:
    void OnEditorChange();
    void OnUndo();
    void OnRedo();
    void OnClear();
    void OnStart();

    CPositionEditor m_editor;
    CPosition m_start;

    DECLARE_MESSAGE_MAP()
};
