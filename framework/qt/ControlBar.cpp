/*
 * Stores a bar's style and docking flags and, once a tool bar has its window, translates the
 * docking flags into Qt's allowed areas and movability.
 */
#include "framework/ControlBar.h"

#include "framework/qt/AfxWidgets.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::CControlBar() = default;
CControlBar::~CControlBar() = default;

void CControlBar::SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }

void CControlBar::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle;
    // The kind test is what makes the cast below valid; for other bars the flags are only
    // remembered.
    if (m_hWnd == nullptr || m_hWnd->kind != AfxKind::toolBar) return;
    auto* tb = static_cast<AfxToolBarWidget*>(m_hWnd);
    Qt::ToolBarAreas areas;
    if (dwDockStyle & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
    if (dwDockStyle & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
    if (dwDockStyle & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
    if (dwDockStyle & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
    // Docking anywhere allowed, or floating.
    tb->setAllowedAreas(areas);
    tb->setMovable(dwDockStyle != 0);
    tb->setFloatable(dwDockStyle != 0);
}
