// Making and destroying the windows' widgets.
#pragma once

#include "framework/qt/AfxWindow.h"

// Creates the widget of a window of the given kind; pParent's client widget (or
// the frame's view area, or the owner for dialogs) becomes its Qt parent.
AfxWindow* AfxCreateWindow(CWnd* pWnd, AfxKind kind, CWnd* pParent, DWORD dwStyle, UINT nID);
// Destroys the window and its children (children first), then PostNcDestroy.
void AfxDestroyWindow(AfxWindow* pWindow, bool bPostNcDestroy = true);
