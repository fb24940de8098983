// A tick count under the test's control: while a TickClock lives, the
// framework's GetTickCount reads it instead of the monotonic clock.
#pragma once

#include "framework/Types.h"

namespace tolvex::test {

class TickClock {
public:
    explicit TickClock(DWORD dwStart = 0);
    ~TickClock();
    TickClock(const TickClock&) = delete;
    TickClock& operator=(const TickClock&) = delete;

    void Set(DWORD dwNow);
    void Advance(DWORD dwMilliseconds);
    DWORD Now() const;
};

}  // namespace tolvex::test
