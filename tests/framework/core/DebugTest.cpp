// ASSERT is active in the test build: a false condition ends the program with
// its place and text, a true one is evaluated once and the code goes on.
#include "framework/Debug.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugAssert, FalseConditionEndsTheProgramNamingItsPlace) {
    const int* pView = nullptr;
    EXPECT_DEATH(ASSERT(pView != nullptr), "DebugTest\\.cpp:[0-9]+: assertion failed: pView != nullptr");
}

TEST(DebugAssert, TrueConditionIsEvaluatedOnceAndTheCodeGoesOn) {
    int nEvaluated = 0;
    ASSERT(++nEvaluated == 1);
    EXPECT_EQ(nEvaluated, 1);
}

}  // namespace
