/*
 * Builds a tool bar from a picture strip and a list of command ids, and sends a clicked button's
 * command to the parent frame. LoadBitmap cuts the strip into one icon per button and keeps them
 * in the widget; SetButtons then hands them out in order, so the strip has to be loaded first. The
 * widget's button list has an entry for each id given, separators included, and the index of the
 * other methods counts in that list.
 */
#include "framework/ToolBar.h"

#include "framework/FrameWnd.h"
#include "framework/FrameworkStrings.h"
#include "framework/ResourceTables.h"
#include "framework/Translation.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxPictures.h"
#include "framework/qt/AfxTheme.h"
#include "framework/qt/AfxWidgets.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {
// The size of one button picture in the strip, in pixels at scale 1.
constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;
}  // namespace

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    m_dwStyle = dwStyle & 0xFFFF;
    if (!CWnd::Create(nullptr, nullptr, dwStyle | WS_CHILD, CRect(), pParentWnd, nID)) return FALSE;
    auto* tb = static_cast<AfxToolBarWidget*>(m_hWnd);
    tb->setObjectName(QString("toolbar%1").arg(nID));
    tb->setWindowTitle(AfxQ(AfxTr("Toolbar")));
    if (pParentWnd->m_hWnd->kind == AfxKind::frame) {
        auto* f = static_cast<AfxFrameWidget*>(pParentWnd->m_hWnd);
        Qt::ToolBarArea area = Qt::TopToolBarArea;
        // The alignment bits are tested in this order and the first that is set wins; with none of
        // the three the bar goes to the top.
        if (dwStyle & CBRS_ALIGN_BOTTOM) area = Qt::BottomToolBarArea;
        else if (dwStyle & CBRS_ALIGN_LEFT) area = Qt::LeftToolBarArea;
        else if (dwStyle & CBRS_ALIGN_RIGHT) area = Qt::RightToolBarArea;
        f->addToolBar(area, tb);
    }
    if (dwStyle & WS_VISIBLE) tb->show();
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    if (m_hWnd == nullptr) return FALSE;
    const char* path = AfxFindImage(AfxImageKind::bitmap, nIDResource);
    if (path == nullptr) return FALSE;
    // Every size of the strip (HiDPI screens pick theirs), for a dark bar its
    // dark variant; the button face colour of a picture shows the button beneath.
    const std::vector<AfxPicture> sizes = AfxPictureSizes(AfxQ(path), AfxDarkPalette());
    if (sizes.empty() || sizes.front().image.isNull()) return FALSE;
    auto* tb = static_cast<AfxToolBarWidget*>(m_hWnd);
    tb->images.clear();
    // The first picture sets the number of icons: a strip 160 pixels wide gives 160 / 16 = 10. An
    // incomplete cell at the end is not counted.
    const int images = sizes.front().image.width() / kImageWidth;
    tb->images.resize(std::size_t(std::max(images, 0)));
    for (const AfxPicture& size : sizes) {
        // In this format a pixel is one QRgb with alpha, so the loop can compare the colour bits
        // alone and clear a match to fully transparent.
        QImage strip = size.image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < strip.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < strip.width(); ++x)
                if ((line[x] & 0x00FFFFFF) == 0x00C0C0C0) line[x] = 0;
        }
        const int width = AfxDeviceEdge(kImageWidth, size.scale);
        const int height = std::min(AfxDeviceEdge(kImageHeight, size.scale), strip.height());
        // Stops at the last whole cell of this size: with cells 24 wide and a strip of 100, cell 3
        // ends at 96 and is taken, cell 4 would end at 120 and is not.
        for (int i = 0; i < images && (i + 1) * width <= strip.width(); ++i) {
            QPixmap pixmap = QPixmap::fromImage(strip.copy(i * width, 0, width, height));
            // The ratio lets the icon tell its sizes apart and pick the one for the screen at
            // hand.
            pixmap.setDevicePixelRatio(size.scale);
            tb->images[std::size_t(i)].addPixmap(pixmap);
        }
    }
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    if (m_hWnd == nullptr || lpIDArray == nullptr) return FALSE;
    auto* tb = static_cast<AfxToolBarWidget*>(m_hWnd);
    tb->clear();
    tb->buttons.clear();
    // Counts pictures apart from i, since a separator uses none: for the ids A, separator, B the
    // button B gets picture 1, not 2. When the pictures run out, the remaining buttons get an
    // empty icon.
    std::size_t image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        if (id == ID_SEPARATOR) {
            tb->addSeparator();
            // A separator keeps its place in the list with a null action, by which the name
            // methods below recognise it.
            tb->buttons.push_back({ID_SEPARATOR, nullptr});
            continue;
        }
        QIcon icon;
        if (image < tb->images.size()) icon = tb->images[image];
        ++image;
        QAction* action = tb->addAction(icon, QString());
        action->setData(id);
        // The tool tip is the second part of the command's string.
        const CString prompt = AfxLoadFrameworkString(id);
        const int lineBreak = prompt.Find('\n');
        // For "Opens a file\nOpen" the tip and the accessible name are both "Open". Without a line
        // break there is no tip, and the whole string serves as the name.
        action->setToolTip(lineBreak >= 0 ? AfxQ(prompt.Mid(lineBreak + 1)) : QString());
        const QString name = lineBreak >= 0 ? AfxQ(prompt.Mid(lineBreak + 1)) : AfxQ(prompt);
        // With tb as the context object the connection ends when the widget does. The test inside
        // covers the time before that, when the widget remains but its window is gone.
        QObject::connect(action, &QAction::triggered, tb, [tb, id] {
            if (tb->wnd == nullptr || tb->isDestroyed) return;
            if (CFrameWnd* frame = tb->wnd->GetParentFrame()) AfxSendFrameCommand(frame, id, false);
        });
        if (QWidget* button = tb->widgetForAction(action)) {
            button->installEventFilter(tb);
            button->setAccessibleName(name);
        }
        tb->buttons.push_back({id, action});
    }
    return TRUE;
}

