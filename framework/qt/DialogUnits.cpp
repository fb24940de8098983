#include "framework/DialogUnits.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <cmath>

namespace {

constexpr AfxBaseUnits kDesign{6.0, 13.0};
const char* const kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The average letter width, and the line height in whole pixels as a text
// control needs it.
AfxBaseUnits Measure(const QFont& font) {
    return {QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(kLetters)) / 52.0,
            double(QFontMetrics(font).height())};
}

struct CUnits {
    AfxBaseUnits dialog = kDesign;
    AfxBaseUnits form = kDesign;
};

// Measured again whenever the desktop's font changes.
const CUnits& Current() {
    static QString key;
    static CUnits units;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        static const CUnits design;
        return design;
    }
    const QFont font = QApplication::font();
    if (font.key() != key) {
        key = font.key();
        units.dialog = Measure(font);
        units.form = kDesign;
    }
    return units;
}

// Half a pixel rounds away from zero, as the integer formulas of the design units do.
int ToPixels(int n, double base, double unitsPerBase) {
    const int pixels = int(std::floor(std::abs(n) * base / unitsPerBase + 0.5));
    return n >= 0 ? pixels : -pixels;
}

}  // namespace

AfxBaseUnits AfxDialogBaseUnits() { return Current().dialog; }
AfxBaseUnits AfxFormBaseUnits() { return Current().form; }
int AfxDluToPixelX(int x, const AfxBaseUnits& units) { return ToPixels(x, units.x, 4.0); }
int AfxDluToPixelY(int y, const AfxBaseUnits& units) { return ToPixels(y, units.y, 8.0); }
