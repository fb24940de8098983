/*
 * Runs a message through its window's WindowProc while a stack entry records it and its Qt event.
 */
#include "framework/qt/AfxDispatch.h"

#include "framework/qt/AfxMessageStack.h"
#include "framework/qt/AfxWindow.h"

LRESULT AfxDispatch(AfxWindow* window, UINT message, WPARAM wParam, LPARAM lParam, QEvent* event) {
    if (window == nullptr) return 0;
    CWnd* wnd = window->wnd;
    if (wnd == nullptr || window->isDestroyed) return window->DefaultProc(message, wParam, lParam, event);
    auto& stack = AfxMessageStack();
    stack.push_back({window, message, wParam, lParam, event, false});
    const std::size_t depth = stack.size();
    LRESULT result = wnd->WindowProc(message, wParam, lParam);
    // Cutting back to the remembered depth removes this entry and anything left above it.
    stack.resize(depth - 1);
    return result;
}
