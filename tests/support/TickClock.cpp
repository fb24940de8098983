/*
 * Feeds the framework a file-wide tick count that stands still between Advance calls. TickClock
 * objects share it, so constructing another one resets it.
 */
#include "tests/support/TickClock.h"

#include "framework/Tick.h"

namespace tolvex::test {

namespace {
DWORD currentTick = 0;
DWORD ReadTick() { return currentTick; }
}  // namespace

TickClock::TickClock(DWORD start) {
    currentTick = start;
    AfxSetTickSource(&ReadTick);
}
TickClock::~TickClock() { AfxSetTickSource(nullptr); }
void TickClock::Advance(DWORD milliseconds) { currentTick += milliseconds; }
DWORD TickClock::Now() const { return currentTick; }

}  // namespace tolvex::test
