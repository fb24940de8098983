// ASSERT is active in the test build: a false condition ends the program with
// its place and text, a true one is evaluated once and the code goes on.
#include "framework/Debug.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugAssert, FalseConditionEndsTheProgramNamingItsPlace) {
    const int* view = nullptr;
    EXPECT_DEATH(ASSERT(view != nullptr), "DebugTest\\.cpp:[0-9]+: assertion failed: view != nullptr");
}

TEST(DebugAssert, TrueConditionIsEvaluatedOnceAndTheCodeGoesOn) {
    int evaluated = 0;
    ASSERT(++evaluated == 1);
    EXPECT_EQ(evaluated, 1);
}

}  // namespace
