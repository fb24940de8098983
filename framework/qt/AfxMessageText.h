// A message box's text made to fit the screen: a run of text without a break
// (a path) longer than three lines of the widest box, and a paragraph taller
// than half the room (a long path and the words around it), are cut in their
// middle with an ellipsis, and a text still taller than the room the screen
// leaves beside the box's title and buttons is cut at its end with one.
// Private to the framework.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// The width a message box wraps its text at beside its icon in area.
int AfxMessageTextWidth(const QRect& area);

// The text as the box shows it in font inside area; a text that fits is
// returned as it is.
QString AfxFitMessageText(const QString& text, const QFont& font, const QRect& area);
