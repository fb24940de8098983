/*
 * Pens, brushes and bitmaps here own one heap-allocated AfxGdiData record through m_hObject.
 * Creating or loading first deletes the old record and then attaches a new one, and the destructor
 * deletes whatever is left. Pictures are looked up by resource id, either into a CBitmap or, for a
 * dark palette, recoloured into an AfxPicture. The stock objects are built on first use and shared
 * by all callers for the rest of the run.
 */
#include "framework/Gdi.h"

#include "framework/ResourceTables.h"
#include "framework/qt/AfxDC.h"
#include "framework/qt/AfxPictures.h"
#include "framework/qt/AfxTheme.h"

#include <QString>

#include <map>
#include <tuple>

CGdiObject::~CGdiObject() { DeleteObject(); }

// Clearing the pointer lets this run again, as the destructor does after an explicit call; the
// second call finds nothing and returns FALSE.
BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr) return FALSE;
    delete m_hObject;
    m_hObject = nullptr;
    return TRUE;
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

// The style is ignored, and a width below 1 becomes 1: 0 gives 1, 3 stays 3.
BOOL CPen::CreatePen(int, int nWidth, COLORREF crColor) {
    DeleteObject();
    m_hObject = new AfxGdiData{AfxGdiData::Kind::pen, crColor, false, nWidth < 1 ? 1 : nWidth, {}};
    return TRUE;
}

CBrush::CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    DeleteObject();
    m_hObject = new AfxGdiData{AfxGdiData::Kind::brush, crColor, false, 1, {}};
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    // The old picture goes first, so a failed load leaves the object empty.
    DeleteObject();
    // Small pictures are decoded once: buttons load their label on every
    // paint. The images share their pixels until one is drawn into (Qt copies
    // it then). A large one (a logo, painted at start and on a resize) is
    // decoded each time rather than kept for the rest of the run.
    constexpr int kKeptPixels = 64 * 64;
    static std::map<UINT, QImage> decoded;
    auto it = decoded.find(nIDResource);
    if (it != decoded.end()) {
        m_hObject = new AfxGdiData{AfxGdiData::Kind::bitmap, 0, false, 1, it->second, nIDResource};
        return TRUE;
    }
    const char* path = AfxFindImage(AfxImageKind::bitmap, nIDResource);
    if (path == nullptr) return FALSE;
    QImage image(QString::fromUtf8(path));
    if (image.isNull()) return FALSE;
    image = image.convertToFormat(QImage::Format_RGB32);
    // Widened to 64 bits so that the product cannot overflow int. The limit is 4096 pixels: 100 by
    // 40 is kept, 65 by 64 is not.
    if (qint64(image.width()) * image.height() <= kKeptPixels) decoded.emplace(nIDResource, image);
    m_hObject = new AfxGdiData{AfxGdiData::Kind::bitmap, 0, false, 1, image, nIDResource};
    return TRUE;
}

AfxPicture AfxBitmapPicture(UINT id, double scale) {
    const char* path = AfxFindImage(AfxImageKind::bitmap, id);
    if (path == nullptr) return {};
    AfxPicture picture = AfxLoadPicture(QString::fromUtf8(path), scale);
    const AfxImageColours colours = AfxFindImageColours(id);
    if (colours == AfxImageColours::fixed || !AfxDarkPalette()) return picture;
    // Mapped once for each palette.
    static std::map<std::tuple<UINT, double, QRgb, QRgb>, QImage> themed;
    // The key holds the scale of the loaded picture and both system colours, so a palette change
    // adds new entries instead of reusing images mapped for the old one.
    const auto key = std::make_tuple(id, picture.scale, AfxSysRgb(COLOR_BTNFACE), AfxSysRgb(COLOR_BTNTEXT));
    auto it = themed.find(key);
    if (it == themed.end()) it = themed.emplace(key, AfxThemedPicture(picture.image, colours)).first;
    picture.image = it->second;
    return picture;
}

namespace {

template <class T>
T* MakeStock(AfxGdiData::Kind kind, COLORREF color, bool null) {
    auto* p = new T;
    p->m_hObject = new AfxGdiData{kind, color, null, 1, {}};
    return p;
}

}  // namespace

CPen* AfxStockPen() {
    static CPen* stock = MakeStock<CPen>(AfxGdiData::Kind::pen, RGB(0, 0, 0), false);
    return stock;
}

CBrush* AfxStockBrush() {
    static CBrush* stock = MakeStock<CBrush>(AfxGdiData::Kind::brush, RGB(255, 255, 255), false);
    return stock;
}

CBitmap* AfxStockBitmap() {
    static CBitmap* stock = [] {
        auto* p = new CBitmap;
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(Qt::black);
        p->m_hObject = new AfxGdiData{AfxGdiData::Kind::bitmap, 0, false, 1, one};
        return p;
    }();
    return stock;
}

// An index not listed gives nullptr. The objects are shared: DeleteObject on one would empty it
// for every later caller.
CGdiObject* AfxStockObject(int index) {
    static CBrush* nullBrush = MakeStock<CBrush>(AfxGdiData::Kind::brush, 0, true);
    switch (index) {
    case NULL_BRUSH:
        return nullBrush;
    case BLACK_PEN:
        return AfxStockPen();
    case WHITE_BRUSH:
        return AfxStockBrush();
    default:
        return nullptr;
    }
}
