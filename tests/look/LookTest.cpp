// The game's look on Qt's offscreen platform: under a light palette the board,
// the logo and the toolbar are, pixel for pixel, the pictures recorded in data/
// before the game learnt to follow the desktop's palette; under a dark palette
// they take its colours.
#include "board/TolvexView.h"
#include "frame/MainFrame.h"
#include "framework/Wnd.h"
#include "framework/qt/WidgetAccess.h"
#include "res/WindowIds.h"
#include "tests/support/GameSession.h"

#include <QApplication>
#include <QAction>
#include <QImage>
#include <QPalette>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using tolvex::test::Shown;

// The recorded picture; with TOLVEX_RECORD_LOOK set, records it instead.
QImage Recorded(const char* pszName, const QImage& shown) {
    const QString path = QString(TOLVEX_LOOK_DATA) + "/" + pszName;
    if (!qEnvironmentVariableIsEmpty("TOLVEX_RECORD_LOOK")) shown.save(path);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

class ClassicLook : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }
};

TEST_F(ClassicLook, LogoAndBoardAreAsRecorded) {
    CView* pLogo = m_pFrame->GetActiveView();
    ASSERT_NE(pLogo, nullptr);
    const QImage logo = Shown(pLogo);
    EXPECT_EQ(logo, Recorded("logo-classic.png", logo));
    // Painted straight onto the screen: the logo view keeps no pixels of its own.
    EXPECT_EQ(AfxRetainedBytes(pLogo->GetSafeHwnd()), 0);
    NewGame();
    const QImage board = Shown(m_pView);
    EXPECT_EQ(board.size(), QSize(360, 455));
    EXPECT_EQ(board, Recorded("board-classic.png", board));
    const QImage toolBar =
        AfxWidgetOf(m_pFrame->m_wndToolBar.GetSafeHwnd())->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(toolBar, Recorded("toolbar-classic.png", toolBar));
}

// A dark desktop palette: the window darker than its text.
QPalette DarkPalette() {
    QPalette palette(QColor(53, 53, 53), QColor(53, 53, 53));  // button, window; light and shadow follow
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    return palette;
}

int Lightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

class DarkLook : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override {
        m_saved = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        Start();
    }
    void TearDown() override {
        Stop();
        QApplication::setPalette(m_saved);
    }
    QPalette m_saved;
};

TEST_F(DarkLook, BoardPiecesLogoAndToolbarFollowThePalette) {
    const QRgb face = qRgb(53, 53, 53);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(53, 53, 53));
    EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), RGB(230, 230, 230));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(35, 35, 35));

    // The logo: its grey ground is the face, its relief the palette's light and shadow.
    const QImage logo = Shown(m_pFrame->GetActiveView());
    EXPECT_EQ(logo.pixel(2, 2), face);
    int nLighter = 0, nDarker = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            nLighter += Lightness(logo.pixel(x, y)) > Lightness(face);
            nDarker += Lightness(logo.pixel(x, y)) < Lightness(face);
        }
    EXPECT_GT(nLighter, 1000);
    EXPECT_GT(nDarker, 1000);

    NewGame();
    const QImage board = Shown(m_pView);
    EXPECT_EQ(board.pixel(5, 5), face);  // the form
    CWnd* pButton = m_pView->GetDlgItem(IDC_BS);
    CRect rc;
    pButton->GetClientRect(&rc);
    const QImage piece = AfxRetainedImage(pButton->GetSafeHwnd());
    // Light at the left and top, dark at the right and bottom, as on the classic face.
    EXPECT_EQ(piece.pixel(5, 5), face);
    EXPECT_GT(Lightness(piece.pixel(1, 20)), Lightness(face));
    EXPECT_GT(Lightness(piece.pixel(20, 1)), Lightness(face));
    EXPECT_LT(Lightness(piece.pixel(rc.Width() - 1, 20)), Lightness(face));
    EXPECT_LT(Lightness(piece.pixel(20, rc.Height() - 1)), Lightness(face));
    // The label: the ink in the button text's colour on the face.
    const QImage label = piece.copy((rc.Width() - 48) / 2, (rc.Height() - 48) / 2, 48, 48);
    EXPECT_EQ(label.pixel(0, 0), face);
    bool bInk = false;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) bInk = bInk || label.pixel(x, y) == qRgb(230, 230, 230);
    EXPECT_TRUE(bInk);
    // The board's border in the window text's colour (the left edge of the board).
    EXPECT_EQ(board.pixel(m_pView->GetGeometry().m_nOriginX - 1, m_pView->GetGeometry().m_nOriginY + 10), qRgb(230, 230, 230));

    // The toolbar's pictures are those drawn for a dark bar.
    auto* bar = qobject_cast<QToolBar*>(AfxWidgetOf(m_pFrame->m_wndToolBar.GetSafeHwnd()));
    ASSERT_NE(bar, nullptr);
    const QImage strip = QImage(":/tolvex/toolbar-dark.png").convertToFormat(QImage::Format_ARGB32);
    QAction* first = nullptr;
    for (QAction* action : bar->actions())
        if (!action->isSeparator() && first == nullptr) first = action;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->icon().pixmap(QSize(16, 15), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
              strip.copy(0, 0, 16, 15));
}

}  // namespace
