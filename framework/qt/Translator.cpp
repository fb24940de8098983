#include "framework/qt/AfxTranslator.h"

#include "framework/qt/AfxQtTexts.h"
#include "framework/ResourceTables.h"
#include "framework/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

// Qt's own texts that the game's windows show (framework/qt/QtTexts.cpp) come
// from the game's catalogue too, where they stand with their Qt class as the
// gettext context: "QPlatformTheme" "&Yes". So a language for which the
// desktop has no catalogue of Qt's still gets them, and the words are the
// game's own. The catalogue keeps a context as the text's disambiguation.
class QtTextsTranslator : public QTranslator {
public:
    explicit QtTextsTranslator(const QTranslator& game) : catalogue(game) {}
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (!AfxIsShownQtText(context, sourceText, disambiguation)) return {};
        return catalogue.translate("", sourceText, context, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& catalogue;
};

QTranslator* gameTranslator = nullptr;
QTranslator* qtTextsTranslator = nullptr;
QTranslator* qtTranslator = nullptr;
QString currentLanguage = "en";
Qt::LayoutDirection languageDirection = Qt::LeftToRight;  // how currentLanguage is written
std::string loadedFrom;  // the catalogue stem the translators were loaded for
bool translatorsLoaded = false;

// Translations are handed out as C strings that live as long as the program.
std::unordered_map<std::string, std::string>& Cache() {
    static std::unordered_map<std::string, std::string> cache;
    return cache;
}

// The forms of texts with a count, each kept once (a set's elements stay put).
std::unordered_set<std::string>& PluralForms() {
    static std::unordered_set<std::string> forms;
    return forms;
}

void Drop(QTranslator*& translator) {
    if (translator == nullptr) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// Qt's own catalogue and the game's Qt texts go to the application, once it
// is up (not while it is being made: a start without a display says so in the
// player's language from inside the toolkit's start).
void EnsureQtTextsInstalled() {
    if (gameTranslator == nullptr || qtTextsTranslator != nullptr) return;
    if (QCoreApplication::instance() == nullptr || QCoreApplication::startingUp()) return;
    auto* qt = new QTranslator;
    if (qt->load(QLocale::system(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qtTranslator = qt;
    } else {
        delete qt;
    }
    // Installed last, so asked first.
    qtTextsTranslator = new QtTextsTranslator(*gameTranslator);
    QCoreApplication::installTranslator(qtTextsTranslator);
}

// The window runs in the direction the player's language is written: under
// Arabic or Hebrew the menu bar, the menus, the bars and the dialogs' layouts
// are mirrored. Set here from the language of the catalogue that was loaded,
// so it does not hang on the desktop having Qt's own catalogue of it; set
// outright, so a catalogue of Qt's installed later does not turn it back.
void ApplyLayoutDirection() {
    AfxSetRightToLeft(languageDirection == Qt::RightToLeft);
    if (QGuiApplication::layoutDirection() == languageDirection) return;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr || QCoreApplication::startingUp()) return;
    QGuiApplication::setLayoutDirection(languageDirection);
}

// The game registers its catalogue with its resources, which may come after the
// application started: the catalogue is loaded at the first text that needs it,
// with or without an application (the command line's answers need none).
void EnsureLoaded() {
    const char* catalogue = AfxFindCatalogue();
    const std::string catalogueStem = catalogue != nullptr ? catalogue : "";
    if (translatorsLoaded && catalogueStem == loadedFrom) {
        EnsureQtTextsInstalled();
        ApplyLayoutDirection();
        return;
    }
    translatorsLoaded = true;
    loadedFrom = catalogueStem;
    Drop(qtTextsTranslator);
    Drop(gameTranslator);
    Drop(qtTranslator);
    Cache().clear();
    currentLanguage = "en";
    languageDirection = Qt::LeftToRight;
    if (catalogueStem.empty()) {
        ApplyLayoutDirection();
        return;
    }
    const QString stem = QString::fromStdString(catalogueStem);
    auto* game = new QTranslator;
    // "tolvex_de_DE.qm", then "tolvex_de.qm", for each of the desktop's languages in turn.
    if (!game->load(QLocale::system(), stem, "_")) {
        delete game;
        ApplyLayoutDirection();
        return;  // English: Qt's own texts stay English too
    }
    gameTranslator = game;
    // The language from the file that was found, with its country where the
    // catalogue has one: "..._de.qm" is "de", "..._pt_BR.qm" "pt_BR".
    const QString name = QFileInfo(game->filePath()).completeBaseName();
    currentLanguage = name.mid(QFileInfo(stem).fileName().size() + 1);
    languageDirection = QLocale(currentLanguage).textDirection();
    EnsureQtTextsInstalled();
    ApplyLayoutDirection();
}

const char* Translate(const char* psz) {
    EnsureLoaded();
    if (gameTranslator == nullptr) return psz;
    auto& cache = Cache();
    auto it = cache.find(psz);
    if (it == cache.end()) {
        // The catalogue is made from gettext files, whose texts have no context.
        const QString text = gameTranslator->translate("", psz);
        it = cache.emplace(psz, text.isEmpty() ? std::string(psz) : text.toStdString()).first;
    }
    return it->second.c_str();
}

// The form for n: Qt picks it by the rules of the catalogue's language, which
// the build sets from the catalogue's name.
const char* TranslatePlural(const char* singular, const char* /*plural*/, int n) {
    EnsureLoaded();
    if (gameTranslator == nullptr) return nullptr;
    const QString text = gameTranslator->translate("", singular, nullptr, n);
    if (text.isEmpty()) return nullptr;
    return PluralForms().insert(text.toStdString()).first->c_str();
}

}  // namespace

void AfxUseDesktopLanguage() { AfxLoadTranslations(); }

void AfxLoadTranslations() {
    translatorsLoaded = false;
    AfxSetTranslator(&Translate, &TranslatePlural);
    EnsureLoaded();
}

QString AfxUiLanguage() {
    EnsureLoaded();
    return currentLanguage;
}
