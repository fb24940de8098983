// A view with a logical size. Tolvex never scrolls: scale-to-fit mode only.
#pragma once

#include "framework/View.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView();
    ~CScrollView() override;

    // Resizes the parent frame so that this view's client area is exactly the
    // view's logical size (for a form, its template size). With bShrinkOnly the
    // frame is never made larger.
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);
    // Logical size shown fitted to the window, without scroll bars; repaints.
    void SetScaleToFitSize(CSize sizeTotal);
    CSize GetTotalSize() const { return m_totalLog; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    CSize m_totalLog;
    BOOL m_bScaleToFit = FALSE;

    DECLARE_MESSAGE_MAP()
};
