#include "framework/DocTemplate.h"

#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkStrings.h"
#include "framework/MessageBox.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxWindow.h"

#include <vector>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CString AfxFullPath(const char* lpszPath);

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    // Read when asked: the string table may be registered after construction.
    const CString strAll = AfxLoadFrameworkString(m_nIDResource);
    rString.Empty();
    int nStart = 0;
    for (int i = 0; i < int(index); ++i) {
        const int nNext = strAll.Find('\n', nStart);
        if (nNext < 0) return FALSE;
        nStart = nNext + 1;
    }
    const int nEnd = strAll.Find('\n', nStart);
    rString = nEnd < 0 ? strAll.Mid(nStart) : strAll.Mid(nStart, nEnd - nStart);
    return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument() {
    if (m_pDocClass == nullptr) return nullptr;
    auto* pDoc = static_cast<CDocument*>(m_pDocClass->CreateObject());
    if (pDoc == nullptr) return nullptr;
    pDoc->m_pDocTemplate = this;
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    if (m_pFrameClass == nullptr) return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = pOther;
    auto* pFrame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (pFrame == nullptr) return nullptr;
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        delete pFrame;
        return nullptr;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    if (pFrame == nullptr || pFrame->m_hWnd == nullptr) return;
    std::vector<CView*> views;
    for (AfxWindow* child : pFrame->m_hWnd->children)
        if (child->pWnd != nullptr && child->pWnd->IsKindOf(RUNTIME_CLASS(CView)))
            views.push_back(static_cast<CView*>(child->pWnd));
    if (pFrame->GetActiveView() == nullptr) {
        for (CView* pView : views)
            if (pView->GetDlgCtrlID() == int(AFX_IDW_PANE_FIRST)) {
                pFrame->SetActiveView(pView, FALSE);
                break;
            }
    }
    if (!bMakeVisible) return;
    for (CView* pView : views)
        if (pView->m_hWnd != nullptr && pFrame->m_hWnd != nullptr) pView->SendMessage(WM_INITIALUPDATE, 0, 0);
    if (pFrame->m_hWnd == nullptr) return;
    CWinApp* pApp = AfxGetApp();
    if (!pFrame->IsWindowVisible()) pFrame->ShowWindow(pApp != nullptr ? pApp->m_nCmdShow : SW_SHOWNORMAL);
    else pFrame->BringWindowToTop();
    pFrame->OnUpdateFrameTitle(TRUE);
    (void)pDoc;
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString strName;
    if (!GetDocString(strName, docName) || strName.IsEmpty()) strName = AfxLoadFrameworkString(AFX_IDS_UNTITLED);
    pDocument->SetTitle(strName);
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    if (m_pOnlyDoc != nullptr) {
        CDocument* pDoc = m_pOnlyDoc;
        m_pOnlyDoc = nullptr;
        delete pDoc;
    }
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
    const CString strPath = lpszPathName != nullptr ? AfxFullPath(lpszPathName) : CString();
    CDocument* pDoc = nullptr;
    CFrameWnd* pFrame = nullptr;
    bool bCreated = false;
    if (m_pOnlyDoc != nullptr) {
        pDoc = m_pOnlyDoc;
        if (!pDoc->SaveModified()) return nullptr;
        POSITION pos = pDoc->GetFirstViewPosition();
        if (pos != nullptr) pFrame = pDoc->GetNextView(pos)->GetParentFrame();
    } else {
        pDoc = CreateNewDocument();
        if (pDoc == nullptr) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            return nullptr;
        }
        m_pOnlyDoc = pDoc;
        bCreated = true;
    }
    if (pFrame == nullptr) {
        // The frame is made once; the first view comes with it.
        const BOOL bAutoDelete = pDoc->m_bAutoDelete;
        pDoc->m_bAutoDelete = FALSE;
        pFrame = CreateNewFrame(pDoc, nullptr);
        pDoc->m_bAutoDelete = bAutoDelete;
        if (pFrame == nullptr) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            if (bCreated) delete pDoc;
            return nullptr;
        }
        bCreated = true;
        if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && pApp->m_pMainWnd == nullptr) pApp->m_pMainWnd = pFrame;
    }
    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDoc);
        if (!pDoc->OnNewDocument()) {
            if (bCreated) pFrame->DestroyWindow();
            return nullptr;
        }
    } else {
        const BOOL bWasModified = pDoc->IsModified();
        pDoc->SetModifiedFlag(FALSE);
        if (!pDoc->OnOpenDocument(strPath)) {
            if (!pDoc->IsModified()) {
                // The file could not even be read: the document is as it was.
                pDoc->SetModifiedFlag(bWasModified);
            } else {
                // Reading began and failed: the document starts afresh.
                SetDefaultTitle(pDoc);
                if (!pDoc->OnNewDocument()) pFrame->DestroyWindow();
            }
            return nullptr;
        }
        pDoc->SetPathName(strPath);
    }
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}
