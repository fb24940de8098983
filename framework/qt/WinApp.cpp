#include "framework/WinApp.h"

#include "framework/Diagnostic.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/FileDialog.h"
#include "framework/FrameWnd.h"
#include "framework/HeapPolicy.h"
#include "framework/Module.h"
#include "framework/RecentFileList.h"
#include "framework/ResourceTables.h"
#include "framework/UserFolders.h"
#include "framework/View.h"
#include "framework/qt/AfxDC.h"
#include "framework/qt/AfxPreTranslate.h"
#include "framework/qt/AfxTranslator.h"
#include "framework/Resources.h"
#include "framework/qt/AfxWidgets.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    afx::OnCommand<ID_APP_EXIT, &CWinApp::OnAppExit>(),
    afx::OnCommandRange<ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile>(),
    afx::OnUpdateCommand<ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu>(),
END_MESSAGE_MAP()

namespace {

CWinApp* s_pApp = nullptr;
bool s_bRunning = false;
QPointer<QAbstractEventDispatcher> s_pIdleDispatcher;

}  // namespace

CString AfxFullPath(const char* lpszPath) {
    if (lpszPath == nullptr || *lpszPath == '\0') return CString();
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(lpszPath), ec);
    if (ec) return CString(lpszPath);
    return CString(p.lexically_normal().string());
}

void AfxMainWindowGone() {
    if (s_bRunning) QCoreApplication::exit(0);
}

void AfxRunIdle() {
    AfxShowPendingCursor();  // the loop is about to wait: a message box shown by a release, say
    AfxFreeEndedMasks();
    static bool s_bInIdle = false;
    if (s_bInIdle || s_pApp == nullptr) return;
    s_bInIdle = true;
    s_pApp->OnIdle(0);
    s_bInIdle = false;
}

CWinApp::CWinApp(const char* lpszAppName) : m_strAppName(lpszAppName) { s_pApp = this; }

CWinApp::~CWinApp() {
    for (CDocTemplate* pTemplate : m_templates) delete pTemplate;
    m_templates.clear();
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (s_pApp == this) s_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    if (m_pMainWnd == nullptr) return ExitInstance();
    s_bRunning = true;
    QApplication::exec();
    s_bRunning = false;
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    RunAfterFirstFrame();  // the window never showed a frame
    if (m_pRecentFileList != nullptr) {
        m_bHoldProfile = TRUE;  // one write for the whole list
        m_pRecentFileList->WriteList();
        m_bHoldProfile = FALSE;
        if (m_bProfileChanged) SaveProfile();
    }
    return 0;
}

BOOL CWinApp::OnIdle(LONG) {
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) AfxUpdateFrameBars(pFrame);
    return FALSE;
}

