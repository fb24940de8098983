// A pane of the status bar: one line high whatever its text, the text cut at
// its end with an ellipsis where the pane is too narrow for it, and then the
// whole text in the tool tip; the accessible name is the whole text, unless
// the pane has a fixed name.
// Private to the framework.
#pragma once

#include <QLabel>

class AfxPaneLabel : public QLabel {
public:
    explicit AfxPaneLabel(QWidget* parent);
    // Shows the text; its line breaks become spaces.
    void SetPaneText(const QString& text);
    const QString& PaneText() const { return paneText; }
    // A name of its own for assistive technology instead of the text, which
    // then changes without telling listeners (a clock); empty: the text again.
    void SetFixedAccessibleName(const QString& name);
    // Whether the pane shows less than its whole text.
    bool IsCut() const;
    // The line as painted: the text, or its start and an ellipsis.
    QString ShownLine() const;
    // One line of the font high, whatever the text: no text makes the bar taller.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int LineHeight() const;
    int TextWidth() const;  // the room for the text inside frame and margins
    void UpdateToolTip();
    QString paneText;
    QString fixedName;
};
