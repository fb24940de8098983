// The game under a German desktop (LANG=de_DE.UTF-8, set by CTest): the menus,
// the status bar, the score box and the save question speak German; the files
// the game writes keep their names.
#include "framework/ResourceTables.h"
#include "framework/Resources.h"
#include "framework/Translation.h"
#include "framework/qt/AfxTranslator.h"
#include "framework/qt/WidgetAccess.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "res/WindowIds.h"
#include "frame/MainFrame.h"
#include "tests/game/GameFixture.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTranslator>

#include <set>
#include <string>

namespace {

using tolvex::test::BoxText;

QMenuBar* MenuBarOf(CMainFrame& frame) {
    auto* window = qobject_cast<QMainWindow*>(AfxWidgetOf(frame.GetSafeHwnd()));
    return window != nullptr ? window->menuBar() : nullptr;
}

// The menu titles, or the items of one menu, joined by " | ".
std::string Titles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* a : bar->actions()) titles << a->text();
    return titles.join(" | ").toStdString();
}

std::string Items(QMenuBar* bar, int menu) {
    QStringList items;
    for (QAction* a : bar->actions()[menu]->menu()->actions())
        if (!a->isSeparator()) items << a->text();
    return items.join(" | ").toStdString();
}

TEST_F(GameTest, MenusStatusBarAndScoreAreGerman) {
    EXPECT_EQ(AfxUiLanguage().toStdString(), "de");
    QMenuBar* bar = MenuBarOf(Frame());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Titles(bar), "&Datei | &Spiel | &Ansicht | &Hilfe");
    EXPECT_EQ(Items(bar, 0),
              "&Neues Spiel\tStrg+N | &Letztes Spiel fortsetzen | &Rätsel... | &Zufallsrätsel... | Ö&ffnen...\tStrg+O | &Speichern\tStrg+S | Zuletzt geöffnete Datei | &Beenden");
    EXPECT_EQ(Items(bar, 1), "&Rückgängig\tStrg+Z | &Wiederholen\tStrg+A | Anhalten | Fortsetzen | &Tipp\tH | &Lösen | "
              "Stellung &kopieren\tStrg+C | Stellung &einfügen\tStrg+V | "
              "Stellung &bearbeiten... | Spiel &auswerten...");
    EXPECT_EQ(Items(bar, 3), "&Inhalt | Hilfe &verwenden | Ü&ber Tolvex...");

    WriteBytes(testDir / "nearly.tvx", NearlyWonImage(1, 2, 3, 41));
    OpenGame(testDir / "nearly.tvx");
    EXPECT_STREQ(StepsPane(), "Schritte: 41");
    EXPECT_TRUE(Doc().MovePiece(1003, DIR_DOWN));
    EXPECT_STREQ(StepsPane(), "Schritte: 42");

    QString score, question, noText;
    answers->Expect([&](QWidget* box) {
        score = BoxText(box);
        AnswerOk(box);
    });
    answers->Expect([&](QWidget* box) {
        question = BoxText(box);
        // Qt's own buttons speak German too.
        if (auto* mb = qobject_cast<QMessageBox*>(box))
            if (QAbstractButton* no = mb->button(QMessageBox::No)) noText = no->text();
        AnswerNo(box);
    });
    EXPECT_TRUE(Doc().MovePiece(1005, DIR_UP));  // out through the gap
    EXPECT_TRUE(answers->AllAnswered());
    EXPECT_EQ(score.toStdString(), " Herzlichen Glückwunsch!\r\n Ihr Ergebnis:\r\nSchritte: 43\r\nZeit: 01:02:03");
    EXPECT_EQ(question.toStdString(), "Möchten Sie das laufende Spiel speichern?");
    EXPECT_EQ(noText.remove('&').toStdString(), "Nein");
    EXPECT_STREQ(Doc().GetTitle(), "Neu");
    EXPECT_STREQ(StepsPane(), "Schritte: 0");

    // The profile keeps its file name, sections and keys.
    AfxWinTerm(app);
    delete app;
    app = nullptr;
    QFile profile(QString::fromStdString((std::filesystem::path(qEnvironmentVariable("XDG_CONFIG_HOME").toStdString()) /
                                          "tolvex_translation_tests.INI")
                                             .string()));
    ASSERT_TRUE(profile.open(QIODevice::ReadOnly)) << profile.fileName().toStdString();
    const QString ini = QString::fromUtf8(profile.readAll());
    EXPECT_TRUE(ini.contains("[Recent File List]")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("File1=")) << ini.toStdString();
}

