#include "framework/qt/AfxAccessible.h"

#include "framework/Wnd.h"
#include "framework/qt/AfxString.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

void AfxSetAccessibleDescription(QWidget* widget, const QString& description) {
    if (widget == nullptr) return;
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);  // Qt tells the change itself
        return;
    }
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void AfxAnnounce(const char* lpszText) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    AfxSetAccessibleDescription(target, AfxQ(lpszText));
}
