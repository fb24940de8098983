#include "framework/qt/AfxIcon.h"

#include "framework/ResourceTables.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#if defined(TOLVEX_HAVE_XCB)
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#endif

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// While AfxSetWindowIcon hands a window its icon on X, the icon offers Qt's
// window system code no picture (Qt then clears the window's icon property)
// and notes that it was asked; the framework then writes the property itself.
bool holdingBack = false;
bool askedWhileHeld = false;

// The drawn pictures where their size is asked for; the scalable one at any
// other size (Qt's own scalable icon would offer no sizes to a window system
// that takes a list of pictures, as X does). The engine keeps the pictures'
// file names and sizes only and reads a picture each time it is asked for:
// the window system reads the icon when the window is made and the window
// manager keeps its own copy, so pixels kept here would sit unused for the
// whole run (the six drawn sizes are 350 KiB decoded). The scalable picture,
// and Qt's SVG icon engine behind it, are read the first time a size that was
// not drawn is asked for: the window system takes the drawn sizes only, so the
// game starts without loading the engine or drawing the picture.
class AfxIconEngine : public QIconEngine {
public:
    AfxIconEngine(std::map<int, QString> drawn, QString scalablePath)
        : drawnFiles(std::move(drawn)), scalableFile(std::move(scalablePath)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (holdingBack) {
            askedWhileHeld = true;
            return QPixmap();
        }
        if (size.width() == size.height())
            if (auto it = drawnFiles.find(size.width()); it != drawnFiles.end()) return Read(it->second);
        if (const QIcon& scalable = Scalable(); !scalable.isNull()) return scalable.pixmap(size, mode, state);
        // No scalable picture: the next larger drawn one, scaled down.
        auto it = drawnFiles.lower_bound(std::max(size.width(), size.height()));
        if (it == drawnFiles.end()) it = std::prev(drawnFiles.end());
        return Read(it->second).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    // The icon is for the window system, which takes pictures in the screen's
    // pixels: each size as drawn, whatever the application's scale. Qt's
    // window code asks for every size at that scale, which under a scale of 2
    // would make the icon of every dialog, menu and tool tip a list of 32 to
    // 512-pixel pictures, most drawn from the scalable one (a peak 17 MiB
    // higher at the first menu opened).
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return pixmap(scale > 0 ? size / scale : size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        if (holdingBack) {
            askedWhileHeld = true;
            return sizes;
        }
        for (const auto& [n, path] : drawnFiles) sizes << QSize(n, n);
        return sizes;
    }

    QIconEngine* clone() const override { return new AfxIconEngine(*this); }
    QString key() const override { return QStringLiteral("AfxIconEngine"); }

private:
    AfxIconEngine(const AfxIconEngine&) = default;

    // Through an image: a pixmap loaded from a file name would stay in Qt's
    // pixmap cache.
    static QPixmap Read(const QString& path) { return QPixmap::fromImage(QImage(path)); }

    // The scalable picture, read once; null without one or without Qt's SVG
    // support, and then the drawn sizes serve alone.
    const QIcon& Scalable() {
        if (!scalableRead) {
            scalableRead = true;
            if (!scalableFile.isEmpty()) {
                QIcon svg(scalableFile);
                if (!svg.pixmap(QSize(16, 16)).isNull()) scalableIcon = svg;
            }
        }
        return scalableIcon;
    }

    std::map<int, QString> drawnFiles;  // edge in pixels -> the square picture's file
    QString scalableFile;
    bool scalableRead = false;
    QIcon scalableIcon;
};

#if defined(TOLVEX_HAVE_XCB)
xcb_atom_t NetWmIconAtom(xcb_connection_t* connection) {
    static xcb_connection_t* askedOn = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (askedOn != connection) {
        static const char name[] = "_NET_WM_ICON";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        askedOn = connection;
    }
    return atom;
}

// The window's _NET_WM_ICON: each size as its width, its height and its
// pixels (ARGB, not premultiplied), one size after the other. Each size is
// read, sent and let go before the next, so one size's pixels live at a time
// (the 256-pixel picture: 256 KiB); a list of all the sizes built first would
// cost all of them at once and a growing copy of the list besides. Each size
// goes in one request straight from the picture's pixels, so the property is
// a well-formed list after every request. A size larger than the server takes
// in one request is left out.
void WriteIconProperty(xcb_connection_t* connection, xcb_window_t window, const QIcon& icon) {
    const xcb_atom_t property = NetWmIconAtom(connection);
    if (property == XCB_ATOM_NONE) return;
    const uint64_t maxWords = xcb_get_maximum_request_length(connection);
    uint8_t mode = XCB_PROP_MODE_REPLACE;
    for (const QSize& size : icon.availableSizes()) {
        QImage image;
        {
            // Each drawn size as drawn, at any scale (the engine's scaledPixmap).
            const QPixmap pixmap = icon.pixmap(size);
            if (pixmap.isNull()) continue;
            image = pixmap.toImage();
        }
        // The image holds the only copy of the pixels now: converted in place.
        image.convertTo(QImage::Format_ARGB32);
        if (image.isNull()) continue;
        const uint32_t head[2] = {uint32_t(image.width()), uint32_t(image.height())};
        const uint64_t pixels = uint64_t(head[0]) * head[1];
        xcb_change_property_request_t request{};
        if (sizeof request / 4 + 2 + pixels > maxWords) continue;
        request.mode = mode;
        request.window = window;
        request.property = property;
        request.type = XCB_ATOM_CARDINAL;
        request.format = 32;
        request.data_len = uint32_t(2 + pixels);
        // Two places before the request's own parts belong to the library.
        iovec parts[6] = {};
        parts[2] = {&request, sizeof request};
        parts[3] = {const_cast<uint32_t*>(head), sizeof head};
        parts[4] = {const_cast<uchar*>(image.constBits()), size_t(pixels * 4)};
        static const xcb_protocol_request_t changeProperty = {4, nullptr, XCB_CHANGE_PROPERTY, 1};
        xcb_send_request(connection, 0, parts + 2, &changeProperty);
        mode = XCB_PROP_MODE_APPEND;
    }
    xcb_flush(connection);
}
#endif

}  // namespace

