#include "framework/qt/AfxTranslator.h"

#include "framework/ResourceTables.h"
#include "framework/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>
#include <unordered_map>

namespace {

QTranslator* s_pGame = nullptr;
QTranslator* s_pQt = nullptr;
QString s_strLanguage = "en";
std::string s_strLoadedFrom;  // the catalogue stem the translators were loaded for
bool s_bLoaded = false;

// Translations are handed out as C strings that live as long as the program.
std::unordered_map<std::string, std::string>& Cache() {
    static std::unordered_map<std::string, std::string> s_cache;
    return s_cache;
}

void Drop(QTranslator*& pTranslator) {
    if (pTranslator == nullptr) return;
    QCoreApplication::removeTranslator(pTranslator);
    delete pTranslator;
    pTranslator = nullptr;
}

// The game registers its catalogue with its resources, which may come after the
// application started: the catalogue is loaded at the first text that needs it.
void EnsureLoaded() {
    const char* pszCatalogue = AfxFindCatalogue();
    const std::string strStem = pszCatalogue != nullptr ? pszCatalogue : "";
    if (s_bLoaded && strStem == s_strLoadedFrom) return;
    if (QCoreApplication::instance() == nullptr) return;
    s_bLoaded = true;
    s_strLoadedFrom = strStem;
    Drop(s_pGame);
    Drop(s_pQt);
    Cache().clear();
    s_strLanguage = "en";
    if (strStem.empty()) return;
    const QLocale locale = QLocale::system();
    const QString stem = QString::fromStdString(strStem);
    auto* pGame = new QTranslator;
    // "tolvex_de_DE.qm", then "tolvex_de.qm", for each of the desktop's languages in turn.
    if (!pGame->load(locale, stem, "_")) {
        delete pGame;
        return;  // English: Qt's own texts stay English too
    }
    s_pGame = pGame;
    // The language from the file that was found: "..._de.qm" or "..._de_AT.qm".
    const QString name = QFileInfo(pGame->filePath()).completeBaseName();
    s_strLanguage = name.mid(QFileInfo(stem).fileName().size() + 1).section('_', 0, 0);
    auto* pQt = new QTranslator;
    if (pQt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(pQt);
        s_pQt = pQt;
    } else {
        delete pQt;
    }
}

const char* Translate(const char* psz) {
    EnsureLoaded();
    if (s_pGame == nullptr) return psz;
    auto& cache = Cache();
    auto it = cache.find(psz);
    if (it == cache.end()) {
        // The catalogue is made from gettext files, whose texts have no context.
        const QString text = s_pGame->translate("", psz);
        it = cache.emplace(psz, text.isEmpty() ? std::string(psz) : text.toStdString()).first;
    }
    return it->second.c_str();
}

}  // namespace

void AfxLoadTranslations() {
    s_bLoaded = false;
    AfxSetTranslator(&Translate);
    EnsureLoaded();
}

QString AfxUiLanguage() {
    EnsureLoaded();
    return s_strLanguage;
}
