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
//
// Given --texts FILE (lines of an English text, a tab and its translation), both
// show those translations in place of their English texts: the same words in
// another language, as the language series of the start-up benchmark gives them
// from the game's catalogues, to tell what drawing that language costs any Qt
// window from what the game adds to it.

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

#include <QFile>
#include <QHash>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

QHash<QString, QString> translations;

void LoadTexts(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return;
    }
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(QLatin1Char('\n'))) line.chop(1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0) translations.insert(line.left(tab), line.mid(tab + 1));
    }
}

// The window's text for an English one: its translation, if one was given.
QString Text(const char* english)
{
    const QString text = QString::fromUtf8(english);
    return translations.value(text, text);
}

constexpr int cellWidth = 90;   // 360 / 4
constexpr int cellHeight = 91;  // 455 / 5
constexpr int boardWidth = 362; // client plus a one-pixel border
constexpr int boardHeight = 457;

// A toolbar picture of 16 x 15 pixels, drawn here rather than loaded so the
// yardstick reads no resource files.
QIcon MakeToolIcon(int index)
{
    QPixmap pm(16, 15);
    pm.fill(Qt::transparent);
    QPainter dc(&pm);
    const QColor clr = QColor::fromHsv((index * 40) % 360, 200, 180);
    dc.setPen(Qt::black);
    dc.setBrush(clr);
    switch (index % 3) {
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
    const char* text;
    int col, row, cols, rows;
};

// The starting position: one 2 x 2 piece, four upright 1 x 2, one lying 2 x 1 and
// four 1 x 1, leaving two cells free.
constexpr std::array<SPiece, 10> pieces{{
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
QPushButton* probe = nullptr;

// The ten buttons in a grid of 4 x 5 equal cells that follows the window's size.
QWidget* MakeBoard(QWidget* parent)
{
    auto* board = new QWidget(parent);
    auto* grid = new QGridLayout(board);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    for (const SPiece& piece : pieces) {
        auto* btn = new QPushButton(QString::fromLatin1(piece.text), board);
        btn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        grid->addWidget(btn, piece.row, piece.col, piece.rows, piece.cols);
        if (std::strcmp(piece.text, "G") == 0)
            probe = btn;
    }
    for (int n = 0; n < 4; ++n)
        grid->setColumnStretch(n, 1);
    for (int n = 0; n < 5; ++n)
        grid->setRowStretch(n, 1);
    board->setMinimumSize(4 * 20, 5 * 20);
    return board;
}
#else
QWidget* MakeBoard(QWidget* parent)
{
    auto* board = new QWidget(parent);
    board->setFixedSize(boardWidth, boardHeight);
    for (const SPiece& piece : pieces) {
        auto* btn = new QPushButton(QString::fromLatin1(piece.text), board);
        btn->setGeometry(1 + piece.col * cellWidth, 1 + piece.row * cellHeight,
                          piece.cols * cellWidth, piece.rows * cellHeight);
    }
    return board;
}
#endif

void AddMenus(QMainWindow& wnd)
{
    QMenuBar* bar = wnd.menuBar();
    QMenu* file = bar->addMenu(Text("&File"));
    file->addAction(Text("&New Game"));
    file->addAction(Text("&Open..."));
    file->addAction(Text("&Save"));
    file->addAction(Text("Save &As..."));
    file->addSeparator();
    QObject::connect(file->addAction(Text("E&xit")), &QAction::triggered, &wnd,
                     &QWidget::close);
    QMenu* play = bar->addMenu(Text("&Play"));
    play->addAction(Text("&Undo"));
    play->addAction(Text("&Redo"));
    play->addAction(Text("&Hint"));
    QMenu* view = bar->addMenu(Text("&View"));
    for (const char* psz : {"&Toolbar", "&Status Bar"}) {
        QAction* act = view->addAction(Text(psz));
        act->setCheckable(true);
        act->setChecked(true);
    }
    QMenu* help = bar->addMenu(Text("&Help"));
    help->addAction(Text("&Index"));
    help->addSeparator();
    help->addAction(Text("&About..."));
}

void AddToolBar(QMainWindow& wnd)
{
    QToolBar* tools = wnd.addToolBar(Text("Toolbar"));
    tools->setIconSize(QSize(16, 15));
    tools->setMovable(false);
    for (int n = 0; n < 9; ++n) {
        if (n == 3 || n == 6)
            tools->addSeparator();
        tools->addAction(MakeToolIcon(n), QStringLiteral("Command %1").arg(n + 1));
    }
}

void AddStatusBar(QMainWindow& wnd)
{
    QStatusBar* status = wnd.statusBar();
    status->showMessage(Text("Ready"));
    for (const char* psz : {"Steps: 0", "00:00:00"}) {
        auto* pane = new QLabel(Text(psz), status);
        pane->setFixedWidth(100);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->addPermanentWidget(pane);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bool printGeometry = false;
    for (int n = 1; n < argc; ++n) {
        if (std::strcmp(argv[n], "--print-geometry") == 0)
            printGeometry = true;
        else if (std::strcmp(argv[n], "--texts") == 0 && n + 1 < argc)
            LoadTexts(argv[++n]);
    }
    QMainWindow wnd;
    wnd.setWindowTitle(QStringLiteral("Board - Minimal"));
    AddMenus(wnd);
    AddToolBar(wnd);
    AddStatusBar(wnd);
    wnd.setCentralWidget(MakeBoard(&wnd));
#ifdef TOLVEX_BARE_WINDOW
    // It starts with the client area of the game's board, then may be made smaller.
    wnd.centralWidget()->setMinimumSize(boardWidth, boardHeight);
    wnd.show();
    wnd.centralWidget()->setMinimumSize(4 * 20, 5 * 20);
    if (printGeometry) {
        QApplication::processEvents();
        const QPoint at = probe->mapTo(&wnd, QPoint(0, 0));
        std::printf("button %d %d %d %d\n", at.x(), at.y(), probe->width(), probe->height());
        std::fflush(stdout);
    }
#else
    (void)printGeometry;
    wnd.show();
#endif
    return app.exec();
}
