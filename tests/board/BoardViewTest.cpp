// The board on Qt's offscreen platform: the real application object, frame,
// document and views, driven with real Qt mouse events on the buttons' widgets.
#include "board/BoardGeometry.h"
#include "board/LogoView.h"
#include "board/TolvexView.h"
#include "frame/MainFrame.h"
#include "framework/CmdUI.h"
#include "framework/ResourceTables.h"
#include "framework/WinApp.h"
#include "framework/qt/WidgetAccess.h"
#include "game/TolvexDoc.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "res/WindowIds.h"
#include "shell/TolvexApp.h"
#include "tests/support/GameSession.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using tolvex::test::Shown;

// A child's outer rectangle in its parent's client coordinates.
CRect RectInParent(CWnd* child) {
    CRect rect;
    child->GetWindowRect(&rect);
    child->GetParent()->ScreenToClient(&rect);
    return rect;
}

class BoardViewTest : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    CWnd* Button(int id) { return boardView->GetDlgItem(id); }
    const CPiece& Piece(int id) {
        for (POSITION pos = gameDoc->m_layout.m_pieceList.GetHeadPosition(); pos != nullptr;) {
            auto* piece = static_cast<CPiece*>(gameDoc->m_layout.m_pieceList.GetNext(pos));
            if (piece->m_nID == id) return *piece;
        }
        ADD_FAILURE() << "no piece " << id;
        return *static_cast<CPiece*>(gameDoc->m_layout.m_pieceList.GetHead());
    }
    CBoardGeometry Geometry() const {
        return boardView->GetGeometry();
    }
    CRect ExpectedRect(int id) {
        const CPiece& p = Piece(id);
        return PieceButtonRect(Geometry(), p.m_nX, p.m_nY, p.m_nWidth, p.m_nHeight);
    }
    CString StepsPane() {
        return mainFrame->m_wndStatusBar.GetPaneText(mainFrame->m_wndStatusBar.CommandToIndex(ID_INDICATOR_STEPS));
    }
    BOOL Enabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        return ui.DoUpdate(mainFrame, TRUE);
    }
};

TEST_F(BoardViewTest, LogoGivesWayToTheBoardAtTheFirstNewGame) {
    EXPECT_TRUE(mainFrame->GetActiveView()->IsKindOf(RUNTIME_CLASS(CLogoView)));
    NewGame();
    EXPECT_FALSE(mainFrame->GetActiveView()->IsKindOf(RUNTIME_CLASS(CLogoView)));

    // The form's 360 x 455 client area, one-pixel border around it.
    EXPECT_EQ(boardView->m_rectInitial.Width(), 362);
    EXPECT_EQ(boardView->m_rectInitial.Height(), 457);
    EXPECT_EQ(Geometry(), (CBoardGeometry{60, 65, 60, 65}));
    for (int id = PIECE_ID_FIRST; id <= PIECE_ID_LAST; ++id)
        EXPECT_EQ(RectInParent(Button(id)), ExpectedRect(id)) << id;
}

TEST_F(BoardViewTest, DragOfAboutOneCellUpMovesAndCounts) {
    NewGame();
    const CPiece& vr0 = Piece(IDC_VR0);
    ASSERT_EQ(vr0.m_nX, 0);
    ASSERT_EQ(vr0.m_nY, 1);  // the cell above it is free at the start
    const int steps = gameDoc->m_nSteps;
    const CRect before = RectInParent(Button(IDC_VR0));

    Drag(IDC_VR0, QPoint(4, -50));  // 50 of 65 pixels: one cell

    EXPECT_EQ(vr0.m_nY, 0);
    CRect expected = before;
    expected.OffsetRect(0, -65);
    EXPECT_EQ(RectInParent(Button(IDC_VR0)), expected);
    EXPECT_EQ(gameDoc->m_nSteps, steps + 1);
    EXPECT_STREQ(StepsPane(), CString("Steps: ") + std::to_string(steps + 1).c_str());
    EXPECT_TRUE(gameDoc->m_bClockRunning);  // the first move starts the clock
}

TEST_F(BoardViewTest, TwoCellDragWhoseFirstStepIsRefusedTriesNothingMore) {
    NewGame();
    const CPiece& hr = Piece(IDC_HR);
    ASSERT_EQ(hr.m_nY, 0);  // top row: up is the border; left is free
    const int x = hr.m_nX;
    const CRect before = RectInParent(Button(IDC_HR));

    // Two cells up and one left: up is refused, and the left part is dropped.
    Drag(IDC_HR, QPoint(-60, -130));

    EXPECT_EQ(hr.m_nX, x);
    EXPECT_EQ(hr.m_nY, 0);
    EXPECT_EQ(RectInParent(Button(IDC_HR)), before);
    EXPECT_FALSE(gameDoc->CanUndo());
    EXPECT_TRUE(gameDoc->m_bClockRunning);  // an attempt still resumes the clock
}

