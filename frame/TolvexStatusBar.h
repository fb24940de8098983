// The main frame's status bar: the message pane, the step counter, the game
// clock and, when the player asks for it, the distance to the win. The clock
// lives here: a one-second window timer (event 100) and the system tick count
// measure the time the player has spent on the game.
#pragma once

#include "framework/StatusBar.h"

class CTolvexStatusBar : public CStatusBar {
    DECLARE_DYNCREATE(CTolvexStatusBar)
public:
    CTolvexStatusBar();
    ~CTolvexStatusBar() override;  // kills the clock timer if it runs

    // Creates the bar at the bottom of pParentWnd with the message pane, "Steps: 0"
    // and "00:00:00"; FALSE when the window or a pane cannot be made.
    BOOL CreateBar(CWnd* pParentWnd);

    void SetSteps(int nSteps);  // "Steps: %d"

    // The distance pane, hidden unless the player shows it (it gives the
    // puzzle away); the choice is kept in the profile for the next run.
    void ShowDistancePane(BOOL bShow);
    BOOL IsDistancePaneShown() const { return m_bDistanceShown; }
    // "To win: N", or "No way out" for a negative nSteps.
    void SetDistance(int nSteps);
    void ClearDistance();  // no game: an empty pane
    // Stores the three values as given (no normalisation) and shows them.
    void SetTime(WORD wHours, WORD wMinutes, WORD wSeconds);
    void GetTime(WORD* pwHours, WORD* pwMinutes, WORD* pwSeconds);
    // Starts the one-second timer and measures from now.
    void StartClock();
    // Counts the whole seconds since the last counted one, then stops the timer.
    void StopClock();

    // WM_TIMER: event 100 counts the whole seconds elapsed since the last counted
    // second; the rest of a second carries over to the next tick.
    void OnTimer(UINT_PTR nIDEvent);

    static constexpr UINT_PTR s_nClockEvent = 100;
    static constexpr UINT s_nClockPeriod = 1000;  // ms

    DWORD m_dwLastTick = 0;  // tick count at the last counted second, or at StartClock
    WORD m_nHours = 0;
    WORD m_nMinutes = 0;
    WORD m_nSeconds = 0;
    UINT m_nTimer;           // the running timer's id; 0 when the clock is stopped
    BOOL m_bDistanceShown = FALSE;
    int m_cxDistance = 0;  // the distance pane's width while shown

protected:
    // Counts the whole seconds since m_dwLastTick and shows the clock.
    void CountElapsed(DWORD dwNow);
    void ShowTime();
    void ApplyDistancePane();

    DECLARE_MESSAGE_MAP()
};
