/*
 * Shows a game's line of play as a chart and lets the player leave with the position after one of
 * its steps. OnInitDialog creates the two drawings, gives the chart its figures and then fills in
 * the texts. From then on the chart holds both the figures and the chosen step, and ShowChosen
 * reads them back when a step is chosen. OnPlayFromHere fills m_position and m_nStep before it
 * ends the dialog with IDOK.
 */
#include "shell/ReviewDlg.h"

#include "model/Solver.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "shell/TemplateFrame.h"

IMPLEMENT_DYNAMIC(CReviewDlg, CDialog)

BEGIN_MESSAGE_MAP(CReviewDlg, CDialog)
    afx::OnNotify<RCN_CHOOSE, IDC_REVIEW_CHART, &CReviewDlg::OnChartChoose>(),
    afx::OnCommand<IDC_REVIEW_PLAY, &CReviewDlg::OnPlayFromHere>(),
END_MESSAGE_MAP()

namespace {

CString Formatted(UINT nID, int n) {
    CString strFormat, str;
    strFormat.LoadString(nID);
    str.Format(strFormat, n);
    return str;
}

}  // namespace

// m_line is a copy, so the dialog keeps its own line of play whatever happens to the caller's.
CReviewDlg::CReviewDlg(const CLineOfPlay& line) : CDialog(IDD_REVIEW_GAME), m_line(line) {}
CReviewDlg::~CReviewDlg() = default;

BOOL CReviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_chart.Create(TemplateFrameInside(*this, IDC_REVIEW_CHART), this, IDC_REVIEW_CHART);
    m_preview.Create(TemplateFrameInside(*this, IDC_REVIEW_PREVIEW), this, IDC_STATIC);
    const CReviewFigures figures = ReviewOf(m_line);
    m_chart.SetFigures(figures);
    // Must come before ShowChosen, which asks the chart for the step.
    m_chart.SetChosen(figures.nSteps);  // where the game stands
    SetDlgItemText(IDC_REVIEW_SUMMARY, GetSummaryText());
    ShowChosen();
    CenterWindow();
    m_chart.SetFocus();
    return FALSE;  // the focus is on the chart, for the arrows
}

CString CReviewDlg::GetSummaryText() const {
    const CReviewFigures& figures = m_chart.GetFigures();
    CString strFormat, str;
    if (figures.nLeast == NO_WAY_OUT) {
        strFormat.LoadString(IDS_REVIEW_SUMMARY_NO_WAY);
        str.Format(strFormat, figures.nSteps);
    } else {
        strFormat.LoadString(IDS_REVIEW_SUMMARY);
        str.Format(strFormat, figures.nSteps, figures.nLeast, int(figures.anAway.size()));
    }
    return str;
}

void CReviewDlg::ShowChosen() {
    const CReviewFigures& figures = m_chart.GetFigures();
    const int nStep = m_chart.GetChosen();
    CPosition pos;
    if (PositionAfterStep(m_line, nStep, pos)) m_preview.SetPosition(pos);
    CString strStep;
    if (nStep == 0) strStep.LoadString(IDS_REVIEW_START);
    else strStep = Formatted(IDS_REVIEW_AFTER_STEP, nStep);
    SetDlgItemText(IDC_REVIEW_STEP, strStep);

    // Tested ahead of the distance below, so the last step of a won game shows the won text
    // whatever its figure.
    const bool bWonHere = figures.bWon && nStep == figures.nSteps;
    // The cast turns a negative step into a huge number, so it too gives NO_WAY_OUT instead of
    // indexing the vector.
    const int nDistance = std::size_t(nStep) < figures.anDistance.size() ? figures.anDistance[std::size_t(nStep)] : NO_WAY_OUT;
    CString strDistance;
    if (bWonHere) strDistance.LoadString(IDS_REVIEW_WON);
    else if (nDistance == NO_WAY_OUT) strDistance.LoadString(IDS_NO_WAY_OUT);
    else strDistance = Formatted(IDS_TO_WIN, nDistance);
    SetDlgItemText(IDC_REVIEW_DISTANCE, strDistance);
    // After the way out there is nothing left to play.
    if (CWnd* pPlay = GetDlgItem(IDC_REVIEW_PLAY)) pPlay->EnableWindow(!bWonHere);
}

void CReviewDlg::OnChartChoose() { ShowChosen(); }

void CReviewDlg::OnPlayFromHere() {
    const CReviewFigures& figures = m_chart.GetFigures();
    const int nStep = m_chart.GetChosen();
    if (figures.bWon && nStep == figures.nSteps) return;
    // A step with no position leaves the dialog open and m_nStep unchanged.
    if (!PositionAfterStep(m_line, nStep, m_position)) return;
    m_nStep = nStep;
    EndDialog(IDOK);
}
