// The main frame: its bars as the frame creation builds them, and the view
// switch with a stand-in document and views.
#include "frame/MainFrame.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "framework/qt/WidgetAccess.h"
#include "res/ResourceIds.h"
#include "tests/shell/ShellTestSupport.h"

#include "framework/qt/WidgetAccess.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using tolvex::test::FrameHolder;

class CStandInDoc : public CDocument {
    DECLARE_DYNCREATE(CStandInDoc)
public:
    CStandInDoc() { ++alive; }
    ~CStandInDoc() override { --alive; }
    int position = 42;  // stands for the game in play
    static inline int alive = 0;
};
IMPLEMENT_DYNCREATE(CStandInDoc, CDocument)

class CStandInView : public CView {
    DECLARE_DYNCREATE(CStandInView)
public:
    ~CStandInView() override { ++deleted; }
    static inline int deleted = 0;
};
IMPLEMENT_DYNCREATE(CStandInView, CView)

class CNextView : public CView {
    DECLARE_DYNCREATE(CNextView)
public:
    CNextView() { ++made; }
    void OnInitialUpdate() override {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    int initialUpdates = 0;
    static inline int made = 0;
};
IMPLEMENT_DYNCREATE(CNextView, CView)

// A frame made the way the document template makes it: with a document and a
// first view.
struct FrameWithView {
    FrameWithView() {
        tolvex::test::UseGameResources();
        doc = new CStandInDoc;
        frame = new CMainFrame;
        CCreateContext context;
        context.m_pNewViewClass = const_cast<CRuntimeClass*>(RUNTIME_CLASS(CStandInView));
        context.m_pCurrentDoc = doc;
        context.m_pCurrentFrame = frame;
        if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
            frame = nullptr;
            return;
        }
        if (frame->GetActiveView() == nullptr)
            frame->SetActiveView(static_cast<CView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST)));
        frame->ShowWindow(SW_SHOWNORMAL);
    }
    ~FrameWithView() {
        // The last view going takes the document with it.
        if (frame != nullptr) frame->DestroyWindow();
    }
    CStandInDoc* doc = nullptr;
    CMainFrame* frame = nullptr;
};

TEST(MainFrameCreate, BuildsToolbarAtTopAndStatusBarAtBottom) {
    FrameHolder frame;
    ASSERT_TRUE(frame.IsValid());
    CTolvexToolBar& toolBar = frame->m_wndToolBar;
    EXPECT_EQ(toolBar.GetDlgCtrlID(), int(AFX_IDW_TOOLBAR));
    EXPECT_EQ(frame->m_wndStatusBar.GetDlgCtrlID(), int(AFX_IDW_STATUS_BAR));
    EXPECT_EQ(frame->GetControlBar(AFX_IDW_TOOLBAR), &toolBar);
    EXPECT_EQ(frame->GetControlBar(AFX_IDW_STATUS_BAR), &frame->m_wndStatusBar);
    EXPECT_EQ(toolBar.GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY), CBRS_TOOLTIPS | CBRS_FLYBY);
    EXPECT_EQ(toolBar.GetBarStyle() & CBRS_ALIGN_ANY, CBRS_TOP);
    EXPECT_EQ(toolBar.m_dwDockStyle, CBRS_ALIGN_ANY);

    const UINT expected[] = {ID_FILE_NEWGAME, ID_FILE_OPENGAME, ID_FILE_SAVEGAME, ID_SEPARATOR,
                             ID_EDIT_UNDO,    ID_EDIT_REDO,     ID_PLAY_STOP,     ID_PLAY_RESUME,
                             ID_SEPARATOR,    ID_APP_ABOUT,     ID_CONTEXT_HELP};
    ASSERT_EQ(toolBar.GetCount(), int(std::size(expected)));
    for (int i = 0; i < toolBar.GetCount(); ++i) EXPECT_EQ(toolBar.GetItemID(i), expected[i]) << "entry " << i;
}

TEST(MainFrameSwitchView, ReplacesTheViewAndKeepsTheDocument) {
    CStandInView::deleted = 0;
    FrameWithView f;
    ASSERT_NE(f.frame, nullptr);
    CView* old = f.frame->GetActiveView();
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(old->IsKindOf(RUNTIME_CLASS(CStandInView)));
    f.doc->position = 7;

    ASSERT_TRUE(f.frame->SwitchView(RUNTIME_CLASS(CNextView)));

    CView* newView = f.frame->GetActiveView();
    ASSERT_NE(newView, nullptr);
    ASSERT_TRUE(newView->IsKindOf(RUNTIME_CLASS(CNextView)));
    auto* next = static_cast<CNextView*>(newView);
    EXPECT_EQ(CStandInView::deleted, 1);  // the old view and its window are gone
    EXPECT_EQ(CStandInDoc::alive, 1);
    EXPECT_EQ(f.doc->position, 7);
    EXPECT_TRUE(f.doc->m_bAutoDelete);
    EXPECT_EQ(newView->GetDocument(), f.doc);
    POSITION pos = f.doc->GetFirstViewPosition();
    EXPECT_EQ(f.doc->GetNextView(pos), newView);
    EXPECT_EQ(pos, nullptr);  // its only view
    EXPECT_EQ(newView->GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST));
    EXPECT_TRUE(newView->IsWindowVisible());
    EXPECT_TRUE(newView->GetStyle() & WS_BORDER);

    // Between the toolbar and the status bar.
    CRect rectView, rectTool, rectStatus;
    newView->GetWindowRect(&rectView);
    f.frame->m_wndToolBar.GetWindowRect(&rectTool);
    f.frame->m_wndStatusBar.GetWindowRect(&rectStatus);
    EXPECT_FALSE(rectView.IsRectEmpty());
    EXPECT_GE(rectView.top, rectTool.bottom);
    EXPECT_LE(rectView.bottom, rectStatus.top);

    // The initial update is posted: it runs after the current message.
    EXPECT_EQ(next->initialUpdates, 0);
    AfxPumpMessages();
    EXPECT_EQ(next->initialUpdates, 1);
}

