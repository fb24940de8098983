/*
 * Draws a game's distances to the win as a line over its steps and lets one step be chosen by
 * mouse or arrow key. SetFigures stores the data and its largest distance; GetGeometry turns these
 * and the client size into a plot, afresh for each paint and each click, so both work from the
 * same layout. Clicks and keys end in Choose, which changes the choice through SetChosen and then
 * tells the parent. Painting goes from back to front, so the order of the blocks in OnPaint
 * decides what covers what.
 */
#include "board/ReviewChart.h"

#include "board/KeyboardRules.h"
#include "board/PositionDrawing.h"
#include "framework/DC.h"
#include "framework/Gdi.h"
#include "model/Solver.h"
#include "res/ResourceIds.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CReviewChart, CWnd)

BEGIN_MESSAGE_MAP(CReviewChart, CWnd)
    afx::OnPaint<&CReviewChart::OnPaint>(),
    afx::OnLButtonDown<&CReviewChart::OnLButtonDown>(),
    afx::OnLButtonDblClk<&CReviewChart::OnLButtonDown>(),  // quick clicks choose each time
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kAwayMark = RGB(200, 0, 0);

CString Number(int n) {
    CString str;
    str.Format("%d", n);
    return str;
}

}  // namespace

CReviewChart::CReviewChart() = default;
CReviewChart::~CReviewChart() = default;

BOOL CReviewChart::Create(const CRect& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pParentWnd, nID);
}

// The maximum starts at 1, so a game without distances still gets a scale above zero. The choice
// is kept where it fits: step 40 becomes 25 when the new figures have 25 steps. nSteps must not be
// negative, as std::clamp needs its lower bound no higher than its upper one.
void CReviewChart::SetFigures(const CReviewFigures& figures) {
    m_figures = figures;
    m_nMaxDistance = 1;
    for (int nDistance : m_figures.anDistance) m_nMaxDistance = std::max(m_nMaxDistance, nDistance);
    m_nChosen = std::clamp(m_nChosen, 0, m_figures.nSteps);
    Invalidate();
}

// Sends nothing to the parent, unlike Choose, so a parent can set the step without getting a
// WM_COMMAND back.
void CReviewChart::SetChosen(int nStep) {
    m_nChosen = std::clamp(nStep, 0, m_figures.nSteps);
    Invalidate();
}

CChartGeometry CReviewChart::GetGeometry() const {
    CRect rcClient;
    GetClientRect(&rcClient);
    CClientDC dc(const_cast<CReviewChart*>(this));
    // Measured for 100 at least, so the label size handed on stays the same for every largest
    // distance up to 100.
    const CSize szLabel = dc.GetTextExtent(Number(std::max(m_nMaxDistance, 100)));
    // The straight line of the shortest way reaches the axis at the least
    // number of steps, also when the game is shorter.
    const int nMaxStep = std::max(m_figures.nSteps, std::max(m_figures.nLeast, 1));
    return ChartGeometryOf(rcClient, szLabel.cx, szLabel.cy, nMaxStep, m_nMaxDistance);
}

