#include "framework/qt/AfxPictures.h"

#include <QFile>
#include <QFileInfo>

#include <map>
#include <utility>

namespace {

// The sizes the artwork may come in, besides scale 1.
constexpr double kScales[] = {1.25, 1.5, 1.75, 2, 2.5, 3, 4};

QString Variant(const QString& path, const char* suffix, double scale) {
    const QFileInfo info(path);
    const QString stem = info.path() + "/" + info.completeBaseName() + QString::fromLatin1(suffix);
    const QString tag = scale == 1 ? QString() : "@" + QString::number(scale) + "x";
    for (const char* ext : {"png", "bmp"}) {
        const QString candidate = stem + tag + "." + ext;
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
    static std::map<QString, QImage> decoded;
    if (auto it = decoded.find(file); it != decoded.end()) return it->second;
    QImage image = Read(file);
    if (qint64(image.width()) * image.height() <= kKeptPixels) decoded.emplace(file, image);
    return image;
}

// The files of a picture's sizes, looked up once.
const std::vector<std::pair<QString, double>>& Files(const QString& path, bool dark) {
    static std::map<std::pair<QString, bool>, std::vector<std::pair<QString, double>>> lookedUp;
    auto it = lookedUp.find({path, dark});
    if (it != lookedUp.end()) return it->second;
    // The dark variant where it exists, at each size on its own.
    auto find = [&](double scale) {
        QString file = dark ? Variant(path, "-dark", scale) : QString();
        if (file.isEmpty()) file = scale == 1 ? path : Variant(path, "", scale);
        return file;
    };
    std::vector<std::pair<QString, double>> files{{find(1), 1.0}};
    for (double scale : kScales)
        if (const QString file = find(scale); !file.isEmpty()) files.emplace_back(file, scale);
    return lookedUp.emplace(std::make_pair(path, dark), files).first->second;
}

}  // namespace

std::vector<AfxPicture> AfxPictureSizes(const QString& path, bool dark) {
    // Read for a toolbar, which cuts its buttons' pictures out of them once:
    // not kept (every size of the strip, 63 KiB).
    std::vector<AfxPicture> sizes;
    for (const auto& [file, scale] : Files(path, dark))
        if (QImage image = Read(file); !image.isNull()) sizes.push_back({image, scale});
    return sizes;
}

AfxPicture AfxLoadPicture(const QString& path, double scale, bool dark) {
    const auto& files = Files(path, dark);
    // The smallest size drawn for at least the scale, else the largest.
    std::size_t n = files.size() - 1;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i].second >= scale - 1e-9) {
            n = i;
            break;
        }
    return {Decode(files[n].first), files[n].second};
}
