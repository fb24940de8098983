#include "framework/qt/AfxPictures.h"

#include <QFile>
#include <QFileInfo>

#include <map>
#include <utility>

namespace {

// The sizes the artwork may come in, besides scale 1.
constexpr double kScales[] = {1.25, 1.5, 1.75, 2, 2.5, 3, 4};

QString Variant(const QString& path, const char* pszSuffix, double dScale) {
    const QFileInfo info(path);
    const QString stem = info.path() + "/" + info.completeBaseName() + QString::fromLatin1(pszSuffix);
    const QString tag = dScale == 1 ? QString() : "@" + QString::number(dScale) + "x";
    for (const char* pszExt : {"png", "bmp"}) {
        const QString candidate = stem + tag + "." + pszExt;
        if (QFile::exists(candidate)) return candidate;
    }
    return QString();
}

// A picture read from its file, with or without alpha, kept by no one.
QImage Read(const QString& file) {
    QImage image(file);
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Qt reads the scale from an "@2x" name; the framework keeps it itself.
    image.setDevicePixelRatio(1);
    return image;
}

// Small pictures are decoded once (a piece loads its label at every paint); a
// large one (a logo, painted at start and on a resize) each time, rather than
// kept for the rest of the run.
QImage Decode(const QString& file) {
    constexpr qint64 kKeptPixels = 128 * 128;
    static std::map<QString, QImage> s_decoded;
    if (auto it = s_decoded.find(file); it != s_decoded.end()) return it->second;
    QImage image = Read(file);
    if (qint64(image.width()) * image.height() <= kKeptPixels) s_decoded.emplace(file, image);
    return image;
}

// The files of a picture's sizes, looked up once.
const std::vector<std::pair<QString, double>>& Files(const QString& path, bool bDark) {
    static std::map<std::pair<QString, bool>, std::vector<std::pair<QString, double>>> s_files;
    auto it = s_files.find({path, bDark});
    if (it != s_files.end()) return it->second;
    // The dark variant where it exists, at each size on its own.
    auto find = [&](double dScale) {
        QString file = bDark ? Variant(path, "-dark", dScale) : QString();
        if (file.isEmpty()) file = dScale == 1 ? path : Variant(path, "", dScale);
        return file;
    };
    std::vector<std::pair<QString, double>> files{{find(1), 1.0}};
    for (double dScale : kScales)
        if (const QString file = find(dScale); !file.isEmpty()) files.emplace_back(file, dScale);
    return s_files.emplace(std::make_pair(path, bDark), files).first->second;
}

}  // namespace

std::vector<AfxPicture> AfxPictureSizes(const QString& path, bool bDark) {
    // Read for a toolbar, which cuts its buttons' pictures out of them once:
    // not kept (every size of the strip, 63 KiB).
    std::vector<AfxPicture> sizes;
    for (const auto& [file, dScale] : Files(path, bDark))
        if (QImage image = Read(file); !image.isNull()) sizes.push_back({image, dScale});
    return sizes;
}

AfxPicture AfxLoadPicture(const QString& path, double dScale, bool bDark) {
    const auto& files = Files(path, bDark);
    // The smallest size drawn for at least the scale, else the largest.
    std::size_t n = files.size() - 1;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i].second >= dScale - 1e-9) {
            n = i;
            break;
        }
    return {Decode(files[n].first), files[n].second};
}