void CReviewChart::OnPaint() {
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    const COLORREF crBack = GetSysColor(COLOR_WINDOW), crInk = GetSysColor(COLOR_WINDOWTEXT),
                   crFaint = FaintLineColour(), crFace = GetSysColor(COLOR_BTNFACE);
    dc.FillSolidRect(rcClient, crBack);
    const CChartGeometry g = GetGeometry();
    const CRect& rc = g.rcPlot;
    dc.SetTextColor(crInk);

    // Ticks and their labels: distances at the left, steps below.
    const int nTextHeight = dc.GetTextExtent("0").cy;
    // Both tick loops advance by the spacing returned, so it must be above zero for them to end.
    const int nDistanceTick = ChartTickSpacing(g.nMaxDistance, rc.Height(), 2 * nTextHeight);
    for (int d = 0; d <= g.nMaxDistance; d += nDistanceTick) {
        const CPoint pt = ChartPoint(g, 0, d);
        if (d > 0) dc.FillSolidRect(CRect(rc.left + 1, pt.y, rc.right, pt.y + 1), crFace);
        dc.FillSolidRect(CRect(rc.left - 3, pt.y, rc.left, pt.y + 1), crInk);
        const CString str = Number(d);
        const CSize sz = dc.GetTextExtent(str);
        // Right-aligned: the label ends 5 pixels left of the plot, its middle level with the tick.
        dc.TextOut(rc.left - 5 - sz.cx, pt.y - sz.cy / 2, str);
    }
    // The gap asked for grows with the widest label: 21 pixels of text give 4 * 21 / 3 + 8 = 36.
    const int nStepTick = ChartTickSpacing(g.nMaxStep, rc.Width(), 4 * dc.GetTextExtent(Number(g.nMaxStep)).cx / 3 + 8);
    for (int n = 0; n <= g.nMaxStep; n += nStepTick) {
        const CPoint pt = ChartPoint(g, n, 0);
        dc.FillSolidRect(CRect(pt.x, rc.bottom, pt.x + 1, rc.bottom + 3), crInk);
        const CString str = Number(n);
        dc.TextOut(pt.x - dc.GetTextExtent(str).cx / 2, rc.bottom + 4, str);
    }
    // The axes' names: above the distances and at the right under the steps.
    CString strName;
    strName.LoadString(IDS_REVIEW_AXIS_TO_WIN);
    // Centred over the axis, but a long name is moved right so that it does not start outside the
    // window.
    dc.TextOut(std::max(0, rc.left - dc.GetTextExtent(strName).cx / 2), rc.top - nTextHeight - 2, strName);
    strName.LoadString(IDS_REVIEW_AXIS_STEP);
    const CSize szStep = dc.GetTextExtent(strName);
    // Clears the tick labels that the name would run into. With the plot's right edge at 400 and a
    // name 30 wide, 366 to 430 is wiped and the name stands from 370 to 400.
    dc.FillSolidRect(CRect(rc.right - szStep.cx - 4, rc.bottom + 4, rc.right + szStep.cx, rc.bottom + 4 + szStep.cy), crBack);
    dc.TextOut(rc.right - szStep.cx, rc.bottom + 4, strName);

    // The chosen step: a line across the plot.
    const CPoint ptChosen = ChartPoint(g, m_nChosen, 0);
    dc.FillSolidRect(CRect(ptChosen.x, rc.top, ptChosen.x + 1, rc.bottom), crFaint);

    // The shortest way from the start: one step nearer with every step.
    CPen penFaint(PS_SOLID, 1, crFaint);
    CPen penInk(PS_SOLID, 1, crInk);
    CPen* pOldPen = dc.SelectObject(&penFaint);
    if (m_figures.nLeast != NO_WAY_OUT && m_figures.nLeast > 0) {
        const CPoint ptFrom = ChartPoint(g, 0, m_figures.nLeast), ptTo = ChartPoint(g, m_figures.nLeast, 0);
        dc.MoveTo(ptFrom.x, ptFrom.y);
        dc.LineTo(ptTo.x, ptTo.y);
    }

    // The game: one point a step, where a way out is left. Steps that fall on
    // one pixel column draw as one short line.
    dc.SelectObject(&penInk);
    std::vector<CPoint> line;
    line.reserve(std::min<std::size_t>(m_figures.anDistance.size(), std::size_t(4 * rc.Width() + 4)));
    // Ends the current run of points. Polyline needs two points or more, so a lone one, such as a
    // step between two without a way out, is drawn as a single pixel.
    auto flush = [&] {
        if (line.size() >= 2) dc.Polyline(line.data(), int(line.size()));
        else if (line.size() == 1) dc.FillSolidRect(CRect(line[0].x, line[0].y, line[0].x + 1, line[0].y + 1), crInk);
        line.clear();
    };
    int nColumnX = INT32_MIN, nColumnLow = 0, nColumnHigh = 0;
    for (std::size_t i = 0; i < m_figures.anDistance.size(); ++i) {
        const int d = m_figures.anDistance[i];
        // A gap in the line: the run so far is drawn, and the column is reset so that the next
        // point starts a new one.
        if (d == NO_WAY_OUT) {
            flush();
            nColumnX = INT32_MIN;
            continue;
        }
        const CPoint pt = ChartPoint(g, int(i), d);
        if (pt.x == nColumnX && !line.empty()) {
            // Same column as the last point: widen the column's span instead of adding a point.
            if (pt.y < nColumnLow || pt.y > nColumnHigh) {
                nColumnLow = std::min(nColumnLow, pt.y);
                nColumnHigh = std::max(nColumnHigh, pt.y);
                dc.FillSolidRect(CRect(pt.x, nColumnLow, pt.x + 1, nColumnHigh + 1), crInk);
            }
            // The column keeps one point, that of its latest step, from which the line goes on.
            // With heights 50, 48 and 53 in one column, the span drawn grows to 48 to 53 and the
            // point kept is 53.
            line.back() = pt;
            continue;
        }
        nColumnX = pt.x;
        nColumnLow = nColumnHigh = pt.y;
        line.push_back(pt);
    }
    flush();

    // The chosen step's point.
    if (std::size_t(m_nChosen) < m_figures.anDistance.size() && m_figures.anDistance[std::size_t(m_nChosen)] != NO_WAY_OUT) {
        const CPoint pt = ChartPoint(g, m_nChosen, m_figures.anDistance[std::size_t(m_nChosen)]);
        // A square of 7 pixels with one of 5 cleared inside it leaves a ring one pixel wide, and
        // the 5-pixel mark below fits it exactly.
        dc.FillSolidRect(CRect(pt.x - 3, pt.y - 3, pt.x + 4, pt.y + 4), crInk);
        dc.FillSolidRect(CRect(pt.x - 2, pt.y - 2, pt.x + 3, pt.y + 3), crBack);
    }

    // A mark at each step that went away from the exit, the chosen one
    // within its ring.
    for (int nStep : m_figures.anAway) {
        // The steps in anAway serve directly as indices, so each must have an entry in anDistance.
        const CPoint pt = ChartPoint(g, nStep, m_figures.anDistance[std::size_t(nStep)]);
        dc.FillSolidRect(CRect(pt.x - 2, pt.y - 2, pt.x + 3, pt.y + 3), kAwayMark);
    }
    // The axes over everything else.
    dc.FillSolidRect(CRect(rc.left - 1, rc.top, rc.left, rc.bottom + 1), crInk);
    dc.FillSolidRect(CRect(rc.left - 1, rc.bottom, rc.right, rc.bottom + 1), crInk);
    dc.SelectObject(pOldPen);
}

// Takes the focus so that the arrow keys work after a click. Only the horizontal position counts.
void CReviewChart::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    Choose(ChartStepAt(GetGeometry(), point.x));
}

// The parent is told even when the step stays the same, as with Left at step 0. The message is
// sent after the change and handled before SendMessage returns, so GetChosen already gives the new
// step.
void CReviewChart::Choose(int nStep) {
    nStep = std::clamp(nStep, 0, m_figures.nSteps);
    if (nStep != m_nChosen) SetChosen(nStep);
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, WPARAM(MAKELONG(WORD(GetDlgCtrlID()), WORD(RCN_CHOOSE))),
                             reinterpret_cast<LPARAM>(m_hWnd));
}

// Takes only Left and Right pressed in this window without Ctrl or Alt; FALSE leaves other keys to
// their usual handling.
BOOL CReviewChart::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN || pMsg->hwnd != m_hWnd) return FALSE;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return FALSE;
    switch (DirectionOfArrowKey(UINT(pMsg->wParam))) {
    case DIR_LEFT: Choose(m_nChosen - 1); return TRUE;
    case DIR_RIGHT: Choose(m_nChosen + 1); return TRUE;
    default: return FALSE;
    }
}
