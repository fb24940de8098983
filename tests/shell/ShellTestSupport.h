// A real main frame (menu, toolbar, status bar) for the shell's tests; the tick
// count under the test's control comes from tests/support/TickClock.h.
#pragma once

#include "framework/Types.h"
#include "tests/support/TickClock.h"

class CMainFrame;

namespace tolvex::test {

// Registers the game's resources once.
void UseGameResources();

// A main frame made from resource 128 with no view; destroyed with the object.
class FrameHolder {
public:
    FrameHolder();
    ~FrameHolder();
    CMainFrame* operator->() const { return frame; }
    CMainFrame* Get() const { return frame; }
    bool IsValid() const { return frame != nullptr; }

private:
    CMainFrame* frame;
};

}  // namespace tolvex::test
