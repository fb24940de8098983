// A view: a child window of a frame that shows a document.
#pragma once

#include "framework/Wnd.h"

class CDocument;
class CDC;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;  // leaves the document's view list

    CDocument* GetDocument() const { return m_pDocument; }

    // Default: OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // Default: invalidates the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC);
    virtual void OnPrepareDC(CDC* pDC);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    // The view's own table, then its document's.
    BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) override;

    CDocument* m_pDocument = nullptr;

protected:
    void PostNcDestroy() override;  // deletes the view
    int OnCreate(LPCREATESTRUCT lpCreateStruct);  // joins the context's document
    void OnPaint();                               // OnDraw through a CPaintDC
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);  // WM_INITIALUPDATE

    DECLARE_MESSAGE_MAP()
};
