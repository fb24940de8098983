// The yardsticks for the start-up and input benchmarks: plain Qt 6 Widgets
// programs with the bars of the game's window (menus, a nine-button toolbar, a
// status bar with a message and two panes) and ten push buttons, with nothing of
// the game's own framework.
//
// Built twice. tolvex_minimal_qt has the game's shape: a fixed 362 x 457 client
// area with the ten buttons placed like the 4 x 5 board. tolvex_bare_qt
// (TOLVEX_BARE_WINDOW) is the floor Tolvex is measured against: the same bars and
// ten buttons in a grid layout of the board's shape, so that a resize re-lays
// them through Qt's own layout. Given --print-geometry, it prints where its 1 x 1
// button "G" lies in the top-level window ("button X Y W H") once it is shown, for
// the input benchmark to press on.

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr int s_nCellWidth = 90;   // 360 / 4
constexpr int s_nCellHeight = 91;  // 455 / 5
constexpr int s_nBoardWidth = 362; // client plus a one-pixel border
constexpr int s_nBoardHeight = 457;

// A toolbar picture of 16 x 15 pixels, drawn here rather than loaded so the
// yardstick reads no resource files.
QIcon MakeToolIcon(int nIndex)
{
    QPixmap pm(16, 15);
    pm.fill(Qt::transparent);
    QPainter dc(&pm);
    const QColor clr = QColor::fromHsv((nIndex * 40) % 360, 200, 180);
    dc.setPen(Qt::black);
    dc.setBrush(clr);
    switch (nIndex % 3) {
    case 0: dc.drawRect(2, 2, 11, 10); break;
    case 1: dc.drawEllipse(2, 2, 11, 10); break;
    default: {
        const std::array<QPoint, 3> pts{QPoint(8, 1), QPoint(14, 13), QPoint(1, 13)};
        dc.drawPolygon(pts.data(), static_cast<int>(pts.size()));
        break;
    }
    }
    return QIcon(pm);
}

struct SPiece {
    const char* pszText;
    int nCol, nRow, nCols, nRows;
};

// The starting position: one 2 x 2 piece, four upright 1 x 2, one lying 2 x 1 and
// four 1 x 1, leaving two cells free.
constexpr std::array<SPiece, 10> s_pieces{{
    {"A", 1, 0, 2, 2},
    {"B", 0, 0, 1, 2},
    {"C", 3, 0, 1, 2},
    {"D", 0, 2, 1, 2},
    {"E", 3, 2, 1, 2},
    {"F", 1, 2, 2, 1},
    {"G", 1, 3, 1, 1},
    {"H", 2, 3, 1, 1},
    {"I", 0, 4, 1, 1},
    {"J", 3, 4, 1, 1},
}};

#ifdef TOLVEX_BARE_WINDOW
QPushButton* s_pProbe = nullptr;

// The ten buttons in a grid of 4 x 5 equal cells that follows the window's size.
QWidget* MakeBoard(QWidget* pParent)
{
    auto* pBoard = new QWidget(pParent);
    auto* pGrid = new QGridLayout(pBoard);
    pGrid->setContentsMargins(1, 1, 1, 1);
    pGrid->setSpacing(0);
    for (const SPiece& piece : s_pieces) {
        auto* pBtn = new QPushButton(QString::fromLatin1(piece.pszText), pBoard);
        pBtn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        pGrid->addWidget(pBtn, piece.nRow, piece.nCol, piece.nRows, piece.nCols);
        if (std::strcmp(piece.pszText, "G") == 0)
            s_pProbe = pBtn;
    }
    for (int n = 0; n < 4; ++n)
        pGrid->setColumnStretch(n, 1);
    for (int n = 0; n < 5; ++n)
        pGrid->setRowStretch(n, 1);
    pBoard->setMinimumSize(4 * 20, 5 * 20);
    return pBoard;
}
#else
QWidget* MakeBoard(QWidget* pParent)
{
    auto* pBoard = new QWidget(pParent);
    pBoard->setFixedSize(s_nBoardWidth, s_nBoardHeight);
    for (const SPiece& piece : s_pieces) {
        auto* pBtn = new QPushButton(QString::fromLatin1(piece.pszText), pBoard);
        pBtn->setGeometry(1 + piece.nCol * s_nCellWidth, 1 + piece.nRow * s_nCellHeight,
                          piece.nCols * s_nCellWidth, piece.nRows * s_nCellHeight);
    }
    return pBoard;
}
#endif

