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

TEST(Tick, ReplaceableSourceStepsExactlyAndAcrossTheWrap) {
    tolvex::test::TickClock clock(0xFFFFFC18u);  // 1000 ms before the wrap
    const DWORD dwStart = GetTickCount();
    EXPECT_EQ(dwStart, 0xFFFFFC18u);
    clock.Advance(1500);
    EXPECT_EQ(GetTickCount(), 500u);
    EXPECT_EQ(DWORD(GetTickCount() - dwStart), 1500u);  // elapsed time survives the wrap
}

TEST(Tick, DefaultSourceIsTheMonotonicClockInMilliseconds) {
    AfxSetTickSource(nullptr);
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const DWORD dwClock = DWORD(ts.tv_sec * 1000ull + ts.tv_nsec / 1000000ull);
    const DWORD dwTick = GetTickCount();
    EXPECT_LT(DWORD(dwTick - dwClock), 1000u);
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
    const DWORD nLength = GetModuleFileNameA(nullptr, full, sizeof full);
    ASSERT_GT(nLength, 4u);
    struct Row {
        DWORD nSize;
        DWORD nResult;
        DWORD nChars;
    };
    const Row rows[] = {
        {nLength + 1, nLength, nLength},  // just fits
        {nLength, nLength, nLength - 1},  // one short: cut
        {5, 5, 4},
        {1, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nSize);
        std::string buf(nLength + 8, '#');
        EXPECT_EQ(GetModuleFileNameA(nullptr, buf.data(), row.nSize), row.nResult);
        EXPECT_EQ(std::strlen(buf.c_str()), row.nChars);
        EXPECT_EQ(buf.compare(0, row.nChars, full, row.nChars), 0);
    }
    char untouched = '#';
    EXPECT_EQ(GetModuleFileNameA(nullptr, &untouched, 0), 0u);
    EXPECT_EQ(untouched, '#');
}

}  // namespace