TEST_F(BoardViewTest, DragFrameInvertsAcrossOtherButtonsAndLeavesNoTrace) {
    NewGame();
    const QImage before = Shown(boardView);
    QWidget* w = ButtonWidget(IDC_VR0);
    const CRect rectVR0 = RectInParent(Button(IDC_VR0));
    const QPoint start = w->rect().center();

    // One cell to the right: the outline lies over the small square beside it.
    QTest::mousePress(w, Qt::LeftButton, {}, start);
    QTest::mouseMove(w, start + QPoint(20, 0));
    QTest::mouseMove(w, start + QPoint(60, 0));
    AfxPumpMessages();
    const QImage during = Shown(boardView);

    CRect frame = rectVR0;
    frame.OffsetRect(60, 0);
    const CRect rectSS0 = RectInParent(Button(IDC_SS0));
    int inverted = 0;
    int onOther = 0;
    int outline = 0;
    for (int y = frame.top; y < frame.bottom; ++y) {
        for (int x : {frame.left, frame.right - 1}) {
            ++outline;
            const QRgb a = before.pixel(x, y);
            const QRgb b = during.pixel(x, y);
            if (qRed(b) == 255 - qRed(a) && qGreen(b) == 255 - qGreen(a) && qBlue(b) == 255 - qBlue(a)) {
                ++inverted;
                if (rectSS0.PtInRect(CPoint(x, y))) ++onOther;
            }
        }
    }
    EXPECT_EQ(inverted, outline);
    EXPECT_GT(onOther, 0);
    // Inside the outline nothing changes.
    EXPECT_EQ(during.pixel(frame.left + 10, frame.top + 10), before.pixel(frame.left + 10, frame.top + 10));

    // Back to the press point and release: no move, no trace.
    QTest::mouseMove(w, start);
    QTest::mouseRelease(w, Qt::LeftButton, {}, start);
    AfxPumpMessages();
    EXPECT_EQ(Shown(boardView), before);
    EXPECT_FALSE(gameDoc->CanUndo());
}

// Counts the paint events that reach a widget and each of its children;
// onFirstPaint runs as the first of them arrives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* root, std::function<void()> firstPaint = {})
        : rootWidget(root), onFirstPaint(std::move(firstPaint)) {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    std::map<QWidget*, int> counts;
    int Total() const {
        int n = 0;
        for (const auto& [w, c] : counts) n += c;
        return n;
    }
    int Most() const {
        int n = 0;
        for (const auto& [w, c] : counts) n = std::max(n, c);
        return n;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint && w != nullptr && (w == rootWidget || rootWidget->isAncestorOf(w))) {
            if (counts.empty() && onFirstPaint) onFirstPaint();
            ++counts[w];
        }
        return false;
    }

private:
    QWidget* rootWidget;
    std::function<void()> onFirstPaint;
};

// What the window's backing store holds of a widget: the pixels that go to the screen.
QImage InBackingStore(QWidget* w) {
    auto* store = dynamic_cast<QImage*>(w->window()->backingStore()->paintDevice());
    if (store == nullptr) return QImage();
    return store->copy(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())).convertToFormat(QImage::Format_RGB32);
}

