// The status bar's step counter and game clock, driven through its own
// WM_TIMER handler with the tick count under the test's control.
#include "frame/MainFrame.h"
#include "res/ResourceIds.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tolvex::test::FrameHolder;
using tolvex::test::TickClock;

// What a step does to the clock once time has moved on. The two timer operations differ only in
// the event id sent with WM_TIMER; stop and start call the status bar directly. A case is a list
// of such steps, after which the shown text and the stored time are both checked.
enum class Op { tick, otherTimer, stop, start };

struct ClockStep {
    DWORD advance;  // ms to advance the tick count first
    Op op;
};

struct ClockCase {
    const char* name;
    // Tick count before the frame is made; the steps move on from it, so a case can begin just
    // short of the wrap.
    DWORD startTick;
    WORD hours, minutes, seconds;  // SetTime before the first StartClock
    // May be empty, which checks the effect of SetTime and StartClock alone.
    std::vector<ClockStep> steps;
    const char* shown;
    WORD endHours, endMinutes, endSeconds;  // GetTime at the end
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ClockCase.
// Failures then print the case's name instead of its raw bytes.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

// This is 500 ms before the 32-bit count returns to 0. Unsigned subtraction still gives the true
// distance: 1500 minus this value is 2000 modulo 2^32, hence two seconds.
constexpr DWORD kNearWrap = 0xFFFFFFFFu - 499u;  // 2000 ms later the counter reads 1500

// Fractions carry between ticks: 999 ms and then 1999 ms make 2998 ms, so two seconds. Minutes
// carry only when the seconds reach 60: 75:59 plus one second becomes 76 minutes, shown as
// 01:16:00, while 75:10 just becomes 75:11. A restart drops the fraction left by the stop: 2500 ms
// count two seconds, and 999 ms after the start still show two, where a kept 500 ms would have
// made three.
const ClockCase kClockCases[] = {
    {"999 ms count nothing", 5000, 0, 0, 0, {{999, Op::tick}}, "00:00:00", 0, 0, 0},
    {"999 ms then 1999 ms carry to two seconds", 5000, 0, 0, 0, {{999, Op::tick}, {1999, Op::tick}}, "00:00:02", 0, 0, 2},
    {"half seconds carry", 0, 0, 0, 0, {{1500, Op::tick}, {1500, Op::tick}}, "00:00:03", 0, 0, 3},
    {"a minute from 59 s", 0, 0, 0, 59, {{1000, Op::tick}}, "00:01:00", 0, 1, 0},
    {"an hour from 59:59", 0, 0, 59, 59, {{1000, Op::tick}}, "01:00:00", 1, 0, 0},
    {"150 s in one tick carry two minutes", 0, 0, 0, 0, {{150000, Op::tick}}, "00:02:30", 0, 2, 30},
    {"61 min in one tick carry an hour", 0, 0, 0, 0, {{3660000, Op::tick}}, "01:01:00", 1, 1, 0},
    {"hours past two digits", 0, 99, 59, 59, {{1000, Op::tick}}, "100:00:00", 100, 0, 0},
    {"hours wrap after 65535", 0, 65535, 59, 59, {{1000, Op::tick}}, "00:00:00", 0, 0, 0},
    {"set time is shown as given", 0, 0, 75, 59, {}, "00:75:59", 0, 75, 59},
    {"unnormalised minutes carry at the next minute", 0, 0, 75, 59, {{1000, Op::tick}}, "01:16:00", 1, 16, 0},
    {"unnormalised minutes stay until a minute carries", 0, 0, 75, 10, {{1000, Op::tick}}, "00:75:11", 0, 75, 11},
    {"other timer events change nothing", 0, 0, 0, 0, {{5000, Op::otherTimer}}, "00:00:00", 0, 0, 0},
    {"the next clock tick counts what they skipped", 0, 0, 0, 0, {{5000, Op::otherTimer}, {0, Op::tick}}, "00:00:05", 0, 0, 5},
    {"a second tick in the same millisecond", 0, 0, 0, 0, {{1500, Op::tick}, {0, Op::tick}}, "00:00:01", 0, 0, 1},
    {"the tick count wraps at 2^32", kNearWrap, 0, 0, 0, {{2000, Op::tick}}, "00:00:02", 0, 0, 2},
    {"stop counts the seconds since the last tick", 0, 0, 0, 0, {{1000, Op::tick}, {1500, Op::stop}}, "00:00:02", 0, 0, 2},
    {"no time counts while stopped", 0, 0, 0, 0, {{1000, Op::stop}, {60000, Op::tick}}, "00:00:01", 0, 0, 1},
    {"a second stop counts nothing", 0, 0, 0, 0, {{1500, Op::stop}, {5000, Op::stop}}, "00:00:01", 0, 0, 1},
    {"start measures from its own moment", 0, 0, 0, 0,
     {{1000, Op::tick}, {1500, Op::stop}, {10000, Op::start}, {999, Op::tick}}, "00:00:02", 0, 0, 2},
    {"and counts from there", 0, 0, 0, 0,
     {{1000, Op::tick}, {1500, Op::stop}, {10000, Op::start}, {999, Op::tick}, {1, Op::tick}}, "00:00:03", 0, 0, 3},
};

class StatusBarClockTest : public ::testing::TestWithParam<ClockCase> {};

// Takes the pane's id and looks up its index, so callers do not depend on the order of the panes.
std::string PaneText(CTolvexStatusBar& bar, UINT pane) {
    return bar.GetPaneText(bar.CommandToIndex(pane)).str();
}

TEST_P(StatusBarClockTest, ShowsAndKeepsTheCountedTime) {
    const ClockCase& c = GetParam();
    // Declared before the frame, so the tick count is under control while the frame is built and
    // until after it is destroyed.
    TickClock clock(c.startTick);
    FrameHolder frame;
    ASSERT_TRUE(frame.IsValid());
    CTolvexStatusBar& bar = frame->m_wndStatusBar;

    bar.SetTime(c.hours, c.minutes, c.seconds);
    bar.StartClock();
    // A nonzero timer id marks a running clock and 0 a stopped one; the stop and start steps below
    // check the same rule.
    ASSERT_NE(bar.m_nTimer, 0u);
    for (const ClockStep& step : c.steps) {
        // Time moves before the operation, so a stop or tick sees the step's milliseconds as
        // already elapsed.
        clock.Advance(step.advance);
        switch (step.op) {
        case Op::tick: bar.SendMessage(WM_TIMER, CTolvexStatusBar::s_nClockEvent); break;
        // Any id other than the clock's own will do; the handler must neither count the time nor
        // lose it for the next clock tick.
        case Op::otherTimer: bar.SendMessage(WM_TIMER, CTolvexStatusBar::s_nClockEvent + 1); break;
        case Op::stop:
            bar.StopClock();
            EXPECT_EQ(bar.m_nTimer, 0u);
            break;
        case Op::start:
            bar.StartClock();
            EXPECT_NE(bar.m_nTimer, 0u);
            break;
        }
    }

    EXPECT_EQ(PaneText(bar, ID_INDICATOR_TIME), c.shown);
    // Starts at 1 so that an expected 0 has to be written by GetTime.
    WORD hours = 1, minutes = 1, seconds = 1;
    bar.GetTime(&hours, &minutes, &seconds);
    EXPECT_EQ(hours, c.endHours);
    EXPECT_EQ(minutes, c.endMinutes);
    EXPECT_EQ(seconds, c.endSeconds);
}

INSTANTIATE_TEST_SUITE_P(Clock, StatusBarClockTest, ::testing::ValuesIn(kClockCases),
                         [](const ::testing::TestParamInfo<ClockCase>& param) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // "999 ms count nothing" becomes 999_ms_count_nothing. Case names
                             // must still differ after this replacement, as GoogleTest rejects
                             // duplicates.
                             std::string name = param.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(StatusBarPanes, StartWithTheirStringsAt100Pixels) {
    FrameHolder frame;
    ASSERT_TRUE(frame.IsValid());
    CTolvexStatusBar& bar = frame->m_wndStatusBar;
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetItemID(0), ID_SEPARATOR);
    EXPECT_EQ(bar.GetItemID(1), ID_INDICATOR_STEPS);
    EXPECT_EQ(bar.GetItemID(2), ID_INDICATOR_TIME);
    // The distance pane, last, is hidden until the player shows it: no width, no border.
    EXPECT_EQ(bar.GetItemID(3), ID_INDICATOR_DISTANCE);
    UINT distanceId = 0, distanceStyle = 0;
    // Starts at -1 so that the width of 0 must come from GetPaneInfo.
    int distanceWidth = -1;
    bar.GetPaneInfo(3, distanceId, distanceStyle, distanceWidth);
    EXPECT_EQ(distanceWidth, 0);
    EXPECT_EQ(distanceStyle & SBPS_NOBORDERS, SBPS_NOBORDERS);
    for (int index : {1, 2}) {
        UINT id = 0, style = 0;
        int width = 0;
        bar.GetPaneInfo(index, id, style, width);
        EXPECT_EQ(width, 100) << "pane " << index;
        EXPECT_EQ(style & SBPS_DISABLED, 0u) << "pane " << index;
    }
    // The frame's update handler keeps both panes enabled, so they show text.
    frame->UpdateCommandUI();
    EXPECT_EQ(PaneText(bar, ID_INDICATOR_STEPS), "Steps: 0");
    EXPECT_EQ(PaneText(bar, ID_INDICATOR_TIME), "00:00:00");
    // Pane 0 shows the framework's idle prompt, the text behind string 57345.
    EXPECT_EQ(bar.GetPaneText(0).str(), "Ready");
}

// Covers a negative count and the largest int, so the number must be formatted as signed and
// without being cut short.
TEST(StatusBarPanes, StepCounterShowsTheSignedCount) {
    FrameHolder frame;
    ASSERT_TRUE(frame.IsValid());
    CTolvexStatusBar& bar = frame->m_wndStatusBar;
    const struct {
        int steps;
        const char* shown;
    } cases[] = {{0, "Steps: 0"}, {1, "Steps: 1"}, {-1, "Steps: -1"}, {2147483647, "Steps: 2147483647"}};
    for (const auto& c : cases) {
        bar.SetSteps(c.steps);
        // Runs the frame's update pass before reading, so the text must survive it and not fall
        // back to the starting string.
        frame->UpdateCommandUI();
        EXPECT_EQ(PaneText(bar, ID_INDICATOR_STEPS), c.shown);
    }
}

}  // namespace
