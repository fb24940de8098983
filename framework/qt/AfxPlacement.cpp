/*
 * Centres a window over one rectangle and keeps it inside another, with the window manager's frame
 * counted in. A hidden window may have no frame yet, so its first position rests on the frame of
 * another visible window. A watcher then places it again at the first move or resize that finds it
 * framed.
 */
#include "framework/qt/AfxPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

QSize OwnDecoration(const QWidget* window) { return window->frameGeometry().size() - window->size(); }

QPoint CentredPosition(const QWidget* window, const QRect& over, const QRect& area) {
    const QSize outer = window->size() + AfxFrameDecoration(window);
    int x = over.left() + (over.width() - outer.width()) / 2;
    int y = over.top() + (over.height() - outer.height()) / 2;
    // QRect::right() is the last pixel inside, hence the + 1. In an area from 0 to 1919, a
    // 400-pixel window centred at 1700 moves to 1520. The left and top edges win when the window
    // is larger than the area.
    x = std::max(area.left(), std::min(x, area.right() + 1 - outer.width()));
    y = std::max(area.top(), std::min(y, area.bottom() + 1 - outer.height()));
    return {x, y};
}

// A window larger than the area is made as large as the area, its frame
// counted in, so that the whole of it can lie inside.
void FitInside(QWidget* window, const QRect& area) {
    const QSize room = area.size() - AfxFrameDecoration(window);
    // The minimum size is applied last, so it wins over the area.
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size()) window->resize(size);
}

// Centres its window again when the window manager has framed it, then goes.
class CentreWhenFramed : public QObject {
public:
    CentreWhenFramed(QWidget* window, const QRect& over, const QRect& area)
        : QObject(window), overRect(over), areaRect(area) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize) {
            auto* window = static_cast<QWidget*>(watched);
            if (!OwnDecoration(window).isNull()) {
                // Removed before the resize and the move below, whose own events would otherwise
                // come back here.
                window->removeEventFilter(this);
                FitInside(window, areaRect);
                window->move(CentredPosition(window, overRect, areaRect));
                deleteLater();
            }
        }
        return false;
    }

private:
    QRect overRect, areaRect;
};

}  // namespace

Qt::WindowFlags AfxFixedDialogFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

QSize AfxFrameDecoration(const QWidget* window) {
    // A visible window's own answer stands, even when it shows no frame.
    if (const QSize own = OwnDecoration(window); !own.isNull() || window->isVisible()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && !OwnDecoration(other).isNull()) return OwnDecoration(other);
    return {};
}

void AfxCentreWindow(QWidget* window, const QRect& over, const QRect& area) {
    for (QObject* child : window->children())
        if (auto* pending = dynamic_cast<CentreWhenFramed*>(child)) {
            // An earlier call's watcher would move the window back to its old place; deleteLater
            // alone would leave it listening until the event loop runs.
            window->removeEventFilter(pending);
            pending->deleteLater();
        }
    FitInside(window, area);
    window->move(CentredPosition(window, over, area));
    if (!window->isVisible() && OwnDecoration(window).isNull()) new CentreWhenFramed(window, over, area);
}