int CToolBar::GetCount() const {
    return m_hWnd != nullptr ? int(static_cast<AfxToolBarWidget*>(m_hWnd)->buttons.size()) : 0;
}

UINT CToolBar::GetItemID(int nIndex) const {
    if (m_hWnd == nullptr) return 0;
    const auto& buttons = static_cast<AfxToolBarWidget*>(m_hWnd)->buttons;
    return nIndex >= 0 && nIndex < int(buttons.size()) ? buttons[std::size_t(nIndex)].id : 0;
}

// Replaces the name that SetButtons took from the command's string, until SetButtons builds the
// buttons anew. A separator or an index out of range is ignored.
void CToolBar::SetButtonName(int nIndex, const char* lpszName) {
    if (m_hWnd == nullptr) return;
    auto* tb = static_cast<AfxToolBarWidget*>(m_hWnd);
    if (nIndex < 0 || nIndex >= int(tb->buttons.size()) || tb->buttons[std::size_t(nIndex)].action == nullptr) return;
    if (QWidget* button = tb->widgetForAction(tb->buttons[std::size_t(nIndex)].action))
        button->setAccessibleName(AfxQ(lpszName));
}

CString CToolBar::GetButtonName(int nIndex) const {
    if (m_hWnd == nullptr) return CString();
    auto* tb = static_cast<AfxToolBarWidget*>(m_hWnd);
    if (nIndex < 0 || nIndex >= int(tb->buttons.size()) || tb->buttons[std::size_t(nIndex)].action == nullptr)
        return CString();
    QWidget* button = tb->widgetForAction(tb->buttons[std::size_t(nIndex)].action);
    return button != nullptr ? AfxC(button->accessibleName()) : CString();
}
