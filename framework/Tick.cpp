/*
 * Answers the tick count from the replacement source if one is set, else from the monotonic clock.
 */
#include "framework/Tick.h"

#include <ctime>

namespace {

DWORD (*s_pfnTickSource)() = nullptr;

}  // namespace

DWORD GetTickCount() {
    if (s_pfnTickSource != nullptr)
        return s_pfnTickSource();
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // 2 s and 500000000 ns give 2000 + 500 = 2500.
    const unsigned long long ms = static_cast<unsigned long long>(ts.tv_sec) * 1000ull +
                                  static_cast<unsigned long long>(ts.tv_nsec) / 1000000ull;
    return DWORD(ms & 0xFFFFFFFFull);
}

void AfxSetTickSource(DWORD (*pfn)()) { s_pfnTickSource = pfn; }
