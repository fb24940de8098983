#include "framework/Gdi.h"

#include "framework/ResourceTables.h"
#include "framework/qt/AfxDC.h"
#include "framework/qt/AfxPictures.h"
#include "framework/qt/AfxTheme.h"

#include <QString>

#include <map>
#include <tuple>

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr) return FALSE;
    delete m_hObject;
    m_hObject = nullptr;
    return TRUE;
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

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
    DeleteObject();
    // Small pictures are decoded once: buttons load their label on every
    // paint. The images share their pixels until one is drawn into (Qt copies
    // it then). A large one (a logo, painted at start and on a resize) is
    // decoded each time rather than kept for the rest of the run.
    constexpr int kKeptPixels = 64 * 64;
    static std::map<UINT, QImage> s_decoded;
    auto it = s_decoded.find(nIDResource);
    if (it != s_decoded.end()) {
        m_hObject = new AfxGdiData{AfxGdiData::Kind::bitmap, 0, false, 1, it->second, nIDResource};
        return TRUE;
    }
    const char* pszPath = AfxFindImage(AfxImageKind::bitmap, nIDResource);
    if (pszPath == nullptr) return FALSE;
    QImage image(QString::fromUtf8(pszPath));
    if (image.isNull()) return FALSE;
    image = image.convertToFormat(QImage::Format_RGB32);
    if (qint64(image.width()) * image.height() <= kKeptPixels) s_decoded.emplace(nIDResource, image);
    m_hObject = new AfxGdiData{AfxGdiData::Kind::bitmap, 0, false, 1, image, nIDResource};
    return TRUE;
}

AfxPicture AfxBitmapPicture(UINT nID, double dScale) {
    const char* pszPath = AfxFindImage(AfxImageKind::bitmap, nID);
    if (pszPath == nullptr) return {};
    AfxPicture picture = AfxLoadPicture(QString::fromUtf8(pszPath), dScale);
    const AfxImageColours colours = AfxFindImageColours(nID);
    if (colours == AfxImageColours::fixed || !AfxDarkPalette()) return picture;
    // Mapped once for each palette.
    static std::map<std::tuple<UINT, double, QRgb, QRgb>, QImage> s_themed;
    const auto key = std::make_tuple(nID, picture.dScale, AfxSysRgb(COLOR_BTNFACE), AfxSysRgb(COLOR_BTNTEXT));
    auto it = s_themed.find(key);
    if (it == s_themed.end()) it = s_themed.emplace(key, AfxThemedPicture(picture.image, colours)).first;
    picture.image = it->second;
    return picture;
}

int CBitmap::GetWidth() const { return m_hObject != nullptr ? m_hObject->image.width() : 0; }
int CBitmap::GetHeight() const { return m_hObject != nullptr ? m_hObject->image.height() : 0; }

namespace {

template <class T>
T* MakeStock(AfxGdiData::Kind kind, COLORREF color, bool bNull) {
    auto* p = new T;
    p->m_hObject = new AfxGdiData{kind, color, bNull, 1, {}};
    return p;
}

}  // namespace

CPen* AfxStockPen() {
    static CPen* s_p = MakeStock<CPen>(AfxGdiData::Kind::pen, RGB(0, 0, 0), false);
    return s_p;
}

CBrush* AfxStockBrush() {
    static CBrush* s_p = MakeStock<CBrush>(AfxGdiData::Kind::brush, RGB(255, 255, 255), false);
    return s_p;
}

CBitmap* AfxStockBitmap() {
    static CBitmap* s_p = [] {
        auto* p = new CBitmap;
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(Qt::black);
        p->m_hObject = new AfxGdiData{AfxGdiData::Kind::bitmap, 0, false, 1, one};
        return p;
    }();
    return s_p;
}

CGdiObject* AfxStockObject(int nIndex) {
    static CBrush* s_pNullBrush = MakeStock<CBrush>(AfxGdiData::Kind::brush, 0, true);
    switch (nIndex) {
    case NULL_BRUSH:
        return s_pNullBrush;
    case BLACK_PEN:
        return AfxStockPen();
    case WHITE_BRUSH:
        return AfxStockBrush();
    default:
        return nullptr;
    }
}
