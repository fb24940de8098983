// The game's look on Qt's offscreen platform: under a light palette the board
// and the logo (and the toolbar) are, pixel for pixel, the pictures recorded in data/ before the
// game learnt to follow the desktop's palette.
#include "frame/MainFrame.h"
#include "framework/qt/WidgetAccess.h"
#include "tests/support/GameSession.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What the window's client area shows, its children included.
QImage Shown(CWnd* pWnd) {
    CRect rectOuter;
    pWnd->GetWindowRect(&rectOuter);
    CRect rectClient;
    pWnd->GetClientRect(&rectClient);
    pWnd->ClientToScreen(&rectClient);
    const QRect client(rectClient.left - rectOuter.left, rectClient.top - rectOuter.top, rectClient.Width(),
                       rectClient.Height());
    return AfxWidgetOf(pWnd->GetSafeHwnd())->grab(client).toImage().convertToFormat(QImage::Format_RGB32);
}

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
    NewGame();
    const QImage board = Shown(m_pView);
    EXPECT_EQ(board.size(), QSize(360, 455));
    EXPECT_EQ(board, Recorded("board-classic.png", board));
    const QImage toolBar =
        AfxWidgetOf(m_pFrame->m_wndToolBar.GetSafeHwnd())->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(toolBar, Recorded("toolbar-classic.png", toolBar));
}

}  // namespace
