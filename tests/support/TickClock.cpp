#include "tests/support/TickClock.h"

#include "framework/Tick.h"

namespace tolvex::test {

namespace {
DWORD s_dwNow = 0;
DWORD ReadTick() { return s_dwNow; }
}  // namespace

TickClock::TickClock(DWORD dwStart) {
    s_dwNow = dwStart;
    AfxSetTickSource(&ReadTick);
}
TickClock::~TickClock() { AfxSetTickSource(nullptr); }
void TickClock::Set(DWORD dwNow) { s_dwNow = dwNow; }
void TickClock::Advance(DWORD dwMilliseconds) { s_dwNow += dwMilliseconds; }
DWORD TickClock::Now() const { return s_dwNow; }

}  // namespace tolvex::test
