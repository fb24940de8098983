/*
 * Implements a status bar as a row of panes, each a record of id, style, width and text with its
 * own label. SetIndicators builds the panes from an array of ids, and the other methods find one
 * by index through PaneAt, change its record and have the widget show it again. The record holds
 * the state and the label displays it, so a changed record needs ShowPane, and a changed style or
 * width needs ApplyWidth before that. Calls made before Create, or with a bad index, change
 * nothing and return empty values.
 */
#include "framework/StatusBar.h"

#include "framework/FrameworkStrings.h"
#include "framework/Resources.h"
#include "framework/qt/AfxPaneLabel.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxWidgets.h"

#include <QFontMetrics>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

AfxStatusBarWidget* Bar(const CStatusBar* p) {
    return p->m_hWnd != nullptr && p->m_hWnd->kind == AfxKind::statusBar ? static_cast<AfxStatusBarWidget*>(p->m_hWnd)
                                                                          : nullptr;
}

// The pointer leads into the panes vector, so it must not be kept across SetIndicators, which
// clears and refills it.
AfxStatusBarWidget::Pane* PaneAt(const CStatusBar* p, int index) {
    AfxStatusBarWidget* sb = Bar(p);
    if (sb == nullptr || index < 0 || index >= int(sb->panes.size())) return nullptr;
    return &sb->panes[std::size_t(index)];
}

void ApplyWidth(AfxStatusBarWidget* sb, AfxStatusBarWidget::Pane& pane) {
    if (pane.label == nullptr) return;
    if (pane.style & SBPS_STRETCH) {
        pane.label->setMinimumWidth(0);
        pane.label->setMaximumWidth(QWIDGETSIZE_MAX);
        // The message never widens the frame: it takes the room the
        // indicators leave and is cut where it needs more.
        pane.label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    // The border follows the style on each call, so a pane can gain or lose it later through
    // SetPaneInfo.
    pane.label->setFrameShape((pane.style & SBPS_NOBORDERS) ? QFrame::NoFrame : QFrame::Panel);
    pane.label->setFrameShadow(QFrame::Sunken);
    // Refits the bar as a whole, since one pane's change affects the room left for the others.
    sb->FitPanes();
}

}  // namespace

CStatusBar::CStatusBar() = default;
CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    // Only the low 16 bits are kept as the bar's own style; the full value still goes to the
    // window's creation.
    m_dwStyle = dwStyle & 0xFFFF;
    if (!CWnd::Create(nullptr, nullptr, dwStyle | WS_CHILD, CRect(), pParentWnd, nID)) return FALSE;
    AfxStatusBarWidget* sb = Bar(this);
    // Only a frame takes the bar in through setStatusBar; under any other parent it stays an
    // ordinary child.
    if (pParentWnd->m_hWnd->kind == AfxKind::frame) static_cast<AfxFrameWidget*>(pParentWnd->m_hWnd)->setStatusBar(sb);
    if (dwStyle & WS_VISIBLE) sb->show();
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    AfxStatusBarWidget* sb = Bar(this);
    if (sb == nullptr || lpIDArray == nullptr) return FALSE;
    // The labels are deleted by hand before the records go, because clearing the vector would only
    // drop the pointers and leave the old labels in the bar.
    for (auto& pane : sb->panes) delete pane.label;
    sb->panes.clear();
    BOOL result = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        AfxStatusBarWidget::Pane pane;
        pane.id = lpIDArray[i];
        pane.label = new AfxPaneLabel(sb);
        if (pane.id == ID_SEPARATOR) {
            // The message pane stretches and has no border.
            pane.style = SBPS_NOBORDERS | SBPS_STRETCH;
            pane.text = AfxFrameworkString(AFX_IDS_IDLEMESSAGE);
            // Qt lays out these widgets from the left, with stretch 1 here, and the permanent
            // widgets below at the right end.
            sb->addWidget(pane.label, 1);
        } else {
            const char* psz = AfxFindString(pane.id);
            // A missing string makes the result FALSE, but the pane is still added, so the indices
            // keep matching the caller's array.
            if (psz == nullptr) result = FALSE;
            pane.style = SBPS_NORMAL;
            pane.text = AfxQ(psz);
            // The starting width is that of the indicator's own text in the label's font.
            pane.width = QFontMetrics(pane.label->font()).horizontalAdvance(pane.text);
            sb->addPermanentWidget(pane.label);
        }
        // push_back stores a copy, so the calls after it work on the stored pane and not on the
        // local one.
        sb->panes.push_back(pane);
        ApplyWidth(sb, sb->panes.back());
        sb->ShowPane(sb->panes.back());
    }
    return result;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
    AfxStatusBarWidget* sb = Bar(this);
    if (sb == nullptr) return -1;
    // With a repeated id the first pane wins.
    for (std::size_t i = 0; i < sb->panes.size(); ++i)
        if (sb->panes[i].id == nIDFind) return int(i);
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
    const auto* pane = PaneAt(this, nIndex);
    return pane != nullptr ? pane->id : 0;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    const auto* pane = PaneAt(this, nIndex);
    // All three outputs are set to 0 for a bad index, so the caller never reads them
    // uninitialised.
    nID = pane != nullptr ? pane->id : 0;
    nStyle = pane != nullptr ? pane->style : 0;
    cxWidth = pane != nullptr ? pane->width : 0;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    auto* pane = PaneAt(this, nIndex);
    if (pane == nullptr) return;
    // Compared before the new values are stored; a change of id alone skips the new layout. The
    // text is kept in either case.
    const bool changed = pane->style != nStyle || pane->width != cxWidth;
    pane->id = nID;
    pane->style = nStyle;
    pane->width = cxWidth;
    if (changed) ApplyWidth(Bar(this), *pane);
    Bar(this)->ShowPane(*pane);
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* lpszNewText, BOOL) {
    auto* pane = PaneAt(this, nIndex);
    if (pane == nullptr) return FALSE;
    pane->text = AfxQ(lpszNewText);
    Bar(this)->ShowPane(*pane);
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
    const auto* pane = PaneAt(this, nIndex);
    // Returns what Shown() gives and not the stored text field directly.
    return pane != nullptr && pane->label != nullptr ? AfxC(pane->Shown()) : CString();
}

void CStatusBar::SetPaneAccessibleName(int nIndex, const char* lpszName) {
    auto* pane = PaneAt(this, nIndex);
    if (pane != nullptr && pane->label != nullptr) pane->label->SetFixedAccessibleName(AfxQ(lpszName));
}

int CStatusBar::GetCount() const {
    AfxStatusBarWidget* sb = Bar(this);
    return sb != nullptr ? int(sb->panes.size()) : 0;
}
