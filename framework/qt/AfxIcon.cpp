#include "framework/qt/AfxIcon.h"

#include "framework/ResourceTables.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <map>
#include <string>
#include <vector>

namespace {

// The drawn pictures where their size is asked for; the scalable one at any
// other size (Qt's own scalable icon would offer no sizes to a window system
// that takes a list of pictures, as X does).
class AfxIconEngine : public QIconEngine {
public:
    AfxIconEngine(std::map<int, QPixmap> pixmaps, QIcon scalable)
        : m_pixmaps(std::move(pixmaps)), m_scalable(std::move(scalable)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.width() == size.height())
            if (auto it = m_pixmaps.find(size.width()); it != m_pixmaps.end()) return it->second;
        if (!m_scalable.isNull()) return m_scalable.pixmap(size, mode, state);
        // No scalable picture: the next larger drawn one, scaled down.
        auto it = m_pixmaps.lower_bound(std::max(size.width(), size.height()));
        if (it == m_pixmaps.end()) it = std::prev(m_pixmaps.end());
        return it->second.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [n, pm] : m_pixmaps) sizes << QSize(n, n);
        return sizes;
    }

    QIconEngine* clone() const override { return new AfxIconEngine(m_pixmaps, m_scalable); }
    QString key() const override { return QStringLiteral("AfxIconEngine"); }

private:
    std::map<int, QPixmap> m_pixmaps;
    QIcon m_scalable;
};

}  // namespace

QIcon AfxLoadIcon(UINT nIDResource) {
    std::vector<std::string> files;
    if (const char* pszMain = AfxFindImage(AfxImageKind::icon, nIDResource)) files.push_back(pszMain);
    for (const std::string& strFile : AfxFindIconFiles(nIDResource)) files.push_back(strFile);
    std::map<int, QPixmap> pixmaps;
    QIcon scalable;
    for (const std::string& strFile : files) {
        const QString path = QString::fromStdString(strFile);
        if (path.endsWith(".svg", Qt::CaseInsensitive)) {
            // Without Qt's SVG support the drawn sizes serve alone.
            QIcon svg(path);
            if (!svg.pixmap(QSize(16, 16)).isNull()) scalable = svg;
            continue;
        }
        QPixmap pm(path);
        if (!pm.isNull() && pm.width() == pm.height()) pixmaps[pm.width()] = pm;
    }
    if (pixmaps.empty()) return scalable;
    return QIcon(new AfxIconEngine(std::move(pixmaps), scalable));
}
