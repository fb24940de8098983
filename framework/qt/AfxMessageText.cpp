#include "framework/qt/AfxMessageText.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

const QChar kEllipsis(0x2026);

// A run without a break (a path) longer than this many lines of the widest
// box is cut.
constexpr int kRunLines = 3;

// The widest a box's text runs beside its icon: a box widens for a long word
// up to the area's width, or on a larger screen 480 pixels less, at most 1000.
int WidestText(const QRect& area) {
    const int boxWidth = area.width() <= 1024 ? area.width() : std::min(area.width() - 480, 1000);
    return std::max(120, boxWidth - 120);
}

// Each run without a break wider than width, cut in its middle to that width.
QString CutLongRuns(const QString& text, const QFontMetrics& fm, int width) {
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace()) ++end;
        const QString run = text.mid(start, end - start);
        out += fm.horizontalAdvance(run) > width ? fm.elidedText(run, Qt::ElideMiddle, width) : run;
        qsizetype next = end;
        while (next < text.size() && text[next].isSpace()) ++next;
        out += text.mid(end, next - end);
        start = next;
    }
    return out;
}

// The height of the text wrapped at width: at words, and inside a word
// longer than a line, as a box wraps a path.
int WrappedHeight(const QString& text, const QFont& font, int width) {
    const int lineSpacing = QFontMetrics(font).lineSpacing();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        int paragraphLines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++paragraphLines;
        }
        layout.endLayout();
        lines += std::max(1, paragraphLines);
    }
    return lines * lineSpacing;
}

// As many of the narrowest letters as height holds at width: more of a text
// cannot show, and is not measured.
qsizetype MostLetters(const QFontMetrics& fm, int width, int height) {
    return (height / std::max(1, fm.lineSpacing()) + 1) * (width / std::max(1, fm.horizontalAdvance(QLatin1Char('i'))) + 1);
}

// The width of the longest run without a break.
int LongestRun(const QString& text, const QFontMetrics& fm) {
    int longest = 0;
    for (const QString& run : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        longest = std::max(longest, fm.horizontalAdvance(run));
    return longest;
}

// A paragraph (a path and the words around it) no taller than maxHeight: cut
// in its middle, its start and its end kept.
QString FitParagraph(const QString& paragraph, const QFont& font, int width, int maxHeight) {
    const QFontMetrics fm(font);
    QString fitted = paragraph;
    for (int lines = maxHeight / std::max(1, fm.lineSpacing()); lines > 0 && WrappedHeight(fitted, font, width) > maxHeight;
         --lines)
        fitted = fm.elidedText(fitted, Qt::ElideMiddle, lines * width * 3 / 4);
    return fitted;
}

}  // namespace

int AfxMessageTextWidth(const QRect& area) {
    // A box wraps its text at half the area's width, at most 500 pixels; the
    // icon and the margins take their part of that.
    return std::max(120, std::min(area.width() / 2, 500) - 120);
}

QString AfxFitMessageText(const QString& text, const QFont& font, const QRect& area) {
    const QFontMetrics fm(font);
    const int widest = WidestText(area);
    // The text no taller than the area leaves beside the title, the margins
    // and the buttons, each paragraph no taller than half of that.
    const int maxHeight = std::max(3 * fm.lineSpacing(), area.height() - 160);
    const qsizetype keep = MostLetters(fm, widest, maxHeight);
    QString fitted = text.size() > 2 * keep ? text.left(keep) + kEllipsis + text.right(keep) : text;
    fitted = CutLongRuns(fitted, fm, kRunLines * widest);
    // The box wraps at its usual width, or widens for its longest word.
    const int width = std::clamp(LongestRun(fitted, fm), AfxMessageTextWidth(area), widest);
    QStringList paragraphs = fitted.split(QLatin1Char('\n'));
    for (QString& paragraph : paragraphs) paragraph = FitParagraph(paragraph, font, width, maxHeight / 2);
    fitted = paragraphs.join(QLatin1Char('\n'));
    if (WrappedHeight(fitted, font, width) > maxHeight) {
        // Too many paragraphs: the longest start that fits with its ellipsis.
        qsizetype low = 0, high = fitted.size();
        while (low < high) {
            const qsizetype mid = (low + high + 1) / 2;
            if (WrappedHeight(fitted.left(mid) + kEllipsis, font, width) <= maxHeight) low = mid;
            else high = mid - 1;
        }
        fitted = fitted.left(low).trimmed() + kEllipsis;
    }
    return fitted;
}
