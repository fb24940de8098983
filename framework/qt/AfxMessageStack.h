// The messages being handled, innermost last: Default() finds the one of its
// window and hands the Qt event behind it to the widget's own handler.
#pragma once

#include "framework/Types.h"

#include <vector>

class QEvent;
struct AfxWindow;

struct AfxMsgContext {
    AfxWindow* window;  // null once the window is gone
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    QEvent* event;
    bool defaulted;
};

std::vector<AfxMsgContext>& AfxMessageStack();
// The innermost message of window in progress, or nullptr.
AfxMsgContext* AfxCurrentMessage(AfxWindow* window);
