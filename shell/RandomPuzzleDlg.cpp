/*
 * Fills a list with the least-step figures found through the solver and hands back the one picked.
 * OnInitDialog loads m_figures and inserts the rows in the same order, so a row number doubles as
 * an index into it. The presets move the highlight through Highlight, while OnOK turns the
 * highlighted row into m_nChosen; a double click or Return in the list goes there too.
 * s_nLastChosen carries the choice to the next opening.
 */
#include "shell/RandomPuzzleDlg.h"

#include "framework/ListCtrl.h"
#include "model/RandomPuzzle.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CRandomPuzzleDlg, CDialog)

BEGIN_MESSAGE_MAP(CRandomPuzzleDlg, CDialog)
    afx::OnCommand<IDC_RANDOM_EASY, &CRandomPuzzleDlg::OnEasy>(),
    afx::OnCommand<IDC_RANDOM_MEDIUM, &CRandomPuzzleDlg::OnMedium>(),
    afx::OnCommand<IDC_RANDOM_HARD, &CRandomPuzzleDlg::OnHard>(),
    afx::OnCommand<IDC_RANDOM_HARDEST, &CRandomPuzzleDlg::OnHardest>(),
    afx::OnNotify<NM_DBLCLK, IDC_RANDOM_LIST, &CRandomPuzzleDlg::OnChooseRow>(),
    afx::OnNotify<NM_RETURN, IDC_RANDOM_LIST, &CRandomPuzzleDlg::OnChooseRow>(),
END_MESSAGE_MAP()

int CRandomPuzzleDlg::s_nLastChosen = CRandomPuzzleDlg::kMedium;

namespace {

enum Column { COLUMN_LEAST, COLUMN_POSITIONS };

}  // namespace

CRandomPuzzleDlg::CRandomPuzzleDlg() : CDialog(IDD_RANDOM_PUZZLE) {}
CRandomPuzzleDlg::~CRandomPuzzleDlg() = default;

// Null when the template lacks the item or holds another kind of window, so callers test the
// result.
CListCtrl* CRandomPuzzleDlg::GetList() const {
    CWnd* pList = GetDlgItem(IDC_RANDOM_LIST);
    return pList != nullptr && pList->IsKindOf(RUNTIME_CLASS(CListCtrl)) ? static_cast<CListCtrl*>(pList) : nullptr;
}

int CRandomPuzzleDlg::GetHighlighted() const {
    CListCtrl* pList = GetList();
    return pList != nullptr ? pList->GetNextItem(-1, LVNI_SELECTED) : -1;
}

BOOL CRandomPuzzleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CListCtrl* pList = GetList();
    if (pList == nullptr) return TRUE;

    // The solver's table is built here, when the player first asks.
    const CSolver& solver = CSolver::Get();
    m_figures = RandomPuzzleFigures(solver);
    pList->InsertColumn(COLUMN_LEAST, AfxLoadText(IDS_RANDOM_COLUMN_LEAST), LVCFMT_RIGHT);
    pList->InsertColumn(COLUMN_POSITIONS, AfxLoadText(IDS_RANDOM_COLUMN_POSITIONS), LVCFMT_RIGHT);
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        CString strFigure, strCount;
        strFigure.Format("%d", m_figures[i]);
        strCount.Format("%d", CountRandomPuzzles(solver, m_figures[i]));
        const int nRow = pList->InsertItem(int(i), strFigure);
        pList->SetItemText(nRow, COLUMN_POSITIONS, strCount);
    }
    pList->SetColumnWidth(COLUMN_LEAST, LVSCW_AUTOSIZE_USEHEADER);
    pList->SetColumnWidth(COLUMN_POSITIONS, LVSCW_AUTOSIZE_USEHEADER);

    // Needs m_figures and the rows in place; on the first opening the figure asked for is kMedium,
    // 50.
    Highlight(s_nLastChosen);
    CenterWindow();
    pList->SetFocus();
    return FALSE;  // the focus is on the list, for the arrow keys
}

void CRandomPuzzleDlg::Highlight(int nFigure) {
    CListCtrl* pList = GetList();
    if (pList == nullptr || m_figures.empty()) return;
    // The nearest figure a puzzle has; of two as near, the easier.
    std::size_t nBest = 0;
    // The strict comparison keeps the earlier row on a tie: with figures 48 and 52 and 50 asked
    // for, both are 2 away and 48 stays.
    for (std::size_t i = 1; i < m_figures.size(); ++i) {
        if (std::abs(m_figures[i] - nFigure) < std::abs(m_figures[nBest] - nFigure)) nBest = i;
    }
    pList->SetItemState(int(nBest), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    pList->EnsureVisible(int(nBest), FALSE);
    pList->SetFocus();  // the arrows go on from there
}

void CRandomPuzzleDlg::OnHardest() {
    if (!m_figures.empty()) Highlight(m_figures.back());
}

void CRandomPuzzleDlg::OnOK() {
    const int nRow = GetHighlighted();
    // Returning without CDialog::OnOK keeps the dialog open when no row is highlighted.
    if (nRow < 0 || std::size_t(nRow) >= m_figures.size()) return;  // nothing to play
    // The remembered figure changes here and not in Highlight, so trying a preset and then
    // cancelling leaves it as it was.
    m_nChosen = s_nLastChosen = m_figures[std::size_t(nRow)];
    CDialog::OnOK();
}
