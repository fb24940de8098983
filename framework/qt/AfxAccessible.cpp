#include "framework/qt/AfxAccessible.h"

#include "framework/Wnd.h"
#include "framework/qt/AfxString.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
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
    AfxRetellFocus();
}

void AfxRetellFocus() {
    // Screen readers of this desktop speak what has the focus as it comes;
    // with Qt 6.4 they miss a change of the focused object's name or
    // description (the change event carries the object, not its text). So
    // the focus steps to the parent, read by its name alone, and comes back
    // once the reader has seen the step (it reads what has the focus when it
    // looks): the object is read out again, name and description.
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !QAccessible::isActive()) return;
    QWidget* via = focused->parentWidget() != nullptr ? focused->parentWidget() : focused->window();
    if (via == focused) return;
    const QString viaDescription = via->accessibleDescription();
    via->setAccessibleDescription(QString());
    via->setFocus(Qt::OtherFocusReason);
    QPointer<QWidget> back(focused);
    QPointer<QWidget> step(via);
    QTimer::singleShot(150, via, [back, step, viaDescription] {
        if (step == nullptr) return;
        if (back != nullptr && QApplication::focusWidget() == step) back->setFocus(Qt::OtherFocusReason);
        step->setAccessibleDescription(viaDescription);
    });
}
