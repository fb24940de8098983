// A tick count under the test's control: while a TickClock lives, the
// framework's GetTickCount reads it instead of the monotonic clock.
#pragma once

#include "framework/Types.h"

namespace tolvex::test {

class TickClock {
public:
    explicit TickClock(DWORD start = 0);
    ~TickClock();
    TickClock(const TickClock&) = delete;
    TickClock& operator=(const TickClock&) = delete;

    void Advance(DWORD milliseconds);
    DWORD Now() const;
};

}  // namespace tolvex::test
