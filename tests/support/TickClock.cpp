#include "tests/support/TickClock.h"

#include "framework/Tick.h"

namespace tolvex::test {

namespace {
DWORD now = 0;
DWORD ReadTick() { return now; }
}  // namespace

TickClock::TickClock(DWORD start) {
    now = start;
    AfxSetTickSource(&ReadTick);
}
TickClock::~TickClock() { AfxSetTickSource(nullptr); }
void TickClock::Set(DWORD now) { now = now; }
void TickClock::Advance(DWORD milliseconds) { now += milliseconds; }
DWORD TickClock::Now() const { return now; }

}  // namespace tolvex::test