void AddMenus(QMainWindow& wnd)
{
    QMenuBar* pBar = wnd.menuBar();
    QMenu* pFile = pBar->addMenu(QStringLiteral("&File"));
    pFile->addAction(QStringLiteral("&New Game"));
    pFile->addAction(QStringLiteral("&Open..."));
    pFile->addAction(QStringLiteral("&Save"));
    pFile->addAction(QStringLiteral("Save &As..."));
    pFile->addSeparator();
    QObject::connect(pFile->addAction(QStringLiteral("E&xit")), &QAction::triggered, &wnd,
                     &QWidget::close);
    QMenu* pPlay = pBar->addMenu(QStringLiteral("&Play"));
    pPlay->addAction(QStringLiteral("&Undo"));
    pPlay->addAction(QStringLiteral("&Redo"));
    pPlay->addAction(QStringLiteral("&Hint"));
    QMenu* pView = pBar->addMenu(QStringLiteral("&View"));
    for (const char* psz : {"&Toolbar", "&Status Bar"}) {
        QAction* pAct = pView->addAction(QString::fromLatin1(psz));
        pAct->setCheckable(true);
        pAct->setChecked(true);
    }
    QMenu* pHelp = pBar->addMenu(QStringLiteral("&Help"));
    pHelp->addAction(QStringLiteral("&Index"));
    pHelp->addSeparator();
    pHelp->addAction(QStringLiteral("&About..."));
}

void AddToolBar(QMainWindow& wnd)
{
    QToolBar* pTools = wnd.addToolBar(QStringLiteral("Toolbar"));
    pTools->setIconSize(QSize(16, 15));
    pTools->setMovable(false);
    for (int n = 0; n < 9; ++n) {
        if (n == 3 || n == 6)
            pTools->addSeparator();
        pTools->addAction(MakeToolIcon(n), QStringLiteral("Command %1").arg(n + 1));
    }
}

void AddStatusBar(QMainWindow& wnd)
{
    QStatusBar* pStatus = wnd.statusBar();
    pStatus->showMessage(QStringLiteral("Ready"));
    for (const char* psz : {"Steps: 0", "00:00:00"}) {
        auto* pPane = new QLabel(QString::fromLatin1(psz), pStatus);
        pPane->setFixedWidth(100);
        pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pStatus->addPermanentWidget(pPane);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow wnd;
    wnd.setWindowTitle(QStringLiteral("Board - Minimal"));
    AddMenus(wnd);
    AddToolBar(wnd);
    AddStatusBar(wnd);
    wnd.setCentralWidget(MakeBoard(&wnd));
#ifdef TOLVEX_BARE_WINDOW
    // It starts with the client area of the game's board, then may be made smaller.
    wnd.centralWidget()->setMinimumSize(s_nBoardWidth, s_nBoardHeight);
    wnd.show();
    wnd.centralWidget()->setMinimumSize(4 * 20, 5 * 20);
    if (argc > 1 && std::strcmp(argv[1], "--print-geometry") == 0) {
        QApplication::processEvents();
        const QPoint at = s_pProbe->mapTo(&wnd, QPoint(0, 0));
        std::printf("button %d %d %d %d\n", at.x(), at.y(), s_pProbe->width(), s_pProbe->height());
        std::fflush(stdout);
    }
#else
    wnd.show();
#endif
    return app.exec();
}
