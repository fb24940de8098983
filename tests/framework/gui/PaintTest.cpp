// Retained painting: windows are asked to paint only when invalidated or
// resized (a move keeps the pixels), a paint that draws nothing keeps the old
// pixels, inverted drawing outside painting
// goes above the children and vanishes when drawn twice; dialog units and the
// one-pixel border.
#include "framework/DC.h"
#include "framework/qt/WidgetAccess.h"
#include "tests/framework/gui/FrameworkFixture.h"

#include <QImage>
#include <QTest>

namespace {

// Paints a red square the first time only.
class CPaintOnceWnd : public CWnd {
public:
    int paints = 0;
    void OnPaint() {
        CPaintDC dc(this);
        if (paints++ == 0) dc.FillSolidRect(CRect(2, 2, 18, 18), RGB(255, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintOnceWnd, CWnd)
    afx::OnPaint<&CPaintOnceWnd::OnPaint>(),
END_MESSAGE_MAP()

QImage Shown(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

class PaintTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        WidgetOf(Frame())->show();
        AfxPumpMessages();
    }
};

TEST_F(PaintTest, PaintsOnlyWhenInvalidatedAndAnEmptyPaintKeepsThePixels) {
    CPaintOnceWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(200, 200, 240, 240), &View(), 2100));
    AfxPumpMessages();
    Shown(WidgetOf(View()));
    EXPECT_EQ(wnd.paints, 1);
    EXPECT_EQ(AfxRetainedImage(wnd.GetSafeHwnd()).pixel(10, 10), qRgb(255, 0, 0));

    // Qt's own repaints show the image; they do not ask the window.
    WidgetOf(wnd)->repaint();
    Shown(WidgetOf(wnd));
    wnd.MoveWindow(200, 200, 40, 40, TRUE);  // nowhere new
    wnd.MoveWindow(210, 200, 40, 40, FALSE);  // moved without repaint
    AfxPumpMessages();
    EXPECT_EQ(wnd.paints, 1);

    wnd.Invalidate();
    AfxPumpMessages();
    Shown(WidgetOf(wnd));
    EXPECT_EQ(wnd.paints, 2);
    EXPECT_EQ(Shown(WidgetOf(wnd)).pixel(10, 10), qRgb(255, 0, 0));  // the empty paint kept it

    // Moved with repaint: the window keeps its pixels and shows them at the
    // new place; only what it uncovered is painted again, by its parent.
    wnd.MoveWindow(220, 200, 40, 40, TRUE);
    AfxPumpMessages();
    EXPECT_EQ(Shown(WidgetOf(wnd)).pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(wnd.paints, 2);
    wnd.MoveWindow(220, 200, 50, 40, FALSE);  // resized
    AfxPumpMessages();
    Shown(WidgetOf(wnd));
    EXPECT_EQ(wnd.paints, 3);
}

TEST_F(PaintTest, OwnerDrawnButtonsDrawThroughDrawItemWhenInvalidated) {
    CTestButton& btn = View().button;
    Shown(WidgetOf(btn));
    const int drawn = btn.drawEntire;
    EXPECT_GE(drawn, 1);
    EXPECT_EQ(Shown(WidgetOf(btn)).pixel(5, 5), qRgb(0, 0, 255));
    WidgetOf(btn)->repaint();
    EXPECT_EQ(btn.drawEntire, drawn);
    btn.Invalidate();
    Shown(WidgetOf(btn));
    EXPECT_EQ(btn.drawEntire, drawn + 1);
}

// The inverted frame of a drag: across the view and its child, gone when drawn again.
TEST_F(PaintTest, AnInvertedRectangleDrawnTwiceAcrossAChildLeavesNoTrace) {
    QWidget* view = WidgetOf(View());
    const QImage before = Shown(view);
    CRect buttonRect;
    View().button.GetWindowRect(&buttonRect);
    View().ScreenToClient(&buttonRect);
    // From the view's background into the middle of the button.
    const CRect frameRect(buttonRect.left - 20, buttonRect.top - 15, buttonRect.left + 30, buttonRect.top + 25);
    auto draw = [&] {
        CClientDC dc(&View());
        const int saved = dc.SaveDC();
        dc.SetROP2(R2_NOT);
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(frameRect);
        dc.RestoreDC(saved);
    };

    draw();
    AfxPumpMessages();
    const QImage once = Shown(view);
    // Client (x, y) is widget (x + 1, y + 1): the view has a one-pixel border.
    auto at = [](const QImage& img, int x, int y) { return img.pixel(x + 1, y + 1) & 0xFFFFFF; };
    const int yMid = buttonRect.top + 10;  // on the frame's right edge, over the button
    EXPECT_EQ(at(once, frameRect.right - 1, yMid), ~at(before, frameRect.right - 1, yMid) & 0xFFFFFF);
    EXPECT_EQ(at(once, frameRect.left, frameRect.top), ~at(before, frameRect.left, frameRect.top) & 0xFFFFFF);
    EXPECT_EQ(at(once, frameRect.left + 5, frameRect.top + 5), at(before, frameRect.left + 5, frameRect.top + 5));  // hollow
    EXPECT_EQ(at(once, frameRect.right, yMid), at(before, frameRect.right, yMid));

    draw();
    AfxPumpMessages();
    EXPECT_EQ(Shown(view), before);
    // The retained image of the view never saw the frame, and with the frame
    // gone (no button held) nothing of it is kept: the form drew nothing of
    // its own, so it keeps no pixels either.
    EXPECT_EQ(AfxRetainedImage(View().GetSafeHwnd()).pixel(frameRect.left, frameRect.top), qRgb(192, 192, 192));
    EXPECT_EQ(AfxRetainedBytes(View().GetSafeHwnd()), 0);
    EXPECT_GT(AfxRetainedBytes(View().button.GetSafeHwnd()), 0);  // an owner-drawn button keeps what it drew
}

// Paints a red square and counts its paints; painted straight onto the screen.
class CStraightWnd : public CWnd {
public:
    int paints = 0;
    void OnPaint() {
        CPaintDC dc(this);
        ++paints;
        dc.FillSolidRect(CRect(2, 2, 18, 18), RGB(255, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CStraightWnd, CWnd)
    afx::OnPaint<&CStraightWnd::OnPaint>(),
END_MESSAGE_MAP()

// A window painted straight onto the screen keeps no image: each of Qt's
// paints runs its paint (inside its border); drawing into it outside the paint
// takes an image of what the paint showed, and an erasing paint gives it back.
TEST_F(PaintTest, AWindowPaintedStraightKeepsNoImageUntilDrawnIntoOutsideItsPaint) {
    CStraightWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(200, 200, 242, 242), &View(), 2101));
    wnd.PaintStraightToScreen();
    AfxPumpMessages();
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), face = qRgb(192, 192, 192), black = qRgb(0, 0, 0);
    // Client (x, y) is widget (x + 1, y + 1).
    QImage shown = Shown(WidgetOf(wnd));
    EXPECT_EQ(shown.pixel(0, 0), black);
    EXPECT_EQ(shown.pixel(11, 11), red);
    EXPECT_EQ(shown.pixel(2, 2), face);  // client (1, 1): the blank colour under the paint
    EXPECT_EQ(AfxRetainedBytes(wnd.GetSafeHwnd()), 0);
    const int paints = wnd.paints;
    EXPECT_GE(paints, 1);
    WidgetOf(wnd)->repaint();
    EXPECT_EQ(wnd.paints, paints + 1);
    // UpdateWindow of an invalid window paints it at once.
    wnd.Invalidate(FALSE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, paints + 2);

