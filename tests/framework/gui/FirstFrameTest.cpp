// Work that waits for the main window's first frame: it runs after the window
// has been painted, once, and at the end of the run when no frame was shown.
#include "framework/qt/WidgetAccess.h"
#include "tests/framework/gui/FrameworkFixture.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Counts the paint events of the widgets of one top-level window.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* top) : topWidget(top) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int Count() const { return paints; }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == topWidget)
            ++paints;
        return false;
    }

private:
    QWidget* topWidget;
    int paints = 0;
};

using FirstFrameTest = FrameworkTest;

TEST_F(FirstFrameTest, WorkWaitsForTheFirstPaintOfTheMainWindowAndRunsOnce) {
    // A new start, stopped before the message loop has shown anything.
    AfxWinTerm(app);
    delete app;
    app = new CTestApp;
    ASSERT_TRUE(AfxWinInit(app, ""));
    QWidget* top = WidgetOf(Frame());
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->isVisible());
    const PaintCounter paints(top);

    int runs = 0, paintsBefore = -1;
    App().AfterFirstFrame([&] {
        ++runs;
        paintsBefore = paints.Count();
    });
    EXPECT_EQ(runs, 0) << "ran before the window was painted";
    AfxPumpMessages();
    EXPECT_EQ(runs, 1);
    EXPECT_GT(paintsBefore, 0) << "ran before the window's first paint";

    // Once the frame is out, later work runs at once; nothing runs twice.
    int later = 0;
    App().AfterFirstFrame([&] { ++later; });
    EXPECT_EQ(later, 1);
    top->update();
    AfxPumpMessages();
    AfxWinTerm(app);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(later, 1);
    delete app;
    app = nullptr;
}

TEST_F(FirstFrameTest, WorkForAWindowThatNeverShowedAFrameRunsAtTheEnd) {
    AfxWinTerm(app);
    delete app;
    app = new CTestApp;
    ASSERT_TRUE(AfxWinInit(app, ""));
    int runs = 0;
    App().AfterFirstFrame([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    AfxWinTerm(app);  // no message was handled: the window never painted
    EXPECT_EQ(runs, 1);
    delete app;
    app = nullptr;
}

}  // namespace