TEST_F(BoardViewTest, ADragReleasePaintsTheMoveThenTheStepCountBeforeItReturnsAndLeavesNothingToPaintAfter) {
    NewGame();
    AfxPumpMessages();
    QWidget* viewWidget = AfxWidgetOf(boardView->GetSafeHwnd());
    QLabel* stepLabel = StepsLabel();
    ASSERT_NE(stepLabel, nullptr);
    ASSERT_EQ(stepLabel->text().toStdString(), "Steps: 0");
    QWidget* w = ButtonWidget(IDC_VR0);  // 60 x 130, below the free cell at the start
    // Up into the free cell and back down, released where the button now is,
    // with the pointer inside and outside the place it was pressed at (the
    // push button's own release differs).
    const struct {
        const char* name;
        int y, dy;
    } cases[] = {{"up, inside", 64, -50}, {"down, inside", 64, 50}, {"up, outside", 20, -62}, {"down, outside", 108, 62}};
    // The mouse goes to the top-level window, as the X server's does, so Qt
    // routes it and sends the moved button the pointer's arrival.
    QWindow* window = w->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int steps = gameDoc->m_nSteps;
        const QPoint start = w->mapTo(w->window(), QPoint(w->width() / 2, c.y));
        QTest::mouseMove(window, start);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(window, start + QPoint(2, c.dy * i / 4));
        AfxPumpMessages();  // the drag frame is drawn

        QString stepsAtBoardPaint;
        PaintCounter paints(viewWidget, [&] { stepsAtBoardPaint = stepLabel->text(); });
        PaintCounter panePaints(stepLabel);
        QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(2, c.dy));
        ASSERT_EQ(gameDoc->m_nSteps, steps + 1);
        // The release itself painted the moved piece and the cell it left
        // into what goes to the screen, each window once...
        EXPECT_GT(paints.Total(), 0);
        EXPECT_EQ(paints.Most(), 1);
        // ...the board before the new step count, which it then painted too...
        EXPECT_EQ(stepsAtBoardPaint.toStdString(), "Steps: " + std::to_string(steps));
        EXPECT_EQ(panePaints.Total(), 1);
        EXPECT_EQ(stepLabel->text().toStdString(), "Steps: " + std::to_string(steps + 1));
        EXPECT_EQ(std::string(StepsPane().GetString()), "Steps: " + std::to_string(steps + 1));
        EXPECT_EQ(InBackingStore(viewWidget), viewWidget->grab().toImage().convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(InBackingStore(stepLabel), stepLabel->grab().toImage().convertToFormat(QImage::Format_RGB32));
        const int duringRelease = paints.Total();
        // ...and left nothing of the board for a later turn of the event loop.
        AfxPumpMessages();
        EXPECT_EQ(paints.Total(), duringRelease);
    }
}

TEST_F(BoardViewTest, TheStepPaneKeepsItsWidthUntilItsTextNeedsMoreThenTakesWhatItNeeds) {
    NewGame();
    CTolvexStatusBar& bar = mainFrame->m_wndStatusBar;
    const int index = bar.CommandToIndex(ID_INDICATOR_STEPS);
    // Latin texts around the pane's width, with narrow and wide letters, and
    // texts of other scripts.
    const char* const texts[] = {"Steps: 0",
                                 "Steps: 2147483647",
                                 "Steps: -2147483647",
                                 "Steps: 1111111111111",
                                 "Steps: 00000000000",
                                 "Steps: 000000000000",
                                 "Steps: 0000000000000",
                                 "WWWWWWWWWWWWW",
                                 "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
                                 "Schritte: 12",
                                 "\xD0\xA8\xD0\xB0\xD0\xB3\xD0\xB8: 12",
                                 "\xD0\xA8\xD0\xB0\xD0\xB3\xD0\xB8: 1234567890123",
                                 "Steps: 7"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        bar.SetPaneText(index, text);
        AfxPumpMessages();
        QLabel* pane = nullptr;
        for (QLabel* label : AfxWidgetOf(bar.GetSafeHwnd())->findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(text)) pane = label;
        ASSERT_NE(pane, nullptr);
        const int givenWidth = 100 + 2 * pane->frameWidth() + 4;
        const int neededWidth = pane->fontMetrics().horizontalAdvance(pane->text()) + 2 * pane->frameWidth() + 4;
        EXPECT_EQ(pane->width(), std::max(givenWidth, neededWidth));
    }
}

TEST_F(BoardViewTest, DoubleClickMovesAsTheChoiceRuleSays) {
    NewGame();
    const CPiece& hr = Piece(IDC_HR);
    ASSERT_EQ(hr.m_nX, 1);
    ASSERT_EQ(hr.m_nY, 0);
    const CRect before = RectInParent(Button(IDC_HR));
    const int steps = gameDoc->m_nSteps;

    // Left is tried first and is free.
    DoubleClick(IDC_HR);
    EXPECT_EQ(hr.m_nX, 0);
    CRect expected = before;
    expected.OffsetRect(-60, 0);
    EXPECT_EQ(RectInParent(Button(IDC_HR)), expected);
    EXPECT_EQ(boardView->m_nLastDblClkPiece, IDC_HR);
    EXPECT_EQ(boardView->m_nLastDblClkDir, DIR_LEFT);

    // Now only the way back is open: taken, and remembered.
    DoubleClick(IDC_HR);
    EXPECT_EQ(hr.m_nX, 1);
    EXPECT_EQ(RectInParent(Button(IDC_HR)), before);
    EXPECT_EQ(boardView->m_nLastDblClkDir, DIR_RIGHT);
    EXPECT_EQ(gameDoc->m_nSteps, steps + 2);
}