    {
        CClientDC dc(&wnd);
        dc.FillSolidRect(CRect(20, 20, 30, 30), RGB(0, 0, 255));
    }
    AfxPumpMessages();
    EXPECT_GT(AfxRetainedBytes(wnd.GetSafeHwnd()), 0);
    const int atImage = wnd.paints;
    shown = Shown(WidgetOf(wnd));
    EXPECT_EQ(shown.pixel(11, 11), red);   // what its paint drew, kept
    EXPECT_EQ(shown.pixel(26, 26), blue);  // and what came since
    EXPECT_EQ(wnd.paints, atImage);    // Qt's paints show the image now

    wnd.Invalidate(TRUE);
    AfxPumpMessages();
    shown = Shown(WidgetOf(wnd));
    EXPECT_EQ(AfxRetainedBytes(wnd.GetSafeHwnd()), 0);
    EXPECT_EQ(shown.pixel(26, 26), face);
    EXPECT_EQ(shown.pixel(11, 11), red);
}

// A form keeps pixels only while something it drew is on it: drawn into, it
// keeps and shows them; an erasing paint that draws nothing gives them back.
TEST_F(PaintTest, AFormKeepsPixelsOnlyWhileItShowsSomethingItDrew) {
    QWidget* view = WidgetOf(View());
    Shown(view);
    EXPECT_EQ(AfxRetainedBytes(View().GetSafeHwnd()), 0);
    EXPECT_EQ(Shown(view).pixel(11, 11), qRgb(192, 192, 192));
    {
        CClientDC dc(&View());
        dc.FillSolidRect(CRect(5, 5, 25, 25), RGB(255, 0, 0));
    }
    AfxPumpMessages();
    EXPECT_GT(AfxRetainedBytes(View().GetSafeHwnd()), 0);
    EXPECT_EQ(Shown(view).pixel(11, 11), qRgb(255, 0, 0));  // client (10, 10) behind the border
    WidgetOf(View().button)->repaint();  // Qt repaints the child and the form under it
    EXPECT_EQ(Shown(view).pixel(11, 11), qRgb(255, 0, 0));

    View().Invalidate(TRUE);
    AfxPumpMessages();
    EXPECT_EQ(Shown(view).pixel(11, 11), qRgb(192, 192, 192));
    EXPECT_EQ(AfxRetainedBytes(View().GetSafeHwnd()), 0);
}

TEST_F(PaintTest, ATemplateOf240By280UnitsGivesA362By457BorderedWindow) {
    View().ResizeParentToFit(FALSE);
    View().ResizeParentToFit(FALSE);
    CRect windowRect, clientRect;
    View().GetWindowRect(&windowRect);
    View().GetClientRect(&clientRect);
    EXPECT_EQ(windowRect.Size(), CSize(362, 457));
    EXPECT_EQ(clientRect, CRect(0, 0, 360, 455));
    CPoint origin(0, 0);
    View().ClientToScreen(&origin);
    EXPECT_EQ(origin - windowRect.TopLeft(), CSize(1, 1));

    // The control at (80, 40) units, 80 x 40 in size.
    CRect buttonRect;
    View().button.GetWindowRect(&buttonRect);
    View().ScreenToClient(&buttonRect);
    EXPECT_EQ(buttonRect, CRect(120, 65, 240, 130));
    // The border is black, the client area starts with the form's face.
    const QImage shown = Shown(WidgetOf(View()));
    EXPECT_EQ(shown.size(), QSize(362, 457));
    EXPECT_EQ(shown.pixel(0, 100), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(361, 456), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(1, 1), qRgb(192, 192, 192));
}

}  // namespace