// Shows the frame and waits for the icon its window gets once its first frame
// is out (Wayland's compositor may take a few turns of the loop to show it).
QIcon IconOnceShown(FrameHolder& frame) {
    QWidget* widget = AfxWidgetOf(frame->GetSafeHwnd());
    frame->ShowWindow(SW_SHOW);
    QTest::qWaitFor([&] { return !widget->windowIcon().isNull(); }, 5000);
    return widget->windowIcon();
}

// The window icon, given to the window once its first frame is out: each drawn
// size as it was drawn, any other size from the scalable picture, and the same
// icon on the application's other windows.
TEST(MainFrameCreate, CarriesTheIconAtEveryDrawnSizeAndAScalableOne) {
    FrameHolder frame;
    ASSERT_TRUE(frame.IsValid());
    EXPECT_TRUE(AfxWidgetOf(frame->GetSafeHwnd())->windowIcon().isNull()) << "before the first frame";
    const QIcon icon = IconOnceShown(frame);
    QList<QSize> expected;
    for (int n : {16, 32, 48, 64, 128, 256}) expected << QSize(n, n);
    EXPECT_EQ(icon.availableSizes(), expected);
    for (int n : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(n);
        const QImage drawn(QString(":/tolvex/icon-%1.png").arg(n));
        ASSERT_FALSE(drawn.isNull());
        // Both through a pixmap, which keeps its colours premultiplied.
        EXPECT_EQ(icon.pixmap(QSize(n, n)).toImage(), QPixmap::fromImage(drawn).toImage());
    }
    // 96 pixels, drawn from the SVG: the red name at the top, the green frame below.
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("svg")) << "Qt's SVG support (libqt6svg6) is missing";
    const QImage at96 = icon.pixmap(QSize(96, 96)).toImage();
    ASSERT_EQ(at96.size(), QSize(96, 96));
    EXPECT_EQ(at96.pixelColor(23, 60), QColor(0, 128, 0));
    int red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 96; ++x) {
            const QColor c = at96.pixelColor(x, y);
            if (c.alpha() == 255 && c.red() > 200 && c.green() < 80) ++red;
        }
    EXPECT_GT(red, 150);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

// Whether Qt's SVG icon engine is in the process (the toolbar's standard
// icons bring in the SVG image reader, the engine comes only with an SVG icon).
bool SvgIconEngineLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libqsvgicon") != std::string::npos) return true;
    return false;
}

// The window and the window system take the drawn sizes only: the scalable
// picture, and Qt's SVG icon engine behind it, are read when a size that was not
// drawn is first asked for.
// Run in a process of its own, as ctest runs each test.
TEST(MainFrameIcon, ReadsTheScalableIconOnlyForASizeNotDrawn) {
    FrameHolder frame;
    ASSERT_TRUE(frame.IsValid());
    const QIcon icon = IconOnceShown(frame);
    ASSERT_FALSE(icon.isNull());
    for (int n : {16, 32, 48, 64, 128, 256}) EXPECT_FALSE(icon.pixmap(QSize(n, n)).isNull()) << n;
    EXPECT_FALSE(SvgIconEngineLoaded());
    EXPECT_EQ(icon.pixmap(QSize(96, 96)).size(), QSize(96, 96));
    EXPECT_TRUE(SvgIconEngineLoaded()) << "Qt's SVG support (libqt6svg6) is missing";
}

// The window system reads the icon when the window is made; the icon keeps
// no pictures after that: each size asked for is read again from its file.
TEST(MainFrameIcon, KeepsNoPicturesOfItsOwn) {
    FrameHolder frame;
    ASSERT_TRUE(frame.IsValid());
    const QIcon icon = IconOnceShown(frame);
    for (int n : {16, 256}) {
        SCOPED_TRACE(n);
        const QPixmap first = icon.pixmap(QSize(n, n));
        const QPixmap second = icon.pixmap(QSize(n, n));
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.toImage(), second.toImage());
        EXPECT_NE(first.cacheKey(), second.cacheKey()) << "the same picture, kept between the two";
    }
}

TEST(MainFrameSwitchView, RefusesWithoutAnActiveView) {
    FrameHolder frame;
    ASSERT_TRUE(frame.IsValid());
    ASSERT_EQ(frame->GetActiveView(), nullptr);
    const int made = CNextView::made;
    EXPECT_FALSE(frame->SwitchView(RUNTIME_CLASS(CNextView)));
    EXPECT_EQ(CNextView::made, made);  // no view was even made
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), nullptr);
}

TEST(MainFrameCommands, CopyCutPasteAndPaneKeysReachNoHandler) {
    FrameWithView f;
    ASSERT_NE(f.frame, nullptr);
    for (UINT id : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE, ID_FILE_QUITGAME})
        EXPECT_FALSE(f.frame->ExecuteCommand(id)) << id;
}

}  // namespace
