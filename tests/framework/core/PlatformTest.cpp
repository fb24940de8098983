// The tick count and the program's own path.
#include "framework/Module.h"
#include "framework/Tick.h"
#include "tests/support/TickClock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

// Checks the 32-bit millisecond tick count and the function that names the running program's file.
// One tick test steps a replaceable source by hand, the other compares the default source with the
// system clock. The module tests first fetch the whole path into a large buffer, then use it to
// judge calls with smaller ones.
TEST(Tick, ReplaceableSourceStepsExactlyAndAcrossTheWrap) {
    tolvex::test::TickClock clock(0xFFFFFC18u);  // 1000 ms before the wrap
    const DWORD start = GetTickCount();
    EXPECT_EQ(start, 0xFFFFFC18u);
    clock.Advance(1500);
    // 0xFFFFFC18 + 1500 passes 2^32 and leaves 500.
    EXPECT_EQ(GetTickCount(), 500u);
    EXPECT_EQ(DWORD(GetTickCount() - start), 1500u);  // elapsed time survives the wrap
}

TEST(Tick, DefaultSourceIsTheMonotonicClockInMilliseconds) {
    AfxSetTickSource(nullptr);
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const DWORD clock = DWORD(ts.tv_sec * 1000ull + ts.tv_nsec / 1000000ull);
    const DWORD tick = GetTickCount();
    // The clock is read first, so the difference starts at 0; a tick behind it would wrap to a
    // huge number and fail.
    EXPECT_LT(DWORD(tick - clock), 1000u);
}

TEST(Module, NamesTheRunningProgram) {
    char buf[4096];
    const DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(n, std::strlen(buf));
    EXPECT_EQ(std::filesystem::path(buf), std::filesystem::canonical(program_invocation_name));
}

TEST(Module, CutsToTheBufferAndEndsWithNul) {
    char full[4096];
    const DWORD length = GetModuleFileNameA(nullptr, full, sizeof full);
    // With at least 5 characters, the row of size 5 is surely cut, to 4 and the NUL.
    ASSERT_GT(length, 4u);
    struct Row {
        DWORD size;
        DWORD result;
        DWORD chars;
    };
    const Row rows[] = {
        {length + 1, length, length},  // just fits
        {length, length, length - 1},  // one short: cut
        {5, 5, 4},
        {1, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        // Filled with '#' so that a missing NUL makes strlen count too far.
        std::string buf(length + 8, '#');
        EXPECT_EQ(GetModuleFileNameA(nullptr, buf.data(), row.size), row.result);
        EXPECT_EQ(std::strlen(buf.c_str()), row.chars);
        EXPECT_EQ(buf.compare(0, row.chars, full, row.chars), 0);
    }
    char untouched = '#';
    EXPECT_EQ(GetModuleFileNameA(nullptr, &untouched, 0), 0u);
    EXPECT_EQ(untouched, '#');
}

}  // namespace
