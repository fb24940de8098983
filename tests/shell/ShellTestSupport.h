// A real main frame (menu, toolbar, status bar) for the shell's tests, with the
// tick count under the test's control.
#pragma once

#include "framework/Types.h"

class CMainFrame;

namespace tolvex::test {

// Registers the game's resources once.
void UseGameResources();

// The tick count the framework reads while a TickClock lives.
class TickClock {
public:
    explicit TickClock(DWORD dwStart = 0);
    ~TickClock();
    void Set(DWORD dwNow);
    void Advance(DWORD dwMilliseconds);
    DWORD Now() const;
};

// A main frame made from resource 128 with no view; destroyed with the object.
class FrameHolder {
public:
    FrameHolder();
    ~FrameHolder();
    CMainFrame* operator->() const { return m_pFrame; }
    CMainFrame* Get() const { return m_pFrame; }
    bool IsValid() const { return m_pFrame != nullptr; }

private:
    CMainFrame* m_pFrame;
};

}  // namespace tolvex::test
