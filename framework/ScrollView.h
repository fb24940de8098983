// A view with a logical size. Tolvex never scrolls: scale-to-fit mode only.
#pragma once

#include "framework/View.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView();
    ~CScrollView() override;

    // Resizes the parent frame so that this view's client area is exactly the
    // view's own size (for a form, its template size), whatever logical size
    // scale-to-fit mode shows meanwhile. With bShrinkOnly the frame is never
    // made larger.
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);
    // Logical size shown fitted to the window, without scroll bars; repaints.
    void SetScaleToFitSize(CSize sizeTotal);
    CSize GetTotalSize() const { return m_totalLog; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    CSize m_totalLog;  // the logical size shown
    CSize m_sizeOwn;   // the view's own size: what ResizeParentToFit fits the frame to
    BOOL m_bScaleToFit = FALSE;

    DECLARE_MESSAGE_MAP()
};