TEST_F(BoardViewTest, ResizeLaysTheBoardOutAgain) {
    NewGame();
    CRect rectFrame;
    mainFrame->GetWindowRect(&rectFrame);
    CRect rectView;
    boardView->GetClientRect(&rectView);

    // 180 pixels wider, 90 higher: the view's client area grows by as much.
    AfxPumpMessages();
    QWidget* frameWidget = AfxWidgetOf(mainFrame->GetSafeHwnd());
    PaintCounter paints(frameWidget);
    mainFrame->MoveWindow(rectFrame.left, rectFrame.top, rectFrame.Width() + 180, rectFrame.Height() + 90);
    // The window at its new size is painted at once, as on the X server's
    // expose; each window once, and nothing more after: the status bar fits
    // its panes without asking for a second layout and paint.
    frameWidget->repaint();
    // (On Wayland the paint waits for the compositor's next frame.)
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.Total() > 0; }, 5000));
    AfxPumpMessages();
    EXPECT_EQ(paints.Most(), 1);
    CRect rectNew;
    boardView->GetClientRect(&rectNew);
    ASSERT_EQ(rectNew.Width(), rectView.Width() + 180);
    ASSERT_EQ(rectNew.Height(), rectView.Height() + 90);

    const CBoardGeometry g = ScaledBoardGeometry({60, 65, 60, 65}, 362, 457, rectNew.Width(), rectNew.Height());
    EXPECT_EQ(Geometry(), g);
    EXPECT_GT(g.m_nCellWidth, 80);
    for (int id = PIECE_ID_FIRST; id <= PIECE_ID_LAST; ++id)
        EXPECT_EQ(RectInParent(Button(id)), ExpectedRect(id)) << id;
    for (const CBorderLine& line : BoardBorderLines(g))
        EXPECT_EQ(RectInParent(boardView->GetDlgItem(line.m_nID)), line.m_rect) << line.m_nID;
}

// The size the player gives the window stays: through the fit to the form that
// opens every initial update, and into the next run through the profile. The
// board is laid out at that size as after a resize.
TEST_F(BoardViewTest, TheWindowKeepsItsSizeThroughAnInitialUpdateAndARestart) {
    NewGame();
    CRect rectFrame;
    mainFrame->GetWindowRect(&rectFrame);
    mainFrame->MoveWindow(rectFrame.left, rectFrame.top, rectFrame.Width() + 140, rectFrame.Height() + 70);
    AfxPumpMessages();
    CRect rectView;
    boardView->GetClientRect(&rectView);
    ASSERT_EQ(rectView.Width(), 360 + 140);
    const auto expectLaidOutAt = [this](const CRect& rect, const CBoardGeometry& g) {
        CRect rectNow;
        boardView->GetClientRect(&rectNow);
        EXPECT_EQ(rectNow, rect);
        EXPECT_EQ(Geometry(), g);
        for (int id = PIECE_ID_FIRST; id <= PIECE_ID_LAST; ++id)
            EXPECT_EQ(RectInParent(Button(id)), ExpectedRect(id)) << id;
        // The border lines follow the same geometry as the buttons.
        for (const CBorderLine& line : BoardBorderLines(g))
            EXPECT_EQ(RectInParent(boardView->GetDlgItem(line.m_nID)), line.m_rect) << line.m_nID;
    };
    const CBoardGeometry resized = ScaledBoardGeometry({60, 65, 60, 65}, 362, 457, rectView.Width(), rectView.Height());

    // A game opened through the framework's own open gives the view its initial
    // update again: the frame is fitted to the form, the geometry computed
    // afresh, and the window goes back to the kept size, laid out as after a
    // resize.
    boardView->SendMessage(WM_INITIALUPDATE);
    AfxPumpMessages();
    expectLaidOutAt(rectView, resized);

    // The next run fits the frame to the form, then goes back to the kept size.
    Stop();
    Start();
    NewGame();
    expectLaidOutAt(rectView, resized);
}

