// The game at a scale factor of 2 (QT_SCALE_FACTOR=2, set by CTest) and a
// desktop cursor size of 48 (XCURSOR_SIZE): the board, its labels and the
// toolbar are drawn at the device's resolution from artwork of that size, and
// the drag cursor is 48 device pixels.
#include "board/TolvexView.h"
#include "frame/MainFrame.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxDC.h"
#include "framework/qt/AfxWidgets.h"
#include "framework/qt/WidgetAccess.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "tests/support/GameSession.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class HiDpi : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }
};

QImage Artwork(const char* file) {
    return QImage(QString(":/tolvex/") + file).convertToFormat(QImage::Format_RGB32);
}

// Some pair of device pixels that one logical pixel would cover differs: the
// picture was not drawn at half the resolution and doubled.
bool HasDetailFinerThanALogicalPixel(const QImage& image) {
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2)
            if (image.pixel(x, y) != image.pixel(x + 1, y) || image.pixel(x, y) != image.pixel(x, y + 1)) return true;
    return false;
}

TEST_F(HiDpi, BoardAndLabelsAreDrawnAtTheDevicesResolution) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    NewGame();
    const QImage board = AfxRetainedImage(boardView->GetSafeHwnd());
    EXPECT_EQ(board.size(), QSize(720, 910));  // 360 x 455 logical pixels

    // The big square: its label is the 96 x 96 artwork, pixel for pixel, centred.
    CWnd* buttonWnd = boardView->GetDlgItem(IDC_BS);
    ASSERT_NE(buttonWnd, nullptr);
    CRect rc;
    buttonWnd->GetClientRect(&rc);
    const QImage button = AfxRetainedImage(buttonWnd->GetSafeHwnd());
    ASSERT_EQ(button.size(), QSize(2 * rc.Width(), 2 * rc.Height()));
    const QImage label = Artwork("label_bs@2x.png");
    ASSERT_EQ(label.size(), QSize(96, 96));
    const QPoint at(2 * ((rc.Width() - 48) / 2), 2 * ((rc.Height() - 48) / 2));
    EXPECT_EQ(button.copy(QRect(at, label.size())), label);
    EXPECT_TRUE(HasDetailFinerThanALogicalPixel(label));

    // The raised edges are one logical pixel: two device pixels each.
    EXPECT_EQ(button.pixel(button.width() - 1, 10), qRgb(64, 64, 64));
    EXPECT_EQ(button.pixel(button.width() - 2, 10), qRgb(64, 64, 64));
    EXPECT_EQ(button.pixel(button.width() - 3, 10), qRgb(0, 0, 0));
    EXPECT_EQ(button.pixel(2, 10), qRgb(255, 255, 255));

    // The logo gave way to the board; the logo is drawn from its 640 x 480 artwork.
    EXPECT_EQ(Artwork("logo@2x.png").size(), QSize(640, 480));
}

TEST_F(HiDpi, ToolbarPicturesComeInTheirDoubleSize) {
    auto* bar = qobject_cast<QToolBar*>(AfxWidgetOf(mainFrame->m_wndToolBar.GetSafeHwnd()));
    ASSERT_NE(bar, nullptr);
    const QImage strip = QImage(":/tolvex/toolbar@2x.png").convertToFormat(QImage::Format_ARGB32);
    int pictures = 0;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) continue;
        const QImage shown = action->icon().pixmap(QSize(16, 15), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), QSize(32, 30));
        EXPECT_EQ(shown, strip.copy(32 * pictures, 0, 32, 30)) << "picture " << pictures;
        ++pictures;
    }
    EXPECT_EQ(pictures, 9);
}

TEST_F(HiDpi, DragCursorHasTheDesktopsCursorSize) {
    ASSERT_EQ(qgetenv("XCURSOR_SIZE"), "48");
    const AfxCursor* cursor = AfxGetApp()->LoadCursor(IDC_HAND);
    ASSERT_NE(cursor, nullptr);
    const QPixmap pixmap = cursor->cursor.pixmap();
    EXPECT_EQ(pixmap.size(), QSize(48, 48));  // device pixels
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    EXPECT_EQ(cursor->cursor.hotSpot(), QPoint(0, 0));
}

}  // namespace
