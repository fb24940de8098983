// Message maps, sent and posted messages, the button's own processing of real
// mouse input, timers, and the routing of commands.
#include "framework/CmdUI.h"
#include "framework/qt/WidgetAccess.h"
#include "tests/framework/gui/FrameworkFixture.h"

#include <QPushButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// Sends messages, timers, mouse input and commands through the framework and checks which handler
// gets them. Two small window classes, one derived from the other, record their calls in vectors;
// their maps share one message number so that the search order shows. They are created as children
// of the fixture's view, whose own button takes the mouse test. The routing test uses the
// fixture's log instead, where the view, document, frame and application leave their names.
inline constexpr UINT WM_T_BOTH = WM_USER + 5;   // in both tables
inline constexpr UINT WM_T_BASE = WM_USER + 6;   // only in the base's
inline constexpr UINT WM_T_POSTED = WM_USER + 7;

// Handlers append to calls, and OnBoth and OnBaseOnly return different numbers, so a test can tell
// from the result of SendMessage alone who answered.
class CBaseTestWnd : public CWnd {
public:
    std::vector<std::string> calls;
    LRESULT OnBoth(WPARAM, LPARAM) { calls.push_back("base both"); return 1; }
    LRESULT OnBaseOnly(WPARAM, LPARAM) { calls.push_back("base only"); return 2; }
    LRESULT OnPosted(WPARAM w, LPARAM) { calls.push_back("posted " + std::to_string(w)); return 0; }
    void OnTimer(UINT_PTR eventId) { timers.push_back(eventId); }
    std::vector<UINT_PTR> timers;
    DECLARE_MESSAGE_MAP()
};

// Ties message numbers to members. The second macro argument names the class whose map is searched
// when this one has no entry.
BEGIN_MESSAGE_MAP(CBaseTestWnd, CWnd)
    afx::OnMessage<WM_T_BOTH, &CBaseTestWnd::OnBoth>(),
    afx::OnMessage<WM_T_BASE, &CBaseTestWnd::OnBaseOnly>(),
    afx::OnMessage<WM_T_POSTED, &CBaseTestWnd::OnPosted>(),
    afx::OnTimer<&CBaseTestWnd::OnTimer>(),
END_MESSAGE_MAP()

class CDerivedTestWnd : public CBaseTestWnd {
public:
    // Hides the base's OnBoth but does not override it, as neither is virtual; which of them runs
    // is decided by the maps.
    LRESULT OnBoth(WPARAM, LPARAM) { calls.push_back("derived both"); return 3; }
    DECLARE_MESSAGE_MAP()
};

// Has no entry for WM_T_BASE, so that message must go on to the base's map.
BEGIN_MESSAGE_MAP(CDerivedTestWnd, CBaseTestWnd)
    afx::OnMessage<WM_T_BOTH, &CDerivedTestWnd::OnBoth>(),
END_MESSAGE_MAP()

using DispatchTest = FrameworkTest;

TEST_F(DispatchTest, MapsAreSearchedFromTheMostDerivedClassDown) {
    CDerivedTestWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "derived", WS_CHILD, CRect(0, 0, 10, 10), &View(), 2001));
    EXPECT_EQ(wnd.SendMessage(WM_T_BOTH), 3);
    EXPECT_EQ(wnd.SendMessage(WM_T_BASE), 2);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 50), 0);  // nobody: the widget's own processing
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"derived both", "base only"}));
}

TEST_F(DispatchTest, SendRunsAtOncePostWaitsForTheLoopAndDiesWithTheWindow) {
    // The object outlives its window here: DestroyWindow ends only the window, calls can still be
    // read afterwards, and the test deletes the object itself.
    auto* wnd = new CBaseTestWnd;
    ASSERT_TRUE(wnd->Create(nullptr, "posted", WS_CHILD, CRect(0, 0, 10, 10), &View(), 2002));
    EXPECT_TRUE(wnd->PostMessage(WM_T_POSTED, 1));
    wnd->SendMessage(WM_T_POSTED, 2);
    EXPECT_EQ(wnd->calls, std::vector<std::string>{"posted 2"});
    AfxPumpMessages();
    // Posted first but run second: the sent message did not wait for the loop.
    EXPECT_EQ(wnd->calls, (std::vector<std::string>{"posted 2", "posted 1"}));

    // A message posted to a window that goes first is dropped.
    EXPECT_TRUE(wnd->PostMessage(WM_T_POSTED, 3));
    wnd->DestroyWindow();
    EXPECT_EQ(wnd->GetSafeHwnd(), nullptr);
    AfxPumpMessages();
    // Still the two earlier entries; message 3 never arrived.
    EXPECT_EQ(wnd->calls.size(), 2u);
    delete wnd;
}

