#include "frame/TolvexStatusBar.h"

#include "framework/Tick.h"
#include "res/ResourceIds.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CTolvexStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(CTolvexStatusBar, CStatusBar)
    afx::OnTimer<&CTolvexStatusBar::OnTimer>(),
END_MESSAGE_MAP()

namespace {

// The message pane, then the step counter and the clock.
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_STEPS, ID_INDICATOR_TIME};
constexpr int kPaneWidth = 100;  // pixels

}  // namespace

CTolvexStatusBar::CTolvexStatusBar() : m_nTimer(0) {}

CTolvexStatusBar::~CTolvexStatusBar() {
    if (m_nTimer != 0 && m_hWnd != nullptr) KillTimer(m_nTimer);
}

BOOL CTolvexStatusBar::CreateBar(CWnd* pParentWnd) {
    if (!Create(pParentWnd, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return FALSE;
    if (!SetIndicators(kIndicators, int(std::size(kIndicators)))) return FALSE;
    for (UINT nPane : {ID_INDICATOR_STEPS, ID_INDICATOR_TIME}) {
        const int nIndex = CommandToIndex(nPane);
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        GetPaneInfo(nIndex, nID, nStyle, cxWidth);
        SetPaneInfo(nIndex, nID, nStyle, kPaneWidth);
    }
    return TRUE;
}

void CTolvexStatusBar::SetSteps(int nSteps) {
    CString strText;
    strText.Format("Steps: %d", nSteps);
    SetPaneText(CommandToIndex(ID_INDICATOR_STEPS), strText);
}

void CTolvexStatusBar::SetTime(WORD wHours, WORD wMinutes, WORD wSeconds) {
    m_nHours = wHours;
    m_nMinutes = wMinutes;
    m_nSeconds = wSeconds;
    ShowTime();
}

void CTolvexStatusBar::GetTime(WORD* pwHours, WORD* pwMinutes, WORD* pwSeconds) {
    *pwHours = m_nHours;
    *pwMinutes = m_nMinutes;
    *pwSeconds = m_nSeconds;
}

void CTolvexStatusBar::StartClock() {
    m_nTimer = UINT(SetTimer(s_nClockEvent, s_nClockPeriod));
    m_dwLastTick = GetTickCount();
}

void CTolvexStatusBar::StopClock() {
    // The seconds since the last tick belong to the game too.
    if (m_nTimer != 0) CountElapsed(GetTickCount());
    KillTimer(m_nTimer);
    m_nTimer = 0;
}

void CTolvexStatusBar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != s_nClockEvent) return;
    // A tick that was already queued when the clock stopped counts nothing.
    if (m_nTimer == 0) return;
    const DWORD dwNow = GetTickCount();
    if (dwNow == m_dwLastTick) return;
    CountElapsed(dwNow);
}

void CTolvexStatusBar::CountElapsed(DWORD dwNow) {
    // Unsigned 32-bit difference: right across the tick counter's wrap.
    const DWORD dwSeconds = (dwNow - m_dwLastTick) / 1000;
    // Only whole seconds are counted; the rest carries to the next tick.
    m_dwLastTick += dwSeconds * 1000;
    if (dwSeconds == 0) return;

    const DWORD dwTotalSeconds = DWORD(m_nSeconds) + dwSeconds;
    if (dwTotalSeconds < 60) {
        m_nSeconds = WORD(dwTotalSeconds);
    } else {
        // Every whole minute and hour carries; hours wrap after 65535.
        m_nSeconds = WORD(dwTotalSeconds % 60);
        const DWORD dwTotalMinutes = DWORD(m_nMinutes) + dwTotalSeconds / 60;
        m_nMinutes = WORD(dwTotalMinutes % 60);
        m_nHours = WORD(m_nHours + dwTotalMinutes / 60);
    }
    ShowTime();
}

void CTolvexStatusBar::ShowTime() {
    CString strText;
    strText.Format("%02d:%02d:%02d", int(m_nHours), int(m_nMinutes), int(m_nSeconds));
    SetPaneText(CommandToIndex(ID_INDICATOR_TIME), strText);
}
