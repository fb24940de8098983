// A stand-in document and view in the real main frame with its menu, toolbar and
// status bar, for looking at the shell in a real X server.
#include "frame/MainFrame.h"
#include "framework/DC.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

// An empty document is enough here: the template only needs a class it can create through its
// runtime class, which DECLARE_DYNCREATE provides.
class CPreviewDoc : public CDocument {
    DECLARE_DYNCREATE(CPreviewDoc)
};
IMPLEMENT_DYNCREATE(CPreviewDoc, CDocument)

class CPreviewView : public CView {
    DECLARE_DYNCREATE(CPreviewView)
public:
    void OnDraw(CDC* pDC) override {
        CRect rect;
        GetClientRect(&rect);
        pDC->FillSolidRect(rect, RGB(192, 192, 192));
        pDC->Rectangle(40, 40, rect.right - 40, rect.bottom - 40);
    }
};
IMPLEMENT_DYNCREATE(CPreviewView, CView)

class CPreviewApp : public CWinApp {
public:
    BOOL InitInstance() override {
        // The const_casts are needed because RUNTIME_CLASS yields a pointer to const here, while
        // the template takes plain CRuntimeClass pointers.
        AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CPreviewDoc)),
                                              const_cast<CRuntimeClass*>(RUNTIME_CLASS(CMainFrame)),
                                              const_cast<CRuntimeClass*>(RUNTIME_CLASS(CPreviewView))));
        // Creates the document, frame and view through the template just added, so the template
        // must come first. The main window is tested for null afterwards, before it is moved and
        // filled.
        OnFileNew();
        if (m_pMainWnd != nullptr) {
            m_pMainWnd->MoveWindow(20, 20, 480, 400);
            auto* pFrame = static_cast<CMainFrame*>(m_pMainWnd);
            pFrame->m_wndStatusBar.SetSteps(12);
            pFrame->m_wndStatusBar.SetTime(0, 3, 7);
        }
        return TRUE;
    }
};

// Constructed before main runs, so that AfxWinMain finds an application object to start.
CPreviewApp thePreviewApp;

int main(int argc, char** argv) {
    // Must run before AfxWinMain, whose InitInstance builds the frame from IDR_MAINFRAME.
    TolvexRegisterResources();
    return AfxWinMain(argc, argv);
}
