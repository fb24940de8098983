// Texts with a count take the form of the player's language: one form for 1 and
// another for every other count in English and German, three forms in Polish
// (a small catalogue of the tests' own, tests/translations/data/pl.po). The
// language comes from the desktop (LANGUAGE, set by CTest for each run).
#include "framework/ResourceTables.h"
#include "framework/Resources.h"
#include "framework/String.h"
#include "framework/Translation.h"
#include "framework/qt/AfxTranslator.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    int count;
    const char* text;
};

std::string Form(UINT nID, int nCount) {
    CString str;
    EXPECT_TRUE(str.LoadString(nID, nCount));
    return str.GetString();
}

void ExpectForms(UINT nID, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(Form(nID, c.count), c.text) << "count " << c.count;
}

TEST(EnglishPlural, OneTakesTheSingularEveryOtherCountThePlural) {
    TolvexRegisterResources();
    AfxLoadTranslations();
    ASSERT_EQ(AfxUiLanguage().toStdString(), "en");
    ExpectForms(IDS_PUZZLES_BEST, {{1, "%d step in %s"}, {0, "%d steps in %s"}, {2, "%d steps in %s"},
                                   {-1, "%d steps in %s"}, {21, "%d steps in %s"}});
    ExpectForms(IDS_PUZZLES_BEST_PERFECT, {{1, "%d step in %s, perfect"}, {85, "%d steps in %s, perfect"}});
    // A text without a count is the same for every count.
    ExpectForms(IDS_PUZZLES_NEW_GAME, {{1, "New Game"}, {5, "New Game"}});
}

TEST(GermanPlural, TheGameCatalogueHasBothForms) {
    TolvexRegisterResources();
    AfxLoadTranslations();
    ASSERT_EQ(AfxUiLanguage().toStdString(), "de");
    ExpectForms(IDS_PUZZLES_BEST, {{1, "%d Schritt in %s"}, {0, "%d Schritte in %s"}, {2, "%d Schritte in %s"},
                                   {11, "%d Schritte in %s"}, {101, "%d Schritte in %s"}});
    ExpectForms(IDS_PUZZLES_BEST_PERFECT,
                {{1, "%d Schritt in %s, vollkommen"}, {83, "%d Schritte in %s, vollkommen"}});
}

TEST(PolishPlural, ThreeFormsByTheLastDigits) {
    TolvexRegisterResources();
    AfxRegisterCatalogue(TOLVEX_TEST_CATALOGUE);
    AfxLoadTranslations();
    ASSERT_EQ(AfxUiLanguage().toStdString(), "pl");
    ExpectForms(IDS_PUZZLES_BEST, {{1, "%d krok w %s"},
                                   {2, "%d kroki w %s"},
                                   {4, "%d kroki w %s"},
                                   {5, "%d kroków w %s"},
                                   {0, "%d kroków w %s"},
                                   {12, "%d kroków w %s"},
                                   {14, "%d kroków w %s"},
                                   {21, "%d kroków w %s"},
                                   {22, "%d kroki w %s"},
                                   {112, "%d kroków w %s"},
                                   {122, "%d kroki w %s"}});
    ExpectForms(IDS_PUZZLES_NEW_GAME, {{3, "Nowa gra"}});
    // A text the catalogue lacks stays English, in the English form.
    ExpectForms(IDS_PUZZLES_BEST_PERFECT, {{1, "%d step in %s, perfect"}, {2, "%d steps in %s, perfect"}});
}

// Qt's texts on the game's windows come from the game's catalogue; Qt's other
// texts from Qt's own catalogue, whatever the game's one holds.
TEST(PolishPlural, QtTextsOfTheWindowsComeFromTheGameCatalogue) {
    TolvexRegisterResources();
    AfxRegisterCatalogue(TOLVEX_TEST_CATALOGUE);
    AfxLoadTranslations();
    ASSERT_EQ(AfxUiLanguage().toStdString(), "pl");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Tak [gra]");
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Abort").toStdString(), "Przerwij [gra]");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Yes").toStdString(), "&Yes");
    // A folder's type in the file dialog, as Qt's own code asks for it; the
    // same words with another note are not the dialog's.
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())).toStdString(), "Katalog [gra]");
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "Another note").toStdString(),
              "Folder");
}

}  // namespace
