/*
 * Keeps the whole text beside the flattened line that QLabel holds, and works out the cut, the
 * tool tip and the painted line from those two and the room inside frame and margins. A new text
 * and a resize both refresh the tool tip. Painting leaves a line that fits to QLabel.
 */
#include "framework/qt/AfxPaneLabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

AfxPaneLabel::AfxPaneLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void AfxPaneLabel::SetPaneText(const QString& text) {
    if (text == paneText) return;
    paneText = text;
    QString line = text;
    // The pair goes first, so that a CR LF break becomes one space and not two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    setText(line);
    // A fixed name stays untouched here, so a changing text does not rename the pane.
    if (fixedName.isEmpty()) setAccessibleName(text);
    UpdateToolTip();
}

void AfxPaneLabel::SetFixedAccessibleName(const QString& name) {
    fixedName = name;
    setAccessibleName(name.isEmpty() ? paneText : name);
}

int AfxPaneLabel::LineHeight() const {
    const QMargins frame = contentsMargins();
    return fontMetrics().height() + frame.top() + frame.bottom() + 2 * margin();
}

QSize AfxPaneLabel::sizeHint() const { return {QLabel::sizeHint().width(), LineHeight()}; }

QSize AfxPaneLabel::minimumSizeHint() const { return {QLabel::minimumSizeHint().width(), LineHeight()}; }

int AfxPaneLabel::TextWidth() const { return contentsRect().width() - 2 * margin(); }

bool AfxPaneLabel::IsCut() const {
    // A text with line breaks counts as cut even when its line fits, since the tool tip then still
    // shows the breaks.
    return text() != paneText || fontMetrics().horizontalAdvance(text()) > TextWidth();
}

QString AfxPaneLabel::ShownLine() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, TextWidth()));
}

void AfxPaneLabel::UpdateToolTip() {
    const QString tip = IsCut() ? paneText : QString();
    if (toolTip() != tip) setToolTip(tip);
}

void AfxPaneLabel::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    UpdateToolTip();
}

void AfxPaneLabel::paintEvent(QPaintEvent* e) {
    // A text that fits is painted as any label paints it; a cut one the same
    // way, with its ellipsis.
    if (fontMetrics().horizontalAdvance(text()) <= TextWidth()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QStyleOption option;
    option.initFrom(this);
    // Drawn without QLabel, the line needs its alignment mirrored here for right-to-left layouts.
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    style()->drawItemText(&painter, room, flags, option.palette, isEnabled(), ShownLine(), foregroundRole());
}
