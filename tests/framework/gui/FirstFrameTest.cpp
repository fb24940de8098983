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
    explicit PaintCounter(QWidget* top) : m_top(top) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int Count() const { return m_nPaints; }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_top)
            ++m_nPaints;
        return false;
    }

private:
    QWidget* m_top;
    int m_nPaints = 0;
};

using FirstFrameTest = FrameworkTest;

TEST_F(FirstFrameTest, WorkWaitsForTheFirstPaintOfTheMainWindowAndRunsOnce) {
    // A new start, stopped before the message loop has shown anything.
    AfxWinTerm(m_pApp);
    delete m_pApp;
    m_pApp = new CTestApp;
    ASSERT_TRUE(AfxWinInit(m_pApp, ""));
    QWidget* top = WidgetOf(Frame());
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->isVisible());
    const PaintCounter paints(top);

    int nRuns = 0, nPaintsBefore = -1;
    App().AfterFirstFrame([&] {
        ++nRuns;
        nPaintsBefore = paints.Count();
    });
    EXPECT_EQ(nRuns, 0) << "ran before the window was painted";
    AfxPumpMessages();
    EXPECT_EQ(nRuns, 1);
    EXPECT_GT(nPaintsBefore, 0) << "ran before the window's first paint";

    // Once the frame is out, later work runs at once; nothing runs twice.
    int nLater = 0;
    App().AfterFirstFrame([&] { ++nLater; });
    EXPECT_EQ(nLater, 1);
    top->update();
    AfxPumpMessages();
    AfxWinTerm(m_pApp);
    EXPECT_EQ(nRuns, 1);
    EXPECT_EQ(nLater, 1);
    delete m_pApp;
    m_pApp = nullptr;
}

TEST_F(FirstFrameTest, WorkForAWindowThatNeverShowedAFrameRunsAtTheEnd) {
    AfxWinTerm(m_pApp);
    delete m_pApp;
    m_pApp = new CTestApp;
    ASSERT_TRUE(AfxWinInit(m_pApp, ""));
    int nRuns = 0;
    App().AfterFirstFrame([&] { ++nRuns; });
    EXPECT_EQ(nRuns, 0);
    AfxWinTerm(m_pApp);  // no message was handled: the window never painted
    EXPECT_EQ(nRuns, 1);
    delete m_pApp;
    m_pApp = nullptr;
}

}  // namespace
