// A view showing the controls of a dialog template.
//
// Creating the window builds every control of the template as a child (in dialog
// units turned to pixels: the template font's base units are 6 x 13 pixels, so a
// horizontal unit is 1.5 px and a vertical unit 1.625 px). The logical size of the
// view is the template size, e.g. 240 x 280 units give 360 x 455 pixels.
#pragma once

#include "framework/ScrollView.h"

class CDataExchange;

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);
    ~CFormView() override;

    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr) override;
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // Runs the data exchange (UpdateData(FALSE)), then CView::OnInitialUpdate.
    void OnInitialUpdate() override;

protected:
    UINT m_nIDTemplate;
};
