#include "framework/qt/AfxDispatch.h"

#include "framework/qt/AfxMessageStack.h"
#include "framework/qt/AfxWindow.h"

LRESULT AfxDispatch(AfxWindow* pWindow, UINT message, WPARAM wParam, LPARAM lParam, QEvent* pEvent) {
    if (pWindow == nullptr) return 0;
    CWnd* pWnd = pWindow->pWnd;
    if (pWnd == nullptr || pWindow->bDestroyed) return pWindow->DefaultProc(message, wParam, lParam, pEvent);
    auto& stack = AfxMessageStack();
    stack.push_back({pWindow, message, wParam, lParam, pEvent, false});
    const std::size_t nDepth = stack.size();
    LRESULT lResult = pWnd->WindowProc(message, wParam, lParam);
    stack.resize(nDepth - 1);
    return lResult;
}
