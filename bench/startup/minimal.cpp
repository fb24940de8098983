// The yardstick for the start-up benchmark: a plain Qt 6 Widgets program of the
// same shape as the game's first window (menus, a nine-button toolbar, a status bar
// with a message and two panes, ten buttons laid out like the 4 x 5 board), with
// nothing of the game's own framework. Tolvex's start-up time and memory are
// measured against this program.

#include <QAction>
#include <QApplication>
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
    wnd.show();
    return app.exec();
}