namespace {

// Waits for a top-level window's first frame. Qt draws the widgets and hands
// the frame to the window system while it handles the window's expose event,
// so the work, queued from there, runs after the frame is out.
class AfxFirstFrameWatch : public QObject {
public:
    AfxFirstFrameWatch(QWidget* widget, std::function<void()> done) : QObject(widget), m_done(std::move(done)) {
        widget->installEventFilter(this);
        if (QWindow* window = widget->windowHandle()) window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* widget = static_cast<QWidget*>(parent());
        // The native window exists from the first show on.
        if (watched == widget && e->type() == QEvent::Show && widget->windowHandle() != nullptr)
            widget->windowHandle()->installEventFilter(this);
        if (watched != widget && e->type() == QEvent::Expose && !m_bQueued) {
            m_bQueued = true;
            QMetaObject::invokeMethod(this, [this] { Check(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Check() {
        m_bQueued = false;
        auto* widget = static_cast<QWidget*>(parent());
        if (widget->windowHandle() == nullptr || !widget->windowHandle()->isExposed()) return;
        const std::function<void()> done = std::move(m_done);
        deleteLater();
        done();
    }

    std::function<void()> m_done;
    bool m_bQueued = false;
};

}  // namespace

void CWinApp::AfterFirstFrame(std::function<void()> work) {
    if (!work) return;
    QWidget* widget = m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr ? m_pMainWnd->m_hWnd->widget : nullptr;
    const bool bOut = widget == nullptr || (widget->windowHandle() != nullptr && widget->windowHandle()->isExposed());
    if (bOut && m_afterFirstFrame.empty()) {
        work();
        return;
    }
    m_afterFirstFrame.push_back(std::move(work));
    if (m_afterFirstFrame.size() == 1 && widget != nullptr) new AfxFirstFrameWatch(widget, [this] { RunAfterFirstFrame(); });
}

void CWinApp::RunAfterFirstFrame() {
    std::vector<std::function<void()>> work;
    work.swap(m_afterFirstFrame);
    for (const std::function<void()>& fn : work) fn();
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate != nullptr) m_templates.push_back(pTemplate);
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front(); }

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
    CDocTemplate* pTemplate = GetFirstDocTemplate();
    if (pTemplate == nullptr || lpszFileName == nullptr) return nullptr;
    const CString strPath = AfxFullPath(lpszFileName);
    // The open document's own path only brings its window forward.
    if (CDocument* pDoc = pTemplate->GetOnlyDocument(); pDoc != nullptr && pDoc->GetPathName() == strPath) {
        POSITION pos = pDoc->GetFirstViewPosition();
        if (pos != nullptr)
            if (CFrameWnd* pFrame = pDoc->GetNextView(pos)->GetParentFrame()) pFrame->BringWindowToTop();
        return pDoc;
    }
    return pTemplate->OpenDocumentFile(strPath);
}

void CWinApp::AddToRecentFileList(const char* lpszPathName) {
    if (m_pRecentFileList != nullptr) m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::Enable3dControls() { return FALSE; }

void CWinApp::SetAppID(const char* lpszAppID) {
    m_strAppID = lpszAppID != nullptr ? lpszAppID : "";
    QGuiApplication::setDesktopFileName(AfxQ(m_strAppID));
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (nMaxMRU == 0) return;
    delete m_pRecentFileList;
    m_pRecentFileList = new CRecentFileList("Recent File List", "File%d", int(nMaxMRU), 30);
    m_pRecentFileList->ReadList();
}

CString CWinApp::GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault) {
    CString strValue;
    if (!m_profile.GetValue(lpszSection, lpszEntry, strValue)) strValue = lpszDefault;
    return strValue;
}

BOOL CWinApp::WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue) {
    if (m_strProfileName.IsEmpty() || lpszSection == nullptr) return FALSE;
    switch (m_profile.SetValue(lpszSection, lpszEntry, lpszValue)) {
    case CIniFile::Edit::refused:
        return FALSE;
    case CIniFile::Edit::unchanged:
        return m_profile.CanSave();
    case CIniFile::Edit::changed:
        break;
    }
    m_bProfileChanged = TRUE;
    return m_bHoldProfile ? m_profile.CanSave() : SaveProfile();
}

BOOL CWinApp::SaveProfile() {
    m_bProfileChanged = FALSE;
    switch (m_profile.GetState()) {
    case CIniFile::State::tooLarge:
        AfxPrintDiagnosticOnce(CString("the settings file ") + m_strProfileName +
                               " is too large to read whole and is left as it is: settings are not saved");
        return FALSE;
    case CIniFile::State::unreadable:
        AfxPrintDiagnosticOnce(CString("the settings file ") + m_strProfileName +
                               " cannot be read and is left as it is: settings are not saved");
        return FALSE;
    case CIniFile::State::notRegular:
        return FALSE;  // a profile masked by a link to a device, say: left alone on purpose
    default:
        return m_profile.Save(m_strProfileName);
    }
}

namespace {

// The desktop's cursor size in device pixels: XCURSOR_SIZE, which desktops set
// for the cursor theme; else the cursor's own size at the screen's scale.
int DesktopCursorSize(int nOwnSize) {
    bool bOk = false;
    const int nSize = qEnvironmentVariableIntValue("XCURSOR_SIZE", &bOk);
    if (bOk && nSize > 0 && nSize <= 512) return nSize;
    return int(std::lround(nOwnSize * qApp->devicePixelRatio()));
}

// The cursor picture at nSize device pixels: the one drawn at that size
// ("hand-48.png" beside "hand.png"), else the next larger one scaled down smoothly.
QPixmap CursorPicture(const QString& path, int nSize) {
    const QPixmap own(path);
    if (own.isNull() || own.width() == nSize) return own;
    const QFileInfo info(path);
    QPixmap best;
    for (int nDrawn : {16, 24, 32, 40, 48, 64, 72, 96, 128, 256}) {
        if (nDrawn < nSize) continue;
        const QPixmap drawn(info.path() + "/" + info.completeBaseName() + "-" + QString::number(nDrawn) + "." + info.suffix());
        if (!drawn.isNull()) {
            best = drawn;
            break;
        }
    }
    if (best.isNull()) best = own;
    return best.width() == nSize ? best : best.scaled(nSize, nSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    // Loaded once and kept for the whole run, past the end of main (a cursor
    // must not be destroyed after the application object): never freed, and
    // reachable to the end, so no leak checker counts it.
    static auto& s_cache = *new std::map<UINT, AfxCursor*>;
    if (auto it = s_cache.find(nIDResource); it != s_cache.end()) return it->second;
    int x = 0, y = 0;
    const char* pszPath = AfxFindImage(AfxImageKind::cursor, nIDResource, &x, &y);
    if (pszPath == nullptr) return nullptr;
    const QPixmap own(AfxQ(pszPath));
    if (own.isNull()) return nullptr;
    // Drawn at the desktop's size in device pixels; Qt takes the hot spot in
    // logical pixels of the picture's scale.
    const int nSize = DesktopCursorSize(own.width());
    QPixmap pixmap = CursorPicture(AfxQ(pszPath), nSize);
    const double dRatio = qApp->devicePixelRatio();
    pixmap.setDevicePixelRatio(dRatio);
    const double dHot = double(nSize) / own.width() / dRatio;
    auto* pCursor = new AfxCursor{QCursor(pixmap, int(std::lround(x * dHot)), int(std::lround(y * dHot))), false};
    s_cache[nIDResource] = pCursor;
    return pCursor;
}

void CWinApp::OnFileNew() {
    if (CDocTemplate* pTemplate = GetFirstDocTemplate()) pTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    CDocTemplate* pTemplate = GetFirstDocTemplate();
    CString strFilterName, strExt, strFilter;
    if (pTemplate != nullptr) {
        pTemplate->GetDocString(strFilterName, CDocTemplate::filterName);
        pTemplate->GetDocString(strExt, CDocTemplate::filterExt);
    }
    if (!strFilterName.IsEmpty()) strFilter = strFilterName + "|*" + strExt + "||";
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    strFilter.IsEmpty() ? nullptr : strFilter.GetString());
    if (dlg.DoModal() != IDOK) return;
    OpenDocumentFile(dlg.GetPathName());
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnOpenRecentFile() {
    if (m_pRecentFileList == nullptr) return;
    const int nIndex = int(GetCurrentCommandID() - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetCount()) return;
    // A file that cannot be opened stays in the list.
    const CString strPath = (*m_pRecentFileList)[nIndex];
    OpenDocumentFile(strPath);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (m_pRecentFileList == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    if (auto* pMenuUI = dynamic_cast<AfxActionCmdUI*>(pCmdUI); pMenuUI != nullptr && pMenuUI->menu != nullptr) {
        AfxUpdateRecentFileMenu(pMenuUI, *m_pRecentFileList);
        return;
    }
    pCmdUI->Enable(m_pRecentFileList->GetCount() > 0);
}

void AfxUpdateRecentFileMenu(AfxActionCmdUI* pCmdUI, const CRecentFileList& list) {
    QMenu* menu = pCmdUI->menu;
    QAction* first = pCmdUI->action;
    for (QAction* a : menu->actions())
        if (a->property("afxRecent").toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        }
    if (list.GetCount() == 0) {
        first->setText(first->property("afxText").toString());
        pCmdUI->Enable(FALSE);
        return;
    }
    first->setText(AfxQ(list.GetDisplayName(0)));
    pCmdUI->Enable(TRUE);
    // The other entries follow the first, in order.
    const QList<QAction*> actions = menu->actions();
    const int nFirst = int(actions.indexOf(first));
    QAction* before = nFirst + 1 < actions.size() ? actions[nFirst + 1] : nullptr;
    for (int i = 1; i < list.GetCount(); ++i) {
        auto* a = new QAction(AfxQ(list.GetDisplayName(i)), menu);
        a->setData(ID_FILE_MRU_FILE1 + UINT(i));
        a->setProperty("afxRecent", true);
        menu->insertAction(before, a);
    }
}

CWinApp* AfxGetApp() { return s_pApp; }

CWnd* AfxGetMainWnd() { return s_pApp != nullptr ? s_pApp->m_pMainWnd : nullptr; }

const char* AfxGetAppName() {
    if (s_pApp == nullptr) return "";
    if (s_pApp->m_strAppName.IsEmpty()) {
        if (const char* psz = AfxFindString(AFX_IDS_APP_TITLE)) s_pApp->m_strAppName = psz;
    }
    return s_pApp->m_strAppName;
}

BOOL AfxWinInit(CWinApp* pApp, const char* lpszCmdLine) {
    if (QCoreApplication::instance() == nullptr) {
        static int s_argc = 1;
        static char s_arg0[] = "tolvex";
        static char* s_argv[] = {s_arg0, nullptr};
        new QApplication(s_argc, s_argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    AfxInstallPreTranslateFilter();
    // Idle time: the update handlers of bars and panes run when the loop waits.
    if (QAbstractEventDispatcher* pDispatcher = QAbstractEventDispatcher::instance();
        pDispatcher != nullptr && s_pIdleDispatcher != pDispatcher) {
        s_pIdleDispatcher = pDispatcher;
        QObject::connect(pDispatcher, &QAbstractEventDispatcher::aboutToBlock, pDispatcher, &AfxRunIdle);
    }
    AfxLoadTranslations();
    if (pApp == nullptr) return FALSE;
    s_pApp = pApp;
    pApp->m_strCmdLine = lpszCmdLine != nullptr ? lpszCmdLine : "";
    pApp->m_lpCmdLine = pApp->m_strCmdLine;
    // Both are named after the program's file: its name up to the last dot.
    const CString strProgram = AfxGetModuleFileName();
    const int nSlash = strProgram.ReverseFind('/');
    CString strBase = strProgram.Mid(nSlash + 1);
    if (const int nDot = strBase.ReverseFind('.'); nDot > 0) strBase = strBase.Left(nDot);
    const CString strConfig = AfxUserConfigFolder();
    pApp->m_strProfileName = strConfig.IsEmpty() ? CString() : strConfig + "/" + strBase + ".INI";
    pApp->m_strHelpFilePath = strProgram.Left(nSlash + 1) + strBase + ".HLP";
    // Read once, here; a profile that is not there reads as empty.
    pApp->m_profile.Load(pApp->m_strProfileName.IsEmpty() ? nullptr : pApp->m_strProfileName.GetString());
    pApp->m_bProfileChanged = FALSE;
    AfxGetAppName();
    return pApp->InitInstance();
}

void AfxWinTerm(CWinApp* pApp) {
    if (pApp == nullptr) return;
    pApp->WinHelp(0, HELP_QUIT);
    if (pApp->m_pMainWnd != nullptr) pApp->m_pMainWnd->DestroyWindow();
    pApp->m_pMainWnd = nullptr;
    pApp->ExitInstance();
    SetCursor(nullptr);
    ReleaseCapture();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AfxPumpMessages() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    AfxRunIdle();
}

namespace {

// While the toolkit connects to the display its messages wait here: a start
// without a usable display says so in one line of the program's own, and
// exits with status 1, instead of the toolkit's warnings and abort.
struct CHeldMessage {
    QtMsgType type;
    std::string category, file, function;
    int nLine;
    QString text;
};
std::vector<CHeldMessage>* s_pHeldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        AfxPrintDiagnostic("cannot start: no graphical display could be opened "
                           "(the game needs an X11 or Wayland display, named by DISPLAY or WAYLAND_DISPLAY)");
        std::_Exit(1);
    }
    s_pHeldMessages->push_back({type, context.category != nullptr ? context.category : "",
                                context.file != nullptr ? context.file : "",
                                context.function != nullptr ? context.function : "", context.line, text});
}

// The Qt application, given only the program's name: every argument is the
// game's (the toolkit's environment variables still work).
std::unique_ptr<QApplication> StartToolkit(const char* pszProgram) {
    static std::string s_strProgram;
    static char* s_argv[2] = {nullptr, nullptr};
    static int s_argc = 1;
    s_strProgram = pszProgram != nullptr && *pszProgram != '\0' ? pszProgram : "tolvex";
    s_argv[0] = s_strProgram.data();
    std::vector<CHeldMessage> held;
    s_pHeldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(&HoldMessage);
    auto app = std::make_unique<QApplication>(s_argc, s_argv);
    qInstallMessageHandler(previous);
    s_pHeldMessages = nullptr;
    for (const CHeldMessage& m : held) {
        const QMessageLogContext context(m.file.c_str(), m.nLine, m.function.c_str(), m.category.c_str());
        previous(m.type, context, m.text);
    }
    return app;
}

}  // namespace

int AfxWinMain(int argc, char** argv) {
    AfxFixHeapOwnPagesSize();
    const std::unique_ptr<QApplication> app = StartToolkit(argc > 0 ? argv[0] : nullptr);
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) return 1;
    // The arguments as the system gave them, bytes and all, joined by single
    // spaces: the whole command line is one file name.
    std::string strCmdLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) strCmdLine += ' ';
        strCmdLine += argv[i];
    }
    int nResult = 0;
    if (!AfxWinInit(pApp, strCmdLine.c_str())) {
        nResult = pApp->ExitInstance();
    } else {
        nResult = pApp->Run();
    }
    pApp->WinHelp(0, HELP_QUIT);
    if (pApp->m_pMainWnd != nullptr) pApp->m_pMainWnd->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return nResult;
}
