#include "frame/TolvexStatusBar.h"

#include "framework/DC.h"
#include "framework/Tick.h"
#include "framework/WinApp.h"
#include "framework/Translation.h"
#include "res/ResourceIds.h"

#include <algorithm>
#include <iterator>
#include <utility>

IMPLEMENT_DYNCREATE(CTolvexStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(CTolvexStatusBar, CStatusBar)
    afx::OnTimer<&CTolvexStatusBar::OnTimer>(),
END_MESSAGE_MAP()

namespace {

// The message pane, then the step counter, the clock and the distance.
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_STEPS, ID_INDICATOR_TIME, ID_INDICATOR_DISTANCE};
constexpr int kPaneWidth = 100;  // pixels
// Where the choice of the distance pane is kept in the profile.
constexpr const char* kSettingsSection = "Settings";
constexpr const char* kDistanceEntry = "DistanceToWin";

}  // namespace

CTolvexStatusBar::CTolvexStatusBar() : m_nTimer(0) {}

CTolvexStatusBar::~CTolvexStatusBar() {
    if (m_nTimer != 0 && m_hWnd != nullptr) KillTimer(m_nTimer);
}

BOOL CTolvexStatusBar::CreateBar(CWnd* pParentWnd) {
    if (!Create(pParentWnd, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return FALSE;
    if (!SetIndicators(kIndicators, int(std::size(kIndicators)))) return FALSE;
    // The step counter and the clock are 100 pixels wide, or as wide as
    // their longest figures need in the player's language and font.
    CString strLongestSteps;
    strLongestSteps.Format(AfxTr("Steps: %d"), 99999);
    CClientDC dc(this);
    const std::pair<UINT, int> panes[] = {{ID_INDICATOR_STEPS, dc.GetTextExtent(strLongestSteps).cx},
                                          {ID_INDICATOR_TIME, dc.GetTextExtent("99:59:59").cx}};
    for (const auto& [nPane, cxLongest] : panes) {
        const int nIndex = CommandToIndex(nPane);
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        GetPaneInfo(nIndex, nID, nStyle, cxWidth);
        SetPaneInfo(nIndex, nID, nStyle, std::max(kPaneWidth, cxLongest));
    }
    // The distance pane keeps the width of its string, narrower than the others.
    UINT nID = 0, nStyle = 0;
    GetPaneInfo(CommandToIndex(ID_INDICATOR_DISTANCE), nID, nStyle, m_cxDistance);
    if (CWinApp* pApp = AfxGetApp())
        m_bDistanceShown = pApp->GetProfileString(kSettingsSection, kDistanceEntry, "0") == "1";
    ClearDistance();
    ApplyDistancePane();
    // The clock is read on demand (the board's S key), not at every second.
    CString strClock;
    strClock.LoadString(IDS_SPOKEN_CLOCK_PANE);
    SetPaneAccessibleName(CommandToIndex(ID_INDICATOR_TIME), strClock);
    return TRUE;
}

void CTolvexStatusBar::ShowDistancePane(BOOL bShow) {
    m_bDistanceShown = bShow != FALSE;
    ApplyDistancePane();
    if (CWinApp* pApp = AfxGetApp()) pApp->WriteProfileString(kSettingsSection, kDistanceEntry, m_bDistanceShown ? "1" : "0");
}

void CTolvexStatusBar::ApplyDistancePane() {
    // Hidden: no width and no border, so it takes no room.
    const int nIndex = CommandToIndex(ID_INDICATOR_DISTANCE);
    SetPaneInfo(nIndex, ID_INDICATOR_DISTANCE, m_bDistanceShown ? SBPS_NORMAL : SBPS_NOBORDERS,
                m_bDistanceShown ? m_cxDistance : 0);
}

void CTolvexStatusBar::SetDistance(int nSteps) {
    CString strText;
    if (nSteps < 0) {
        strText.LoadString(IDS_NO_WAY_OUT);
    } else {
        CString strFormat;
        strFormat.LoadString(IDS_TO_WIN);
        strText.Format(strFormat, nSteps);
    }
    SetPaneText(CommandToIndex(ID_INDICATOR_DISTANCE), strText);
}

void CTolvexStatusBar::ClearDistance() { SetPaneText(CommandToIndex(ID_INDICATOR_DISTANCE), ""); }

void CTolvexStatusBar::SetSteps(int nSteps) {
    CString strText;
    strText.Format(AfxTr("Steps: %d"), nSteps);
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
