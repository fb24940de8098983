// A window icon made of an icon resource's files.
#pragma once

#include "framework/Types.h"

#include <QIcon>

class QWidget;

// The icon's pictures at their own sizes and, when a scalable picture is
// registered and Qt can read it, every other size drawn from that: the window
// offers its icon at each drawn size and stays sharp at any other. A null icon
// when the resource has no picture.
QIcon AfxLoadIcon(UINT resourceId);

// Gives a top-level window its icon, as QWidget::setWindowIcon does. On X the
// framework writes the window's icon property itself for an icon of
// AfxLoadIcon, one size at a time (Qt would hold every size twice over while
// it builds the property); a window not made yet is made first.
void AfxSetWindowIcon(QWidget* window, const QIcon& icon);
