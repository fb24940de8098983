/*
 * Shows the puzzles in a list with their least steps and the player's best, draws the highlighted
 * one and leaves the chosen one in m_pChosen. m_rows holds pointers in the order shown, and list
 * row i is made from m_rows[i], so a row number is all that links the list to a puzzle. Sorting
 * one without the other would preview and start the wrong puzzle.
 */
#include "shell/PuzzlesDlg.h"

#include "framework/ListCtrl.h"
#include "framework/Translation.h"
#include "game/PuzzleRecord.h"
#include "model/Puzzles.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "shell/TemplateFrame.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPuzzlesDlg, CDialog)

BEGIN_MESSAGE_MAP(CPuzzlesDlg, CDialog)
    afx::OnNotify<LVN_ITEMCHANGED, IDC_PUZZLE_LIST, &CPuzzlesDlg::OnSelectionChanged>(),
    afx::OnNotify<NM_DBLCLK, IDC_PUZZLE_LIST, &CPuzzlesDlg::OnChooseRow>(),
    afx::OnNotify<NM_RETURN, IDC_PUZZLE_LIST, &CPuzzlesDlg::OnChooseRow>(),
END_MESSAGE_MAP()

namespace {

// The values serve as column indexes from 0, so the columns are inserted in this order.
enum Column { COLUMN_NAME, COLUMN_LEAST, COLUMN_BEST };

// "85 steps in 00:03:10", "83 steps in 00:02:10, perfect", or blank.
CString BestText(const CPuzzle& puzzle) {
    CBestScore score;
    if (!ReadBestScore(puzzle, score)) return CString();
    CString strTime;
    strTime.Format("%02u:%02u:%02u", unsigned(score.wHours), unsigned(score.wMinutes), unsigned(score.wSeconds));
    CString strText;
    const UINT nFormat = IsPerfectScore(puzzle, score) ? IDS_PUZZLES_BEST_PERFECT : IDS_PUZZLES_BEST;
    // The steps go in twice, first to pick singular or plural, then to fill the %d.
    strText.Format(AfxLoadText(nFormat, score.nSteps), score.nSteps, strTime.GetString());
    return strText;
}

}  // namespace

CPuzzlesDlg::CPuzzlesDlg() : CDialog(IDD_PUZZLES) {}
CPuzzlesDlg::~CPuzzlesDlg() = default;

CListCtrl* CPuzzlesDlg::GetList() const {
    CWnd* pList = GetDlgItem(IDC_PUZZLE_LIST);
    // The class is checked before the cast; a missing control or one of another class gives null,
    // which the callers test for.
    return pList != nullptr && pList->IsKindOf(RUNTIME_CLASS(CListCtrl)) ? static_cast<CListCtrl*>(pList) : nullptr;
}

int CPuzzlesDlg::GetHighlighted() const {
    CListCtrl* pList = GetList();
    // The search starts before the first row; -1 means that nothing is selected or there is no
    // list.
    return pList != nullptr ? pList->GetNextItem(-1, LVNI_SELECTED) : -1;
}

BOOL CPuzzlesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CListCtrl* pList = GetList();
    if (pList == nullptr) return TRUE;

    // The collection and the starting position, the easiest first.
    m_rows.clear();
    // The loop variable must stay a reference, since its address is kept; a copy would leave
    // dangling pointers in m_rows.
    for (const CPuzzle& puzzle : PuzzleCollection()) m_rows.push_back(&puzzle);
    m_rows.push_back(&StartingPuzzle());
    // Being stable, the sort keeps puzzles with equal least steps in collection order, with the
    // starting position, added last, after its equals.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const CPuzzle* a, const CPuzzle* b) { return a->nLeastSteps < b->nLeastSteps; });

    pList->InsertColumn(COLUMN_NAME, AfxLoadText(IDS_PUZZLES_COLUMN_NAME));
    pList->InsertColumn(COLUMN_LEAST, AfxLoadText(IDS_PUZZLES_COLUMN_LEAST), LVCFMT_RIGHT);
    pList->InsertColumn(COLUMN_BEST, AfxLoadText(IDS_PUZZLES_COLUMN_BEST));
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const CPuzzle& puzzle = *m_rows[i];
        // The starting position is recognised by its address, not by its contents.
        const int nRow = pList->InsertItem(int(i), &puzzle == &StartingPuzzle() ? AfxLoadText(IDS_PUZZLES_NEW_GAME)
                                                                               : CString(AfxTr(puzzle.pszName)));
        CString strLeast;
        strLeast.Format("%d", puzzle.nLeastSteps);
        pList->SetItemText(nRow, COLUMN_LEAST, strLeast);
        pList->SetItemText(nRow, COLUMN_BEST, BestText(puzzle));
    }
    pList->SetColumnWidth(COLUMN_NAME, LVSCW_AUTOSIZE_USEHEADER);
    pList->SetColumnWidth(COLUMN_LEAST, LVSCW_AUTOSIZE_USEHEADER);
    // The bests take the room left, or as much as the longest needs, the list
    // then scrolling sideways.
    pList->SetColumnWidth(COLUMN_BEST, LVSCW_AUTOSIZE_USEHEADER);

    // The preview has to exist before a row is selected below, because the selection handler draws
    // into it.
    m_preview.Create(TemplateFrameInside(*this, IDC_PUZZLE_PREVIEW), this, IDC_STATIC);

    // The puzzle after the last one won (or the last one started), else the
    // first without a best.
    const CPuzzle* pOffer = ReadNextPuzzle();
    if (pOffer == nullptr) {
        for (const CPuzzle* pPuzzle : m_rows) {
            CBestScore score;
            if (!ReadBestScore(*pPuzzle, score)) {
                pOffer = pPuzzle;
                break;
            }
        }
    }
    const auto found = std::find(m_rows.begin(), m_rows.end(), pOffer);
    // If every puzzle has a best and there is no next one, pOffer is still null, the search finds
    // nothing and row 0 is taken.
    const int nRow = found != m_rows.end() ? int(found - m_rows.begin()) : 0;
    pList->SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    pList->EnsureVisible(nRow, FALSE);
    // Called directly, so the first drawing does not depend on a notice from the list.
    OnSelectionChanged();

    CenterWindow();
    pList->SetFocus();
    return FALSE;  // the focus is on the list, for the arrow keys
}

void CPuzzlesDlg::OnSelectionChanged() {
    const int nRow = GetHighlighted();
    // With no row highlighted the preview keeps its last drawing.
    if (nRow < 0 || std::size_t(nRow) >= m_rows.size()) return;
    CPosition pos;
    if (CPosition::FromRows(m_rows[std::size_t(nRow)]->pszRows, pos)) m_preview.SetPosition(pos);
}

// Double-click and Return go through OnOK and so meet the same check as the button.
void CPuzzlesDlg::OnChooseRow() { OnOK(); }

void CPuzzlesDlg::OnOK() {
    const int nRow = GetHighlighted();
    // Returning without the base call keeps the dialog open and m_pChosen untouched.
    if (nRow < 0 || std::size_t(nRow) >= m_rows.size()) return;  // nothing to play
    m_pChosen = m_rows[std::size_t(nRow)];
    CDialog::OnOK();
}
