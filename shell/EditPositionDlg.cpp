/*
 * Runs the position editor's dialog around m_editor, which holds the placement being edited.
 * m_position seeds the board when the dialog opens and is written again only in OnOK, so leaving
 * by Cancel keeps the value it came with. The board's PEN_CHANGE notice leads to OnEditorChange,
 * which derives both text lines and the state of three buttons afresh from the editor.
 */
#include "shell/EditPositionDlg.h"

#include "framework/Translation.h"
#include "model/PositionCode.h"
#include "model/Solver.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "shell/TemplateFrame.h"

IMPLEMENT_DYNAMIC(CEditPositionDlg, CDialog)

BEGIN_MESSAGE_MAP(CEditPositionDlg, CDialog)
    afx::OnNotify<PEN_CHANGE, IDC_EDITOR_BOARD, &CEditPositionDlg::OnEditorChange>(),
    afx::OnCommand<IDC_EDITOR_UNDO, &CEditPositionDlg::OnUndo>(),
    afx::OnCommand<IDC_EDITOR_REDO, &CEditPositionDlg::OnRedo>(),
    afx::OnCommand<IDC_EDITOR_CLEAR, &CEditPositionDlg::OnClear>(),
    afx::OnCommand<IDC_EDITOR_START, &CEditPositionDlg::OnStart>(),
END_MESSAGE_MAP()

CEditPositionDlg::CEditPositionDlg(const CPosition& pos, const CPosition& start)
    : CDialog(IDD_EDIT_POSITION), m_position(pos), m_start(start) {}

CEditPositionDlg::~CEditPositionDlg() = default;

BOOL CEditPositionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_editor.Create(TemplateFrameInside(*this, IDC_EDITOR_BOARD), this, IDC_EDITOR_BOARD);
    m_editor.SetPlacement(CPlacement::FromPosition(m_position), FALSE);
    CenterWindow();
    m_editor.SetFocus();
    return FALSE;  // the focus is on the board, for the keys
}

CString CEditPositionDlg::GetDistanceText() const {
    CString str;
    const CPlacement& placement = m_editor.GetPlacement();
    CPosition pos;
    // The conversion succeeds only with every piece placed, so the solver is not asked about a
    // half-filled board.
    if (placement.ToPosition(pos)) {
        // The solver's table is built here the first time it is needed.
        const int nDistance = CSolver::Get().GetDistance(pos);
        // NO_WAY_OUT is a marker and not a number of steps, so it has to be caught before the
        // value reaches the format.
        if (nDistance == NO_WAY_OUT) {
            str.LoadString(IDS_NO_WAY_OUT);
        } else {
            CString strFormat;
            strFormat.LoadString(IDS_TO_WIN);
            str.Format(strFormat, nDistance);
        }
        return str;
    }
    const int nToPlace = placement.GetToPlace();
    CString strFormat;
    // The count is used twice: here it picks the singular or plural form, below it fills the %d.
    // One piece left gives "1 piece still to place", three give "3 pieces still to place".
    strFormat.LoadString(IDS_EDITOR_TO_PLACE, nToPlace);
    str.Format(strFormat, nToPlace);
    return str;
}

CString CEditPositionDlg::GetCodeText() const {
    CPosition pos;
    // An empty text clears the code line while the board is incomplete.
    if (!m_editor.GetPlacement().ToPosition(pos)) return CString();
    CString strFormat, str;
    strFormat.LoadString(IDS_EDITOR_CODE);
    str.Format(strFormat, AfxLeftToRight(PositionCode(pos).c_str()).c_str());
    return str;
}

void CEditPositionDlg::OnEditorChange() {
    SetDlgItemText(IDC_EDITOR_DISTANCE, GetDistanceText());
    SetDlgItemText(IDC_EDITOR_CODE, GetCodeText());
    // The same condition guards OnOK.
    if (CWnd* pOK = GetDlgItem(IDOK)) pOK->EnableWindow(m_editor.GetPlacement().GetToPlace() == 0);
    if (CWnd* pUndo = GetDlgItem(IDC_EDITOR_UNDO)) pUndo->EnableWindow(m_editor.CanUndo());
    if (CWnd* pRedo = GetDlgItem(IDC_EDITOR_REDO)) pRedo->EnableWindow(m_editor.CanRedo());
}

void CEditPositionDlg::OnUndo() { m_editor.Undo(); }
void CEditPositionDlg::OnRedo() { m_editor.Redo(); }
void CEditPositionDlg::OnClear() { m_editor.SetPlacement(CPlacement(), TRUE); }
void CEditPositionDlg::OnStart() { m_editor.SetPlacement(CPlacement::FromPosition(m_start), TRUE); }

BOOL CEditPositionDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN) return CDialog::PreTranslateMessage(pMsg);
    // A key that is down sets the top bit of the state, which makes the returned value negative.
    const BOOL bCtrl = GetKeyState(VK_CONTROL) < 0, bAlt = GetKeyState(VK_MENU) < 0;
    if ((bCtrl && pMsg->wParam == 'Z') || (bAlt && pMsg->wParam == VK_BACK)) {
        m_editor.Undo();
        // TRUE marks the key as handled, so it goes no further.
        return TRUE;
    }
    if (bCtrl && pMsg->wParam == 'A') {
        m_editor.Redo();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CEditPositionDlg::OnOK() {
    CPosition pos;
    // This call also fills pos, so it is needed even though the OK button is disabled until the
    // tray is empty.
    if (!m_editor.GetPlacement().ToPosition(pos)) return;  // pieces still in the tray
    m_position = pos;
    CDialog::OnOK();
}
