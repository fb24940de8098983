/*
 * Turns window handles into the Qt objects and pixels behind them. Lookups take a null handle and
 * answer null, an empty image or zero. Menu and toolbar lookups check the window's kind before the
 * static cast, and the menu search goes through the menu bar lookup.
 */
#include "framework/qt/WidgetAccess.h"

#include "framework/qt/AfxWidgets.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QWidget* AfxWidgetOf(HWND handle) { return handle != nullptr ? handle->widget : nullptr; }

HWND AfxHandleOf(QWidget* widget) { return widget != nullptr ? AfxWindowOf(widget) : nullptr; }

QImage AfxRetainedImage(HWND handle) {
    if (handle == nullptr || !handle->retained) return QImage();
    // A deep copy, so later drawing in the window does not alter the caller's image.
    if (!handle->image.isNull()) return handle->image.copy();
    // Nothing drawn: what the window shows is its blank colour.
    QImage blank(handle->DeviceSize(handle->widget->devicePixelRatioF()), QImage::Format_RGB32);
    blank.fill(handle->BlankColor());
    return blank;
}

qsizetype AfxRetainedBytes(HWND handle) {
    return handle != nullptr ? handle->image.sizeInBytes() + handle->overlayMask.sizeInBytes() : 0;
}

QMenuBar* AfxMenuBarOf(HWND frameHandle) {
    return frameHandle != nullptr && frameHandle->kind == AfxKind::frame ? static_cast<AfxFrameWidget*>(frameHandle)->menuBar : nullptr;
}

QAction* AfxMenuActionOf(HWND frameHandle, UINT id) {
    QMenuBar* bar = AfxMenuBarOf(frameHandle);
    if (bar == nullptr) return nullptr;
    // The search is recursive, so submenus are reached too; an action without data reads as id 0.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->menu() == nullptr && a->data().toUInt() == id) return a;
    return nullptr;
}

QAction* AfxToolBarActionOf(HWND toolBarHandle, UINT id) {
    if (toolBarHandle == nullptr || toolBarHandle->kind != AfxKind::toolBar) return nullptr;
    for (const auto& b : static_cast<AfxToolBarWidget*>(toolBarHandle)->buttons)
        if (b.action != nullptr && b.id == id) return b.action;
    return nullptr;
}
