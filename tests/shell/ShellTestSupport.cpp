#include "tests/shell/ShellTestSupport.h"

#include "frame/MainFrame.h"
#include "framework/Tick.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

namespace tolvex::test {

namespace {
DWORD s_dwNow = 0;
DWORD ReadTick() { return s_dwNow; }
}  // namespace

void UseGameResources() { TolvexRegisterResources(); }

TickClock::TickClock(DWORD dwStart) {
    s_dwNow = dwStart;
    AfxSetTickSource(&ReadTick);
}
TickClock::~TickClock() { AfxSetTickSource(nullptr); }
void TickClock::Set(DWORD dwNow) { s_dwNow = dwNow; }
void TickClock::Advance(DWORD dwMilliseconds) { s_dwNow += dwMilliseconds; }
DWORD TickClock::Now() const { return s_dwNow; }

FrameHolder::FrameHolder() : m_pFrame(new CMainFrame) {
    UseGameResources();
    // A frame that fails its creation deletes itself with its window.
    if (!m_pFrame->LoadFrame(IDR_MAINFRAME)) m_pFrame = nullptr;
}

FrameHolder::~FrameHolder() {
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr) m_pFrame->DestroyWindow();
}

}  // namespace tolvex::test
