#include "framework/ScrollView.h"

#include "framework/FrameWnd.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    afx::OnSize<&CScrollView::OnSize>(),
END_MESSAGE_MAP()

CScrollView::CScrollView() = default;
CScrollView::~CScrollView() = default;

void CScrollView::ResizeParentToFit(BOOL bShrinkOnly) {
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == nullptr || m_hWnd == nullptr) return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // A frame no narrower than its menu bar needs, so that every title shows
    // (a language of long titles at a large font).
    const int cxWanted = std::max<int>(m_sizeOwn.cx, pFrame->GetMenuBarWidth());
    int dx = cxWanted - rcClient.Width();
    int dy = m_sizeOwn.cy - rcClient.Height();
    if (bShrinkOnly) {
        dx = dx < 0 ? dx : 0;
        dy = dy < 0 ? dy : 0;
    }
    if (dx == 0 && dy == 0) return;
    CRect rcFrame;
    pFrame->GetWindowRect(&rcFrame);
    pFrame->SetWindowPos(nullptr, 0, 0, rcFrame.Width() + dx, rcFrame.Height() + dy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CScrollView::SetScaleToFitSize(CSize sizeTotal) {
    // Tolvex never scrolls: the logical size is what the window shows.
    m_totalLog = sizeTotal;
    m_bScaleToFit = TRUE;
    Invalidate(TRUE);
}

void CScrollView::OnSize(UINT, int, int) {
    // A new window size changes the scale of the whole picture, so all of it is repainted.
    if (m_bScaleToFit) Invalidate(TRUE);
}
