#include "framework/qt/AfxIcon.h"

#include "framework/ResourceTables.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <map>
#include <string>
#include <vector>

namespace {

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
        if (size.width() == size.height())
            if (auto it = drawnFiles.find(size.width()); it != drawnFiles.end()) return Read(it->second);
        if (const QIcon& scalable = Scalable(); !scalable.isNull()) return scalable.pixmap(size, mode, state);
        // No scalable picture: the next larger drawn one, scaled down.
        auto it = drawnFiles.lower_bound(std::max(size.width(), size.height()));
        if (it == drawnFiles.end()) it = std::prev(drawnFiles.end());
        return Read(it->second).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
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

}  // namespace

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
