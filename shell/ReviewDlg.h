// Play > Review Game...: the chart of the game's line of play
// (board/ReviewChart.h) with the line under it (steps taken, the least from
// the start, how many steps went away from the exit), and beside it the
// position after the chosen step with its distance. Play from Here hands that
// position to the caller; Close or Escape leaves the game as it was.
#pragma once

#include "board/PositionPreview.h"
#include "board/ReviewChart.h"
#include "framework/Dialog.h"
#include "game/LineOfPlay.h"

class CReviewDlg : public CDialog {
    DECLARE_DYNAMIC(CReviewDlg)
public:
    explicit CReviewDlg(const CLineOfPlay& line);
    ~CReviewDlg() override;

    BOOL OnInitDialog() override;

    // After IDOK: the position to play from, and its step.
    CPosition m_position;
    int m_nStep = 0;

    CReviewChart& GetChart() { return m_chart; }
    const CPositionPreview& GetPreview() const { return m_preview; }
    CString GetSummaryText() const;

protected:
    void OnChartChoose();
    void OnPlayFromHere();
    void ShowChosen();

    CLineOfPlay m_line;
    CReviewChart m_chart;
    CPositionPreview m_preview;

    DECLARE_MESSAGE_MAP()
};