// A damaged size in the profile is not used: the window fits the form.
TEST_F(BoardViewTest, ADamagedWindowSizeInTheProfileIsIgnored) {
    const char* const damaged[][2] = {{"abc", "500"}, {"500", ""}, {"-400", "500"}, {"500", "99999999"}, {"12x", "500"}};
    for (const auto& entry : damaged) {
        SCOPED_TRACE(std::string(entry[0]) + " x " + entry[1]);
        Stop();
        app.WriteProfileString("Main Window", "Width", entry[0]);
        app.WriteProfileString("Main Window", "Height", entry[1]);
        Start();
        NewGame();
        CRect rectView;
        boardView->GetClientRect(&rectView);
        EXPECT_EQ(rectView, CRect(0, 0, 360, 455));
        EXPECT_EQ(Geometry(), (CBoardGeometry{60, 65, 60, 65}));
    }
}

// The framework's open (the recent-file list, the command line) sends the view
// one more initial update: after a resize, lines and buttons are laid out with
// one geometry at the size the player gave the window.
TEST_F(BoardViewTest, AnOpenAfterAResizePlacesLinesAndButtonsAlike) {
    NewGame();
    CRect rectFrame;
    mainFrame->GetWindowRect(&rectFrame);
    mainFrame->MoveWindow(rectFrame.left, rectFrame.top, rectFrame.Width() + 158, rectFrame.Height() + 172);
    AfxPumpMessages();
    ASSERT_GT(boardView->GetGeometry().m_nCellWidth, 60);
    CRect rectResized;
    boardView->GetClientRect(&rectResized);

    tolvex::test::ModalAnswerer answers;
    answers.Expect([](QWidget* box) { tolvex::test::ClickBoxButton(box, QMessageBox::No); });  // save first? No
    ASSERT_NE(app.OpenDocumentFile(CTolvexDoc::StartingPositionPath()), nullptr);
    AfxPumpMessages();
    EXPECT_TRUE(answers.AllAnswered());

    CRect rectClient;
    boardView->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient, rectResized);  // the player's size is kept
    const CBoardGeometry g = Geometry();
    EXPECT_EQ(g, ScaledBoardGeometry({60, 65, 60, 65}, 362, 457, rectResized.Width(), rectResized.Height()));
    for (int id = PIECE_ID_FIRST; id <= PIECE_ID_LAST; ++id)
        EXPECT_EQ(RectInParent(Button(id)), ExpectedRect(id)) << id;
    for (const CBorderLine& line : BoardBorderLines(g))
        EXPECT_EQ(RectInParent(boardView->GetDlgItem(line.m_nID)), line.m_rect) << line.m_nID;
    // The right edge runs just right of the right column's buttons.
    EXPECT_EQ(RectInParent(boardView->GetDlgItem(IDC_LINE_RIGHT)).left, RectInParent(Button(IDC_VR1)).right + 1);
}

TEST_F(BoardViewTest, StopAndResumeEnableEachOther) {
    NewGame();
    EXPECT_FALSE(gameDoc->m_bClockRunning);
    EXPECT_FALSE(Enabled(ID_PLAY_STOP));
    EXPECT_TRUE(Enabled(ID_PLAY_RESUME));
    EXPECT_FALSE(mainFrame->ExecuteCommand(ID_PLAY_STOP));

    EXPECT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_RESUME));
    EXPECT_TRUE(gameDoc->m_bClockRunning);
    EXPECT_TRUE(Enabled(ID_PLAY_STOP));
    EXPECT_FALSE(Enabled(ID_PLAY_RESUME));

    EXPECT_TRUE(mainFrame->ExecuteCommand(ID_PLAY_STOP));
    EXPECT_FALSE(gameDoc->m_bClockRunning);
    EXPECT_TRUE(Enabled(ID_PLAY_RESUME));
}

TEST_F(BoardViewTest, PieceDrawsRaisedEdgesAndItsLabelCentred) {
    NewGame();
    CWnd* button = Button(IDC_VR0);  // 59 x 129 pixels
    const QImage img = Shown(button);
    const int w = img.width();
    const int h = img.height();
    ASSERT_EQ(w, 59);
    const int y = h / 3;
    EXPECT_EQ(img.pixel(0, y), qRgb(192, 192, 192));
    EXPECT_EQ(img.pixel(1, y), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(w - 2, y), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(w - 1, y), qRgb(64, 64, 64));
    EXPECT_EQ(img.pixel(w / 2, h - 1), qRgb(64, 64, 64));
    EXPECT_EQ(img.pixel(w / 2, 1), qRgb(255, 255, 255));

    const QImage label = QImage(AfxFindImage(AfxImageKind::bitmap, IDB_LABEL_VR)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(label.size(), QSize(48, 48));
    EXPECT_EQ(img.copy((w - 48) / 2, (h - 48) / 2, 48, 48), label);
}

}  // namespace
