// Sending a message to a window's message map.
#pragma once

#include "framework/Types.h"

class QEvent;
struct AfxWindow;

// Sends message to the window with event as the Qt event behind it (Default()
// hands that event to the widget's own handler). A window without its object,
// or one being destroyed, gets the widget's own processing.
LRESULT AfxDispatch(AfxWindow* window, UINT message, WPARAM wParam, LPARAM lParam, QEvent* event);
