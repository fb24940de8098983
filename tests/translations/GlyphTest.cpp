// Every text of every catalogue and translated help page can be drawn with
// the fonts installed here: laid out in the application's font, through the
// families Qt falls back to for the text's script, no character comes out as
// a missing glyph (the empty box a player would see). Chinese, Japanese and
// Korean need a font with their glyphs (./test.sh installs a small one).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The translations of a gettext file: every msgstr, its line breaks and
// escapes undone.
std::vector<QString> Translations(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    std::vector<QString> texts;
    QString current;
    bool inTranslation = false;
    auto unquote = [](QString line) {
        line = line.mid(line.indexOf('"') + 1);
        line.chop(1);
        QString out;
        for (int i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                const QChar c = line[++i];
                out += c == 'n' ? QChar(' ') : c == 't' ? QChar(' ') : c;
            } else {
                out += line[i];
            }
        }
        return out;
    };
    const auto flush = [&] {
        if (inTranslation && !current.isEmpty()) texts.push_back(current);
        current.clear();
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith("msgstr")) {
            flush();
            inTranslation = true;
            current = unquote(line);
        } else if (line.startsWith('"') && inTranslation) {
            current += unquote(line);
        } else {
            flush();
            inTranslation = false;
        }
    }
    flush();
    return texts;
}

// Whether some font draws the character c (a whole code point) when laid out
// in font, falling back as Qt does for its script.
bool Drawn(const QString& c, const QFont& font) {
    QTextLayout layout(c, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty()) return false;
    for (const QGlyphRun& run : runs)
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false;
    return true;
}

// The characters of text that no font draws, each once.
QString MissingCharacters(const std::vector<QString>& texts, const QFont& font) {
    std::set<char32_t> seen;
    QString missing;
    for (const QString& text : texts) {
        for (char32_t c : text.toUcs4()) {
            if (!seen.insert(c).second) continue;
            const QString one = QString::fromUcs4(&c, 1);
            if (one.at(0).isSpace() || QChar::category(c) == QChar::Other_Format) continue;
            if (!Drawn(one, font)) missing += one;
        }
    }
    return missing;
}

TEST(Glyphs, EveryCatalogueAndHelpPageCanBeDrawn) {
    const QFont font = QApplication::font();
    const QDir catalogues(TOLVEX_SOURCE_DIR "/res/translations");
    const QStringList files = catalogues.entryList({"*.po"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const QString language = name.chopped(3);
        std::vector<QString> texts = Translations(catalogues.filePath(name));
        EXPECT_FALSE(texts.empty()) << name.toStdString();
        QFile help(TOLVEX_SOURCE_DIR "/help/tolvex_" + language + ".html");
        if (help.open(QIODevice::ReadOnly)) {
            QTextDocument page;
            page.setHtml(QString::fromUtf8(help.readAll()));
            texts.push_back(page.toPlainText().replace('\n', ' '));
        }
        const QString missing = MissingCharacters(texts, font);
        EXPECT_TRUE(missing.isEmpty()) << language.toStdString() << ": no installed font draws \""
                                       << missing.toStdString() << "\" (font " << font.family().toStdString()
                                       << "; a Chinese, Japanese and Korean font such as fonts-droid-fallback "
                                          "or fonts-noto-cjk is needed)";
    }
}

}  // namespace
