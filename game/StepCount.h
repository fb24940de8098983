// The step counter is a signed 32-bit field that a game file may fill with any
// value. Counting past either end wraps, as the field itself does, rather
// than overflowing (which would be undefined).
#pragma once

#include <cstdint>

constexpr int StepCountAfter(int nSteps, int nDelta) {
    return static_cast<int>(static_cast<std::uint32_t>(nSteps) + static_cast<std::uint32_t>(nDelta));
}
