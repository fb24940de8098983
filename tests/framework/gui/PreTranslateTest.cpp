// PreTranslateMessage: each key press and mouse press is shown once to the
// window it is for and to each parent up to the frame, before the window or
// any shortcut sees it; a press taken there goes no further.
#include "framework/qt/WidgetAccess.h"
#include "tests/framework/gui/FrameworkFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

class PreTranslateTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        QWidget* w = WidgetOf(Frame());
        w->activateWindow();
        QApplication::setActiveWindow(w);
        Log().clear();
        Presses().clear();
    }
    QWidget* Button() const { return WidgetOf(View().button); }
    static int Count(const std::string& entry) { return int(std::count(Log().begin(), Log().end(), entry)); }
    static int Shown(const std::string& press) { return int(std::count(Presses().begin(), Presses().end(), press)); }
    static std::string Press(const char* who, UINT message, UINT param) {
        return std::string(who) + ":" + std::to_string(message) + ":" + std::to_string(param);
    }
};

TEST_F(PreTranslateTest, AKeyIsShownOnceToEachWindowOnItsWayUp) {
    // The button ignores Q; Qt hands the press on to its parents, but each
    // window is asked once.
    QTest::keyClick(Button(), Qt::Key_Q);
    AfxPumpMessages();
    EXPECT_EQ(Shown(Press("view", WM_KEYDOWN, 'Q')), 1);
    EXPECT_EQ(Shown(Press("frame", WM_KEYDOWN, 'Q')), 1);
    // The view is asked before the frame.
    const auto view = std::find(Presses().begin(), Presses().end(), Press("view", WM_KEYDOWN, 'Q'));
    const auto frame = std::find(Presses().begin(), Presses().end(), Press("frame", WM_KEYDOWN, 'Q'));
    EXPECT_LT(view, frame);

    // Each press counts again, arrows and Shift+Tab with their own codes.
    QTest::keyClick(Button(), Qt::Key_Q);
    QTest::keyClick(Button(), Qt::Key_Left);
    QTest::keyClick(Button(), Qt::Key_Backtab, Qt::ShiftModifier);
    AfxPumpMessages();
    EXPECT_EQ(Shown(Press("view", WM_KEYDOWN, 'Q')), 2);
    EXPECT_EQ(Shown(Press("view", WM_KEYDOWN, VK_LEFT)), 1);
    EXPECT_EQ(Shown(Press("view", WM_KEYDOWN, VK_TAB)), 1);
}

TEST_F(PreTranslateTest, ATakenKeyRunsNoShortcutAndAnUntakenOneDoes) {
    QTest::keyClick(Button(), Qt::Key_F, Qt::ControlModifier);
    AfxPumpMessages();
    EXPECT_EQ(Count("frame:" + std::to_string(ID_T_FRAME)), 1);

    View().takeMessage = WM_KEYDOWN;
    QTest::keyClick(Button(), Qt::Key_F, Qt::ControlModifier);
    AfxPumpMessages();
    EXPECT_EQ(Count("frame:" + std::to_string(ID_T_FRAME)), 1);  // not again
    EXPECT_EQ(Shown(Press("view", WM_KEYDOWN, 'F')), 2);
    EXPECT_EQ(Shown(Press("frame", WM_KEYDOWN, 'F')), 1);  // the view took the second
}

TEST_F(PreTranslateTest, ATakenMouseDownNeverReachesTheButton) {
    QTest::mouseClick(Button(), Qt::LeftButton);
    AfxPumpMessages();
    EXPECT_EQ(Shown(Press("view", WM_LBUTTONDOWN, 0)), 1);
    ASSERT_FALSE(View().button.events.empty());
    EXPECT_EQ(View().button.events.front().message, UINT(WM_LBUTTONDOWN));

    View().button.events.clear();
    View().takeMessage = WM_LBUTTONDOWN;
    QTest::mouseClick(Button(), Qt::LeftButton);
    AfxPumpMessages();
    EXPECT_EQ(Shown(Press("view", WM_LBUTTONDOWN, 0)), 2);
    for (const auto& e : View().button.events) EXPECT_NE(e.message, UINT(WM_LBUTTONDOWN));
}

TEST_F(PreTranslateTest, KeysInAMessageBoxAreNotTheFramesToTake) {
    View().takeMessage = WM_KEYDOWN;
    // The box's parent is the frame, but it is a window of its own: Return
    // reaches its button and closes it, and nobody in the frame is asked.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
    });
    QMessageBox box(QMessageBox::Information, "Tester", "text", QMessageBox::Ok, WidgetOf(Frame()));
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
    EXPECT_EQ(Shown(Press("view", WM_KEYDOWN, VK_RETURN)), 0);
    EXPECT_EQ(Shown(Press("frame", WM_KEYDOWN, VK_RETURN)), 0);
}

}  // namespace
