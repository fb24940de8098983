/*
 * Builds the document, frame and view from runtime classes and opens documents through them.
 * OpenDocumentFile drives the rest: it reuses or creates the one document, makes a frame if there
 * is none, starts the document empty or loads it from a path, and ends in InitialUpdateFrame,
 * which sends the views their first update and shows the frame. Template and document point at
 * each other, and the document's destructor clears the template's side through RemoveDocument.
 */
#include "framework/DocTemplate.h"

#include "framework/Document.h"
#include "framework/FilePaths.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkStrings.h"
#include "framework/MessageBox.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxWindow.h"

#include <vector>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)


CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

// The resource string is a list of pieces split by newlines and counted from 0. With "A\nB\nC",
// index 1 moves start to 2 and finds the next newline at 3, which gives "B". Too few pieces return
// FALSE with rString empty, while a piece that is there but empty returns TRUE, so a caller that
// needs text must test for both.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    // Read when asked: the string table may be registered after construction.
    const CString all = AfxLoadFrameworkString(m_nIDResource);
    rString.Empty();
    int start = 0;
    for (int i = 0; i < int(index); ++i) {
        const int next = all.Find('\n', start);
        if (next < 0) return FALSE;
        start = next + 1;
    }
    const int end = all.Find('\n', start);
    rString = end < 0 ? all.Mid(start) : all.Mid(start, end - start);
    return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument() {
    if (m_pDocClass == nullptr) return nullptr;
    // The cast is unchecked, so m_pDocClass must describe a class derived from CDocument.
    auto* doc = static_cast<CDocument*>(m_pDocClass->CreateObject());
    if (doc == nullptr) return nullptr;
    doc->m_pDocTemplate = this;
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    if (m_pFrameClass == nullptr) return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = pOther;
    auto* frame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (frame == nullptr) return nullptr;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        delete frame;
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    if (pFrame == nullptr || pFrame->m_hWnd == nullptr) return;
    // The views are copied out first, so the loops below do not walk the frame's children while
    // view code runs.
    std::vector<CView*> views;
    for (AfxWindow* child : pFrame->m_hWnd->children)
        if (child->wnd != nullptr && child->wnd->IsKindOf(RUNTIME_CLASS(CView)))
            views.push_back(static_cast<CView*>(child->wnd));
    if (pFrame->GetActiveView() == nullptr) {
        for (CView* view : views)
            if (view->GetDlgCtrlID() == int(AFX_IDW_PANE_FIRST)) {
                pFrame->SetActiveView(view, FALSE);
                break;
            }
    }
    // Without bMakeVisible the active view is chosen, but no view gets WM_INITIALUPDATE and the
    // frame is neither shown nor retitled.
    if (!bMakeVisible) return;
    for (CView* view : views)
        if (view->m_hWnd != nullptr && pFrame->m_hWnd != nullptr) view->SendMessage(WM_INITIALUPDATE, 0, 0);
    if (pFrame->m_hWnd == nullptr) return;
    CWinApp* app = AfxGetApp();
    // The application's show command applies only to a hidden frame. One already on screen, as
    // when the document is reused, is just raised.
    if (!pFrame->IsWindowVisible()) pFrame->ShowWindow(app != nullptr ? app->m_nCmdShow : SW_SHOWNORMAL);
    else pFrame->BringWindowToTop();
    pFrame->OnUpdateFrameTitle(TRUE);
    (void)pDoc;
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty()) name = AfxLoadFrameworkString(AFX_IDS_UNTITLED);
    pDocument->SetTitle(name);
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    if (m_pOnlyDoc != nullptr) {
        CDocument* doc = m_pOnlyDoc;
        // Cleared before the delete because the document's destructor calls back into
        // RemoveDocument, which then finds nothing to do.
        m_pOnlyDoc = nullptr;
        delete doc;
    }
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
    const CString path = lpszPathName != nullptr ? AfxFullPath(lpszPathName) : CString();
    CDocument* doc = nullptr;
    CFrameWnd* frame = nullptr;
    bool created = false;
    if (m_pOnlyDoc != nullptr) {
        doc = m_pOnlyDoc;
        // A Cancel, or a save that fails, ends the open here with the current document still in
        // place.
        if (!doc->SaveModified()) return nullptr;
        POSITION pos = doc->GetFirstViewPosition();
        if (pos != nullptr) frame = doc->GetNextView(pos)->GetParentFrame();
    } else {
        doc = CreateNewDocument();
        if (doc == nullptr) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            return nullptr;
        }
        m_pOnlyDoc = doc;
        created = true;
    }
    if (frame == nullptr) {
        // The frame is made once; the first view comes with it.
        const BOOL autoDelete = doc->m_bAutoDelete;
        // Off while the frame is made: if a view attaches and is removed again in a failed
        // creation, RemoveView would otherwise close and delete the document that the next lines
        // still use.
        doc->m_bAutoDelete = FALSE;
        frame = CreateNewFrame(doc, nullptr);
        doc->m_bAutoDelete = autoDelete;
        if (frame == nullptr) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            // The document's destructor resets m_pOnlyDoc, so the next open creates a new one. A
            // document that existed before this call is kept.
            if (created) delete doc;
            return nullptr;
        }
        created = true;
        if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == nullptr) app->m_pMainWnd = frame;
    }
    if (lpszPathName == nullptr) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            if (created) frame->DestroyWindow();
            return nullptr;
        }
    } else {
        const BOOL wasModified = doc->IsModified();
        // The flag serves as a signal here. CDocument::OnOpenDocument sets it once the old
        // contents are dropped, so a flag still clear after a failure means the document was not
        // touched.
        doc->SetModifiedFlag(FALSE);
        if (!doc->OnOpenDocument(path)) {
            if (!doc->IsModified()) {
                // The file could not even be read: the document is as it was.
                doc->SetModifiedFlag(wasModified);
            } else {
                // Reading began and failed: the document starts afresh.
                SetDefaultTitle(doc);
                if (!doc->OnNewDocument()) frame->DestroyWindow();
            }
            return nullptr;
        }
        // Set only after a successful load, so a failed open never puts the new path on the
        // document.
        doc->SetPathName(path);
    }
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
