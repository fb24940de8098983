// The help window: the help file beside the program holds HTML, shown in a
// browser window of its own.
#include "framework/RegularFile.h"
#include "framework/WinApp.h"
#include "framework/Translation.h"
#include "framework/qt/AfxIcon.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxPlacement.h"
#include "framework/qt/AfxTranslator.h"
#include "framework/qt/AfxWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>

#include <string>

namespace {

QPointer<QTextBrowser> help;

// More than any help file holds: a larger file is not read at all.
constexpr std::size_t kMaxHelpBytes = 16 * 1024 * 1024;

const char* const kUsingHelp = AfxText(
    "<h1>Using Help</h1>"
    "<p>The help window shows the topics of the program's help file. Click a link to follow it; "
    "use the scroll bar or the keys Page Up and Page Down to read on. Close the window when you are done.</p>"
    "<p>With the context help button of the toolbar, the next click on a part of the window or on a "
    "command shows the topic that belongs to it.</p>");

// The help file in the player's language: "tolvex_de.HLP" beside "tolvex.HLP"
// when there is one; for a catalogue of a country ("pt_BR") its own page first,
// then the language's ("tolvex_pt_BR.HLP", then "tolvex_pt.HLP").
QString HelpFileFor(const QString& path) {
    const QString language = AfxUiLanguage();
    if (language == "en") return path;
    const QFileInfo info(path);
    for (const QString& name : {language, language.section('_', 0, 0)}) {
        const QString translated =
            info.absolutePath() + "/" + info.completeBaseName() + "_" + name + "." + info.suffix();
        if (QFileInfo::exists(translated)) return translated;
    }
    return path;
}

}  // namespace

void CWinApp::WinHelp(UINT_PTR dwData, UINT nCmd) {
    if (nCmd == HELP_QUIT) {
        if (help != nullptr) help->close();
        return;
    }
    if (help == nullptr) {
        help = new QTextBrowser;
        help->setAttribute(Qt::WA_DeleteOnClose);
        help->setOpenExternalLinks(false);
        help->resize(560, 420);
        // Escape closes it, as it closes the game's dialogs.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), help);
        QObject::connect(escape, &QShortcut::activated, help, &QWidget::close);
        // The game's icon, and centred over the game when it first comes up.
        CWnd* mainWnd = AfxGetMainWnd();
        QWidget* main = mainWnd != nullptr && mainWnd->m_hWnd != nullptr ? mainWnd->m_hWnd->widget->window() : nullptr;
        if (main != nullptr) {
            help->setWindowIcon(main->windowIcon());
            const QScreen* screen = main->screen() != nullptr ? main->screen() : QGuiApplication::primaryScreen();
            const QRect area = screen != nullptr ? screen->availableGeometry() : main->frameGeometry();
            if (main->isVisible()) AfxCentreWindow(help, main->frameGeometry(), area);
        }
    }
    help->setWindowTitle(AfxQ(AfxTr("%1 Help")).arg(AfxQ(AfxGetAppName())));
    if (nCmd == HELP_HELPONHELP) {
        help->setHtml(AfxQ(AfxTr(kUsingHelp)));
    } else {
        // Only a regular file, read without waiting: a FIFO or a device in its
        // place would hold the whole game.
        // The help file in the player's language where there is one.
        const CString helpFile = AfxC(HelpFileFor(AfxQ(m_strHelpFilePath)));
        std::string html;
        if (AfxReadRegularFile(helpFile, kMaxHelpBytes, html) == AfxReadResult::read) {
            help->setSearchPaths({QFileInfo(AfxQ(helpFile)).absolutePath()});
            help->setHtml(QString::fromStdString(html));
        } else {
            help->setHtml(AfxQ(AfxTr("<h1>Help</h1><p>The help file %1 cannot be read.</p>"))
                                 .arg(AfxQ(m_strHelpFilePath).toHtmlEscaped()));
        }
        if (nCmd == HELP_CONTEXT) help->scrollToAnchor(QString("context-%1").arg(qulonglong(dwData)));
    }
    // The icon given again once the window is placed, so that its X property
    // is written a size at a time as the window is made (made before it was
    // placed, it came up off centre under a window manager).
    if (!help->testAttribute(Qt::WA_WState_Created)) AfxSetWindowIcon(help, help->windowIcon());
    help->show();
    help->raise();
    help->activateWindow();
}