void AfxSetWindowIcon(QWidget* window, const QIcon& icon) {
    if (window == nullptr) return;
#if defined(TOLVEX_HAVE_XCB)
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 != nullptr && x11->connection() != nullptr && window->isWindow() && !icon.isNull()) {
        holdingBack = true;
        askedWhileHeld = false;
        window->setWindowIcon(icon);
        // A window not made yet is made now, so that Qt does not build the
        // property its own way when it makes it.
        const WId id = window->winId();
        holdingBack = false;
        // An icon of another kind gave Qt its pictures, and Qt wrote them.
        if (askedWhileHeld) WriteIconProperty(x11->connection(), xcb_window_t(id), icon);
        return;
    }
#endif
    window->setWindowIcon(icon);
}

QIcon AfxLoadIcon(UINT resourceId) {
    std::vector<std::string> files;
    if (const char* mainImage = AfxFindImage(AfxImageKind::icon, resourceId)) files.push_back(mainImage);
    for (const std::string& file : AfxFindIconFiles(resourceId)) files.push_back(file);
    std::map<int, QString> drawn;
    QString scalable;
    for (const std::string& file : files) {
        const QString path = QString::fromStdString(file);
        if (path.endsWith(".svg", Qt::CaseInsensitive)) {
            scalable = path;
            continue;
        }
        // The size from the picture's header, without decoding it; a picture
        // whose header cannot be read is left out.
        QImageReader reader(path);
        const QSize size = reader.size();
        if (size.isValid() && size.width() == size.height() && reader.canRead()) drawn[size.width()] = path;
    }
    if (drawn.empty()) {
        if (scalable.isEmpty()) return QIcon();
        QIcon svg(scalable);
        return svg.pixmap(QSize(16, 16)).isNull() ? QIcon() : svg;
    }
    return QIcon(new AfxIconEngine(std::move(drawn), std::move(scalable)));
}
