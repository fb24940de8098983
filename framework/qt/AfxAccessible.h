// What screen readers are told of a widget, through Qt's accessibility events.
#pragma once

#include <QString>

class QWidget;

// Sets the widget's accessible description and tells listeners of it, also
// when it is the same text as before (a reading asked for again).
void AfxSetAccessibleDescription(QWidget* widget, const QString& description);
