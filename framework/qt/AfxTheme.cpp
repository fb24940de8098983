#include "framework/qt/AfxTheme.h"

#include "framework/Defs.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

bool AfxDarkPalette() {
    // Without a GUI application there is no palette to read, so the classic colours apply.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

namespace {

QRgb Classic(int index) {
    switch (index) {
    case COLOR_WINDOW:
    case COLOR_BTNHIGHLIGHT:
        return qRgb(255, 255, 255);
    case COLOR_WINDOWFRAME:
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
    case COLOR_3DDKSHADOW:
        return qRgb(0, 0, 0);
    case COLOR_BTNSHADOW:
        return qRgb(128, 128, 128);
    case COLOR_BTNFACE:
    case COLOR_3DLIGHT:
    default:
        return qRgb(192, 192, 192);
    }
}

QRgb FromPalette(int index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case COLOR_WINDOW:
        return palette.color(QPalette::Base).rgb();
    case COLOR_WINDOWTEXT:
        return palette.color(QPalette::Text).rgb();
    case COLOR_WINDOWFRAME:
        return palette.color(QPalette::WindowText).rgb();
    case COLOR_BTNTEXT:
        return palette.color(QPalette::ButtonText).rgb();
    case COLOR_BTNHIGHLIGHT:
        return palette.color(QPalette::Light).rgb();
    case COLOR_3DLIGHT:
        return palette.color(QPalette::Midlight).rgb();
    case COLOR_BTNSHADOW:
        return palette.color(QPalette::Dark).rgb();
    case COLOR_3DDKSHADOW:
        return palette.color(QPalette::Shadow).rgb();
    case COLOR_BTNFACE:
    default:
        return palette.color(QPalette::Button).rgb();
    }
}

// The cast truncates, so 0.5 is added to round to nearest: Mix(0, 255, 0.5) gives 128, not 127.
int Mix(int a, int b, double t) { return int(a + (b - a) * t + 0.5); }

QRgb Mix(QRgb a, QRgb b, double t) {
    return qRgb(Mix(qRed(a), qRed(b), t), Mix(qGreen(a), qGreen(b), t), Mix(qBlue(a), qBlue(b), t));
}

// A grey of a picture drawn for the classic colours, on the dark palette's colours.
QRgb Themed(int grey, AfxImageColours colours) {
    const QRgb face = AfxSysRgb(COLOR_BTNFACE);
    if (colours == AfxImageColours::textOnFace)
        return grey >= 192 ? face : Mix(AfxSysRgb(COLOR_BTNTEXT), face, grey / 192.0);
    // A relief keeps the steps of the classic one: each grey as far above or
    // below the face as it is from the classic face, as far as the dark face
    // leaves room below it. (The palette's own light and shadow lie too close
    // to a dark face: the picture went faint.)
    const int step = grey - 192;
    const auto channel = [step](int c) { return std::clamp(c + step, 0, 255); };
    return qRgb(channel(qRed(face)), channel(qGreen(face)), channel(qBlue(face)));
}

}  // namespace

QRgb AfxSysRgb(int index) { return AfxDarkPalette() ? FromPalette(index) : Classic(index); }

QImage AfxThemedPicture(const QImage& image, AfxImageColours colours) {
    if (colours == AfxImageColours::fixed || !AfxDarkPalette()) return image;
    QRgb map[256];
    // Built once per picture, so the palette is not consulted again for every pixel.
    for (int g = 0; g < 256; ++g) map[g] = Themed(g, colours);
    // This format stores each pixel as one QRgb, which the scan line cast below relies on; the
    // result is opaque and the caller's image stays unchanged.
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // Only the greys follow the palette; a coloured pixel stays.
            if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) line[x] = map[qRed(c)];
        }
    }
    return out;
}
