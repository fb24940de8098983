// How top-level windows sit on the desktop: the frame of a fixed-size dialog, and
// centring with the window manager's frame counted in.
#pragma once

#include <QRect>
#include <Qt>

class QWidget;

// A dialog of fixed size: a title bar with the close button and nothing to
// maximise or minimise.
Qt::WindowFlags AfxFixedDialogFlags();

// The size the window manager's frame adds to a top-level window: the window's
// own once it has one, else that of another framed window of the application
// (one window manager frames them all alike), else none.
QSize AfxFrameDecoration(const QWidget* window);

// Moves a top-level window so that its outer rectangle, frame included, is
// centred over `over`, kept inside `area` (a window larger than the area is
// first made as large as the area). Until the window manager has framed a
// window that is not shown yet, its frame is not known: it is centred once more
// when the frame appears.
void AfxCentreWindow(QWidget* window, const QRect& over, const QRect& area);