// The help window shows the German help file beside the English one, and its
// own page and caption in German.
TEST_F(GameTest, HelpIsTheGermanHelpFile) {
    const auto help = testDir / "tolvex.HLP";
    WriteBytes(help, CGameImage{'<', 'p', '>', 'E', 'n', '<', '/', 'p', '>'});
    WriteBytes(testDir / "tolvex_de.HLP", CGameImage{'<', 'p', '>', 'D', 'e', '<', '/', 'p', '>'});
    app->m_strHelpFilePath = help.string();
    app->WinHelp(0, HELP_INDEX);
    QTextBrowser* browser = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w); b != nullptr && b->isVisible()) browser = b;
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->toPlainText().toStdString(), "De");
    EXPECT_EQ(browser->windowTitle().toStdString(), "Tolvex-Hilfe");
    app->WinHelp(0, HELP_HELPONHELP);
    EXPECT_TRUE(browser->toPlainText().startsWith("Hilfe verwenden")) << browser->toPlainText().toStdString();
    app->WinHelp(0, HELP_QUIT);
}

// Every text of the tables that the player sees, whether or not its author
// marked it, is in the German catalogue. Names, file names and the clock's
// digits are not texts to translate.
TEST(GermanCatalogue, HasEveryTextOfTheMenusDialogsAndStringTable) {
    TolvexRegisterResources();
    QTranslator german;
    ASSERT_TRUE(german.load(QString::fromUtf8(AfxFindCatalogue()) + "_de.qm"));
    AfxSetTranslator(nullptr);  // the string table in English, the source
    std::set<std::string> texts;
    std::size_t itemCount = 0;
    const AfxMenuItem* items = AfxFindMenu(IDR_MAINFRAME, &itemCount);
    ASSERT_NE(items, nullptr);
    for (std::size_t i = 0; i < itemCount; ++i)
        if (items[i].pszText != nullptr) texts.insert(items[i].pszText);
    for (UINT id = 0; id <= 0xFFFF; ++id) {
        if (const AfxDialogTemplate* t = AfxFindDialog(id)) {
            if (t->pszCaption != nullptr) texts.insert(t->pszCaption);
            for (std::size_t i = 0; i < t->nItems; ++i) {
                const AfxDialogItem& item = t->pItems[i];
                // The About box's placeholders are filled from the version
                // information; a piece shows its label picture, not its caption.
                const bool filled = id == IDD_ABOUTBOX && item.nID != IDOK;
                const bool ownerDrawn = (item.dwStyle & BS_OWNERDRAW) == BS_OWNERDRAW;
                if (item.pszText != nullptr && !filled && !ownerDrawn && item.cls != AfxControlClass::staticFrame)
                    texts.insert(item.pszText);
            }
        }
        const bool name = id == IDR_MAINFRAME || id == IDS_DEFAULT_GAME_FILE || id == AFX_IDS_APP_TITLE ||
                           id == ID_INDICATOR_TIME;
        if (const char* psz = AfxFindString(id); psz != nullptr && !name) texts.insert(psz);
    }
    ASSERT_GT(texts.size(), 40u);
    for (const std::string& text : texts)
        EXPECT_FALSE(german.translate("", text.c_str()).isEmpty()) << "no German for \"" << text << "\"";
}

}  // namespace
