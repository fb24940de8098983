// Pictures at the screen's resolution. A picture registered under a resource
// path such as ":/tolvex/label_bs.bmp" may have larger sizes beside it for
// HiDPI screens, "label_bs@1.5x.png" and "label_bs@2x.png", and a variant for a
// dark palette, "toolbar-dark.png" (with its own "@2x" sizes). Private to the
// framework.
#pragma once

#include <QImage>
#include <cmath>
#include <QString>

#include <vector>

struct AfxPicture {
    QImage image;      // RGB32, or ARGB32 where the file has transparency
    double scale = 1;  // device pixels per logical pixel it was drawn for
};

// The picture for a device of scale device pixels per logical pixel: the
// smallest size drawn for at least that scale, else the largest; dark asks for
// the dark variant where there is one. Decoded once.
AfxPicture AfxLoadPicture(const QString& path, double scale, bool dark = false);

// Every size of the picture, the one of scale 1 first (icons pick among them),
// read anew at each call and kept by no one.
std::vector<AfxPicture> AfxPictureSizes(const QString& path, bool dark = false);

// Device pixels per logical pixel: the edge of logical pixel n on a device of
// scale `scale` (n * scale, half a pixel rounded up), so that neighbours meet.
inline int AfxDeviceEdge(int n, double scale) {
    return scale == 1 ? n : int(std::floor(n * scale + 0.5));
}
