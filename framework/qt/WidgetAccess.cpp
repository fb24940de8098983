#include "framework/qt/WidgetAccess.h"

#include "framework/qt/AfxWidgets.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QWidget* AfxWidgetOf(HWND hWnd) { return hWnd != nullptr ? hWnd->widget : nullptr; }

QImage AfxRetainedImage(HWND hWnd) {
    if (hWnd == nullptr || !hWnd->bRetained) return QImage();
    if (!hWnd->image.isNull()) return hWnd->image.copy();
    // Nothing drawn: what the window shows is its blank colour.
    QImage blank(hWnd->DeviceSize(hWnd->widget->devicePixelRatioF()), QImage::Format_RGB32);
    blank.fill(hWnd->BlankColor());
    return blank;
}

qsizetype AfxRetainedBytes(HWND hWnd) {
    return hWnd != nullptr ? hWnd->image.sizeInBytes() + hWnd->overlayMask.sizeInBytes() : 0;
}

QMenuBar* AfxMenuBarOf(HWND hFrame) {
    return hFrame != nullptr && hFrame->kind == AfxKind::frame ? static_cast<AfxFrameWidget*>(hFrame)->menuBar : nullptr;
}

QAction* AfxMenuActionOf(HWND hFrame, UINT nID) {
    QMenuBar* bar = AfxMenuBarOf(hFrame);
    if (bar == nullptr) return nullptr;
    for (QMenu* menu : bar->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->menu() == nullptr && a->data().toUInt() == nID) return a;
    return nullptr;
}

QAction* AfxToolBarActionOf(HWND hToolBar, UINT nID) {
    if (hToolBar == nullptr || hToolBar->kind != AfxKind::toolBar) return nullptr;
    for (const auto& b : static_cast<AfxToolBarWidget*>(hToolBar)->buttons)
        if (b.action != nullptr && b.nID == nID) return b.action;
    return nullptr;
}
