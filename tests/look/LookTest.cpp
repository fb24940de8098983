// The game's look on Qt's offscreen platform: under a light palette the board,
// the logo and the toolbar are, pixel for pixel, the pictures recorded in data/
// before the game learnt to follow the desktop's palette; under a dark palette
// they take its colours.
#include "board/PositionPreview.h"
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

#include <set>

namespace {

using tolvex::test::Shown;

// The recorded picture; with TOLVEX_RECORD_LOOK set, records it instead.
QImage Recorded(const char* name, const QImage& shown) {
    const QString path = QString(TOLVEX_LOOK_DATA) + "/" + name;
    if (!qEnvironmentVariableIsEmpty("TOLVEX_RECORD_LOOK")) shown.save(path);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

class ClassicLook : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }
};

TEST_F(ClassicLook, LogoAndBoardAreAsRecorded) {
    CView* logoView = mainFrame->GetActiveView();
    ASSERT_NE(logoView, nullptr);
    const QImage logo = Shown(logoView);
    EXPECT_EQ(logo, Recorded("logo-classic.png", logo));
    // Painted straight onto the screen: the logo view keeps no pixels of its own.
    EXPECT_EQ(AfxRetainedBytes(logoView->GetSafeHwnd()), 0);
    NewGame();
    const QImage board = Shown(boardView);
    EXPECT_EQ(board.size(), QSize(360, 455));
    EXPECT_EQ(board, Recorded("board-classic.png", board));
    const QImage toolBar =
        AfxWidgetOf(mainFrame->m_wndToolBar.GetSafeHwnd())->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(toolBar, Recorded("toolbar-classic.png", toolBar));
}

// The colours of the Puzzles dialog's drawing of the starting position.
std::set<QRgb> PreviewColours(CWnd* parent) {
    CPositionPreview preview;
    EXPECT_TRUE(preview.Create(CRect(0, 0, 100, 140), parent, 1));
    preview.SetPosition(CPosition());
    const QImage shown = Shown(&preview);
    std::set<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y) | 0xFF000000u);
    return colours;
}

TEST_F(ClassicLook, PuzzlePreviewHasTheClassicColours) {
    // The grey face, the white board with its black edges, grey pieces and the red big square.
    const std::set<QRgb> classic = {qRgb(192, 192, 192), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128),
                                    qRgb(160, 0, 0)};
    EXPECT_EQ(PreviewColours(mainFrame), classic);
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
        saved = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        Start();
    }
    void TearDown() override {
        Stop();
        QApplication::setPalette(saved);
    }
    QPalette saved;
};

TEST_F(DarkLook, BoardPiecesLogoAndToolbarFollowThePalette) {
    const QRgb face = qRgb(53, 53, 53);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(53, 53, 53));
    EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), RGB(230, 230, 230));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(35, 35, 35));

    // The logo: its grey ground is the face, its relief the palette's light and shadow.
    const QImage logo = Shown(mainFrame->GetActiveView());
    EXPECT_EQ(logo.pixel(2, 2), face);
    int lighter = 0, darker = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            lighter += Lightness(logo.pixel(x, y)) > Lightness(face);
            darker += Lightness(logo.pixel(x, y)) < Lightness(face);
        }
    EXPECT_GT(lighter, 1000);
    EXPECT_GT(darker, 1000);
    // As strong a relief as on the classic grey: the light 63 above the face,
    // the shadows 64 and 192 below it, down to black where the face is darker.
    int light = 0, black = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            light += logo.pixel(x, y) == qRgb(53 + 63, 53 + 63, 53 + 63);
            black += logo.pixel(x, y) == qRgb(0, 0, 0);
        }
    EXPECT_GT(light, 1000);
    EXPECT_GT(black, 1000);

    // The Puzzles dialog's drawing: the face, the board in the window's colour
    // with its edges in the text's, the pieces halfway between, the big square red.
    const std::set<QRgb> dark = {face, qRgb(35, 35, 35), qRgb(230, 230, 230), qRgb(133, 133, 133), qRgb(160, 0, 0)};
    EXPECT_EQ(PreviewColours(mainFrame), dark);

    NewGame();
    const QImage board = Shown(boardView);
    EXPECT_EQ(board.pixel(5, 5), face);  // the form
    CWnd* button = boardView->GetDlgItem(IDC_BS);
    CRect rc;
    button->GetClientRect(&rc);
    const QImage piece = AfxRetainedImage(button->GetSafeHwnd());
    // Light at the left and top, dark at the right and bottom, as on the classic face.
    EXPECT_EQ(piece.pixel(5, 5), face);
    EXPECT_GT(Lightness(piece.pixel(1, 20)), Lightness(face));
    EXPECT_GT(Lightness(piece.pixel(20, 1)), Lightness(face));
    EXPECT_LT(Lightness(piece.pixel(rc.Width() - 1, 20)), Lightness(face));
    EXPECT_LT(Lightness(piece.pixel(20, rc.Height() - 1)), Lightness(face));
    // The label: the ink in the button text's colour on the face.
    const QImage label = piece.copy((rc.Width() - 48) / 2, (rc.Height() - 48) / 2, 48, 48);
    EXPECT_EQ(label.pixel(0, 0), face);
    bool ink = false;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) ink = ink || label.pixel(x, y) == qRgb(230, 230, 230);
    EXPECT_TRUE(ink);
    // The board's border in the window text's colour (the left edge of the board).
    EXPECT_EQ(board.pixel(boardView->GetGeometry().m_nOriginX - 1, boardView->GetGeometry().m_nOriginY + 10), qRgb(230, 230, 230));

    // The toolbar's pictures are those drawn for a dark bar.
    auto* bar = qobject_cast<QToolBar*>(AfxWidgetOf(mainFrame->m_wndToolBar.GetSafeHwnd()));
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
