// The kept best score: what is read back from the profile and what counts as
// better. The profile is the player's file: anything in it may be damaged.
#include "game/BestScore.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    bool taken;
    int steps;
    unsigned hours, minutes, seconds;
};

TEST(BestScore, ReadsOnlyWellFormedPossibleEntries) {
    constexpr int kLeast = 83;
    const ParseCase cases[] = {
        {"83 00:02:10", true, 83, 0, 2, 10},
        {"120 1:05:59", true, 120, 1, 5, 59},
        {"90 100:00:00", true, 90, 100, 0, 0},      // hours are not limited to two digits
        {"2147483647 65535:59:59", true, 2147483647, 65535, 59, 59},
        {"82 00:02:10", false, 0, 0, 0, 0},         // fewer than the least number of steps
        {"0 00:00:00", false, 0, 0, 0, 0},
        {"-83 00:02:10", false, 0, 0, 0, 0},
        {"2147483648 00:00:01", false, 0, 0, 0, 0}, // beyond the step counter
        {"83 65536:00:00", false, 0, 0, 0, 0},      // beyond the clock
        {"83 00:60:00", false, 0, 0, 0, 0},
        {"83 00:00:60", false, 0, 0, 0, 0},
        {"83 00:2:10", false, 0, 0, 0, 0},
        {"83 00:002:10", false, 0, 0, 0, 0},
        {"83 00:02", false, 0, 0, 0, 0},
        {"83", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
        {"83 00:02:10 ", false, 0, 0, 0, 0},
        {" 83 00:02:10", false, 0, 0, 0, 0},
        {"83  00:02:10", false, 0, 0, 0, 0},
        {"83 00:02:10x", false, 0, 0, 0, 0},
        {"8x3 00:02:10", false, 0, 0, 0, 0},
        {"steps 00:02:10", false, 0, 0, 0, 0},
    };
    for (const ParseCase& c : cases) {
        CBestScore score{7, 7, 7, 7};
        EXPECT_EQ(ParseBestScore(c.text, kLeast, score) != FALSE, c.taken) << '"' << c.text << '"';
        if (c.taken) {
            EXPECT_EQ(score.nSteps, c.steps) << c.text;
            EXPECT_EQ(score.wHours, c.hours) << c.text;
            EXPECT_EQ(score.wMinutes, c.minutes) << c.text;
            EXPECT_EQ(score.wSeconds, c.seconds) << c.text;
            // What is written reads back the same.
            CBestScore again;
            ASSERT_TRUE(ParseBestScore(FormatBestScore(score), kLeast, again)) << FormatBestScore(score).GetString();
            EXPECT_EQ(FormatBestScore(again), FormatBestScore(score));
        } else {
            EXPECT_EQ(score.nSteps, 7) << "a refused entry leaves the score as it was: " << c.text;
        }
    }
    // The whole value must parse: a NUL byte hides no junk behind it.
    const CString withNul[] = {CString("83 00:02:10\0junk", 16), CString("83 00:02:10\0", 12),
                               CString("83\0 00:02:10", 12)};
    for (const CString& text : withNul) {
        CBestScore score{7, 7, 7, 7};
        EXPECT_FALSE(ParseBestScore(text, kLeast, score)) << text.GetLength() << " bytes";
        EXPECT_EQ(score.nSteps, 7);
    }
    CBestScore untouched;
    EXPECT_FALSE(ParseBestScore(nullptr, kLeast, untouched));
    EXPECT_EQ(FormatBestScore(CBestScore{83, 0, 2, 10}), "83 00:02:10");
}

TEST(BestScore, FewerStepsWinThenTheShorterTime) {
    const CBestScore best{90, 0, 5, 0};
    EXPECT_TRUE(IsBetterScore({89, 2, 0, 0}, best));   // fewer steps, however slow
    EXPECT_FALSE(IsBetterScore({91, 0, 0, 1}, best));  // more steps, however fast
    EXPECT_TRUE(IsBetterScore({90, 0, 4, 59}, best));
    EXPECT_FALSE(IsBetterScore({90, 0, 5, 0}, best));  // a tie keeps the old one
    EXPECT_FALSE(IsBetterScore({90, 0, 5, 1}, best));
    // Hours weigh more than minutes, minutes more than seconds.
    EXPECT_TRUE(IsBetterScore({90, 0, 59, 59}, {90, 1, 0, 0}));
    EXPECT_FALSE(IsBetterScore({90, 1, 0, 0}, {90, 0, 59, 59}));
}

}  // namespace
