// For tests and benchmarks: the message loop run by hand, and the Qt side of
// the framework's windows.
//
//   AfxPumpMessages();                                // what the loop has pending
//
//   QWidget* w = AfxWidgetOf(wnd->GetSafeHwnd());     // the window's widget
//   QImage img = AfxRetainedImage(wnd->GetSafeHwnd());  // its retained client image
//   w->grab()                                         // what it shows, children and overlay included
#pragma once

#include "framework/Wnd.h"

#include <QImage>
#include <QWidget>

class QAction;
class QToolBar;
class QStatusBar;
class QMenuBar;

// Processes pending events of the message loop (idle work included).
void AfxPumpMessages();

// The widget of a window, and the window of a widget (nullptr for a widget
// that is no framework window, such as a message box).
QWidget* AfxWidgetOf(HWND handle);
HWND AfxHandleOf(QWidget* widget);
// A copy of the client image the window keeps (null for windows Qt paints).
QImage AfxRetainedImage(HWND handle);
// The bytes the framework keeps for a window's pixels: its retained image and
// the mask of its inversion overlay (0 for a window that has drawn nothing).
qsizetype AfxRetainedBytes(HWND handle);
// The frame's menu bar, and the action of a command id in its menus (or nullptr).
QMenuBar* AfxMenuBarOf(HWND frameHandle);
QAction* AfxMenuActionOf(HWND frameHandle, UINT id);
// A toolbar's action for a command id (or nullptr).
QAction* AfxToolBarActionOf(HWND toolBarHandle, UINT id);
