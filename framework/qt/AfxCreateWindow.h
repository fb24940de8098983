// Making and destroying the windows' widgets.
#pragma once

#include "framework/qt/AfxWindow.h"

// Creates the widget of a window of the given kind; parent's client widget (or
// the frame's view area, or the owner for dialogs) becomes its Qt parent.
AfxWindow* AfxCreateWindow(CWnd* wnd, AfxKind kind, CWnd* parent, DWORD style, UINT id);
// Destroys the window and its children (children first), then PostNcDestroy.
void AfxDestroyWindow(AfxWindow* window, bool postNcDestroy = true);
