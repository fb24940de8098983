// The review's chart (Play > Review Game...): the step number across, the
// exact distance to the win after each step up, the shortest way from the
// game's start as a straight line beside it, and a mark at each step that
// went away from the exit. The chosen step stands out with a line across the
// plot. A click chooses the step nearest to it, and with the keyboard focus
// Left and Right choose the one before or after; each choice is told to the
// parent as a WM_COMMAND with RCN_CHOOSE in the high word of wParam. The
// chart follows the palette and is drawn left to right in every language.
#pragma once

#include "board/ChartRules.h"
#include "framework/Wnd.h"
#include "game/Review.h"

inline constexpr UINT RCN_CHOOSE = 0x0302;

class CReviewChart : public CWnd {
    DECLARE_DYNAMIC(CReviewChart)
public:
    using CWnd::Create;  // the general form stays callable
    CReviewChart();
    ~CReviewChart() override;

    // A child window filling rect of pParentWnd, a tab stop.
    BOOL Create(const CRect& rect, CWnd* pParentWnd, UINT nID);
    void SetFigures(const CReviewFigures& figures);
    const CReviewFigures& GetFigures() const { return m_figures; }
    // The chosen step, 0 to the steps taken; a choice outside is kept inside.
    void SetChosen(int nStep);
    int GetChosen() const { return m_nChosen; }
    CChartGeometry GetGeometry() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void Choose(int nStep);

    CReviewFigures m_figures;
    int m_nMaxDistance = 1;
    int m_nChosen = 0;

    DECLARE_MESSAGE_MAP()
};
