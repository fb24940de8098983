// The logo view: the view of the document from start-up until a game is loaded.
// It fills its window with the logo, stretched, and hands the frame over to the
// board view at the first update that finds a loaded game.
#pragma once

#include "framework/FormView.h"

class CTolvexDoc;

class CLogoView : public CFormView {
    DECLARE_DYNCREATE(CLogoView)
public:
    CLogoView();
    ~CLogoView() override;

    CTolvexDoc* GetDocument() const;

    void DoDataExchange(CDataExchange* pDX) override;  // the form has no controls
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    int m_bInitialized;

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