TEST_F(DispatchTest, TimersDeliverTheirEventIdUntilKilled) {
    CBaseTestWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "timer", WS_CHILD, CRect(0, 0, 10, 10), &View(), 2003));
    EXPECT_EQ(wnd.SetTimer(7, 1), 7u);
    // Returns at the first tick; the 5000 ms are only the limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !wnd.timers.empty(); }, 5000));
    EXPECT_EQ(wnd.timers.front(), 7u);
    EXPECT_TRUE(wnd.KillTimer(7));
    // Killing the timer a second time reports that there is none.
    EXPECT_FALSE(wnd.KillTimer(7));
    // Lets anything still waiting arrive before the count is taken, so that a late tick is not
    // mistaken for a running timer.
    AfxPumpMessages();
    const std::size_t seen = wnd.timers.size();
    // Long enough for many ticks of a 1 ms timer, had it gone on.
    QTest::qWait(20);
    EXPECT_EQ(wnd.timers.size(), seen);
}

// Real mouse input on the template's button, bound to the view's member.
TEST_F(DispatchTest, MouseMessagesReachTheBoundButtonAndDefaultPressesIt) {
    CTestButton& btn = View().button;
    ASSERT_NE(btn.GetSafeHwnd(), nullptr);
    // The very member object comes back, not another wrapper of the same window.
    EXPECT_EQ(View().GetDlgItem(IDC_TEST_BUTTON), &btn);
    auto* w = static_cast<QPushButton*>(WidgetOf(btn));

    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 12));
    // Exactly one event: the press does not bring a mouse move with it.
    ASSERT_EQ(btn.events.size(), 1u);
    EXPECT_EQ(btn.events[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(btn.events[0].point, CPoint(10, 12));
    // The button's own processing: pressed, focused, holding the mouse.
    EXPECT_TRUE(w->isDown());
    EXPECT_TRUE(w->hasFocus());
    EXPECT_EQ(CWnd::GetCapture(), &btn);

    // Outside the button while captured: negative client coordinates.
    QTest::mouseMove(w, QPoint(-5, -3));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-5, -3));
    ASSERT_EQ(btn.events.size(), 3u);
    EXPECT_EQ(btn.events[1].message, WM_MOUSEMOVE);
    EXPECT_EQ(btn.events[1].point, CPoint(-5, -3));
    EXPECT_EQ(btn.events[2].message, WM_LBUTTONUP);
    EXPECT_EQ(btn.events[2].point, CPoint(-5, -3));
    // Released outside, the button comes up and gives the mouse back.
    EXPECT_FALSE(w->isDown());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// A press, a drag away and back, and a press at the same place at once: the
// drag ended the double click, so the second press is a press of its own
// (two quick drags from one place both start).
TEST_F(DispatchTest, ADragBetweenTwoPressesEndsTheirDoubleClick) {
    CTestButton& btn = View().button;
    auto* w = static_cast<QPushButton*>(WidgetOf(btn));
    const QPoint at(10, 12);
    // Events with timestamps of their own, 10 ms apart (QTest spaces its
    // presses by the double-click interval, so it never makes this case).
    ulong time = 100000;
    auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
        e.setTimestamp(time += 10);
        QApplication::sendEvent(w, &e);
    };
    auto presses = [&btn] {
        std::size_t n = 0;
        for (const auto& e : btn.events) n += e.message == WM_LBUTTONDOWN ? 1 : 0;
        return n;
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseMove, at + QPoint(40, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at + QPoint(40, 0), Qt::NoButton);
    send(QEvent::MouseMove, at, Qt::NoButton);
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(presses(), 2u) << "the press after the drag starts a drag of its own";

    // No move between: the second press is the double click's, no press of its own.
    btn.events.clear();
    time += 10000;
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(presses(), 1u);
}

struct CRouteCase {
    const char* name;
    UINT id;
    const char* carriedOutBy;  // nullptr: not carried out
};

class RoutingTest : public FrameworkTest, public ::testing::WithParamInterface<CRouteCase> {};

// Asks for the command's state first and then carries it out; both must agree on whether anyone
// handles it.
TEST_P(RoutingTest, GoesToViewDocumentFrameThenApplication) {
    const CRouteCase& c = GetParam();
    CCmdUI state;
    state.m_nID = c.id;
    // TRUE asks for the command to be disabled if nobody handles it. Comparing with FALSE turns
    // BOOL into bool.
    EXPECT_EQ(state.DoUpdate(&Frame(), TRUE) != FALSE, c.carriedOutBy != nullptr);
    EXPECT_EQ(Frame().ExecuteCommand(c.id) != FALSE, c.carriedOutBy != nullptr);
    std::vector<std::string> expected;
    if (c.carriedOutBy != nullptr) expected.push_back(std::string(c.carriedOutBy) + ":" + std::to_string(c.id));
    // At most one entry is expected. For all_four_view_first that is "view:" and the id, so the
    // route stops at the first taker, and asking for the state leaves no entry.
    EXPECT_EQ(Log(), expected);
}

INSTANTIATE_TEST_SUITE_P(Commands, RoutingTest,
                         ::testing::Values(CRouteCase{"view", ID_T_VIEW, "view"}, CRouteCase{"document", ID_T_DOC, "doc"},
                                           CRouteCase{"frame", ID_T_FRAME, "frame"},
                                           CRouteCase{"application", ID_T_APP, "app"},
                                           CRouteCase{"all_four_view_first", ID_T_ALL, "view"},
                                           CRouteCase{"nobody", ID_T_NONE, nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
