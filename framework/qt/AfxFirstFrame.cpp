#include "framework/qt/AfxFirstFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Watches one top-level widget, and its native window from its first show on,
// for the expose event that brings its first frame.
class AfxFirstFrameWatch : public QObject {
public:
    AfxFirstFrameWatch(QWidget* widget, std::function<void()> done) : QObject(widget), work(std::move(done)) {
        widget->installEventFilter(this);
        if (QWindow* window = widget->windowHandle()) window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* widget = static_cast<QWidget*>(parent());
        // The native window exists from the first show on.
        if (watched == widget && e->type() == QEvent::Show && widget->windowHandle() != nullptr)
            widget->windowHandle()->installEventFilter(this);
        if (watched != widget && e->type() == QEvent::Expose && !queued) {
            queued = true;
            QMetaObject::invokeMethod(this, [this] { Check(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Check() {
        queued = false;
        if (!AfxFirstFrameIsOut(static_cast<QWidget*>(parent()))) return;  // an expose that hid it
        const std::function<void()> done = std::move(work);
        deleteLater();
        done();
    }

    std::function<void()> work;
    bool queued = false;
};

}  // namespace

bool AfxFirstFrameIsOut(const QWidget* widget) {
    const QWindow* window = widget != nullptr ? widget->window()->windowHandle() : nullptr;
    return window != nullptr && window->isExposed();
}

void AfxAfterFirstFrame(QWidget* widget, std::function<void()> work) {
    if (!work || widget == nullptr) return;
    if (AfxFirstFrameIsOut(widget)) {
        work();
        return;
    }
    new AfxFirstFrameWatch(widget->window(), std::move(work));
}
