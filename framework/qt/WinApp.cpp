#include "framework/WinApp.h"

#include "framework/Diagnostic.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/FilePaths.h"
#include "framework/FileDialog.h"
#include "framework/FrameWnd.h"
#include "framework/HeapPolicy.h"
#include "framework/Module.h"
#include "framework/RecentFileList.h"
#include "framework/ResourceTables.h"
#include "framework/UserFolders.h"
#include "framework/View.h"
#include "framework/qt/AfxDC.h"
#include "framework/qt/AfxFirstFrame.h"
#include "framework/qt/AfxPreTranslate.h"
#include "framework/qt/AfxSignals.h"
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
#include <QThread>

#include <cstdlib>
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

CWinApp* currentApp = nullptr;
// True just while Run is inside exec, so that a window destroyed during start or shutdown does not
// ask a loop to end.
bool loopRunning = false;
// The dispatcher that AfxRunIdle is connected to. The QPointer turns null when that one is
// deleted, so a new dispatcher is connected even if it has the same address.
QPointer<QAbstractEventDispatcher> idleDispatcher;

}  // namespace

// AfxWinInit turns off Qt's quitting with the last window, so this call is what ends the loop.
void AfxMainWindowGone() {
    if (loopRunning) QCoreApplication::exit(0);
}

bool AfxInApplicationLoop() { return loopRunning && QThread::currentThread()->loopLevel() == 1; }

void AfxRunIdle() {
    // The loop is about to wait (a message box shown by a release, say): what
    // the release left for after its paint is shown now.
    AfxShowDeferredPanes();
    AfxShowPendingCursor();
    AfxFreeEndedMasks();
    static bool inIdle = false;
    if (inIdle || currentApp == nullptr) return;
    inIdle = true;
    currentApp->OnIdle(0);
    inIdle = false;
}

CWinApp::CWinApp(const char* lpszAppName) : m_strAppName(lpszAppName) { currentApp = this; }

// The application owns its templates and its recent file list. The global pointer is cleared only
// if no other application object has taken it over.
CWinApp::~CWinApp() {
    for (CDocTemplate* docTemplate : m_templates) delete docTemplate;
    m_templates.clear();
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (currentApp == this) currentApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    // Without a main window nothing would end the loop, so it is not started. The exit status
    // comes from ExitInstance, not from exec.
    if (m_pMainWnd == nullptr) return ExitInstance();
    loopRunning = true;
    QApplication::exec();
    loopRunning = false;
    return ExitInstance();
}

void CWinApp::CloseAllDocuments(BOOL) {
    for (CDocTemplate* docTemplate : m_templates)
        if (CDocument* doc = docTemplate->GetOnlyDocument()) doc->OnCloseDocument();
}

void CWinApp::OnEndSession() {
    CloseAllDocuments(TRUE);
    if (m_pMainWnd != nullptr) m_pMainWnd->DestroyWindow();  // a frame without a document
    ExitInstance();
}

int CWinApp::ExitInstance() {
    // Comes before the list is written, so that a file this work adds to the list is still saved.
    RunAfterFirstFrame();  // the window never showed a frame
    if (m_pRecentFileList != nullptr) {
        m_bHoldProfile = TRUE;  // one write for the whole list
        m_pRecentFileList->WriteList();
        m_bHoldProfile = FALSE;
        // WriteList leaves the flag unset when the entries are the same as before, and the
        // settings file is then not touched.
        if (m_bProfileChanged) SaveProfile();
    }
    return 0;
}

BOOL CWinApp::OnIdle(LONG) {
    // A main window that is not a frame has no bars to refresh. AfxRunIdle does not use the
    // result, so FALSE or TRUE makes no difference to it.
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) AfxUpdateFrameBars(frame);
    return FALSE;
}

void CWinApp::AfterFirstFrame(std::function<void()> work) {
    if (!work) return;
    QWidget* widget = m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr ? m_pMainWnd->m_hWnd->widget : nullptr;
    // Work runs at once when there is no window to wait for or its first frame is out, but not
    // while earlier work is still queued: the order of the calls is kept.
    if ((widget == nullptr || AfxFirstFrameIsOut(widget)) && m_afterFirstFrame.empty()) {
        work();
        return;
    }
    m_afterFirstFrame.push_back(std::move(work));
    // One callback empties the whole queue, so just the first entry asks for it.
    if (m_afterFirstFrame.size() == 1 && widget != nullptr) AfxAfterFirstFrame(widget, [this] { RunAfterFirstFrame(); });
}

void CWinApp::RunAfterFirstFrame() {
    std::vector<std::function<void()>> work;
    // The queue is moved out first: work that calls AfterFirstFrame again may add to
    // m_afterFirstFrame, which must not grow under the loop.
    work.swap(m_afterFirstFrame);
    for (const std::function<void()>& fn : work) fn();
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    // From here on the template belongs to the application, which deletes it. The first one added
    // is the one that New and Open use.
    if (pTemplate != nullptr) m_templates.push_back(pTemplate);
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front(); }

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    if (docTemplate == nullptr || lpszFileName == nullptr) return nullptr;
    // Made absolute before the comparison below, so that a relative name also finds the document
    // that is already open.
    const CString path = AfxFullPath(lpszFileName);
    // The open document's own path only brings its window forward.
    if (CDocument* doc = docTemplate->GetOnlyDocument(); doc != nullptr && doc->GetPathName() == path) {
        POSITION pos = doc->GetFirstViewPosition();
        if (pos != nullptr)
            if (CFrameWnd* frame = doc->GetNextView(pos)->GetParentFrame()) frame->BringWindowToTop();
        return doc;
    }
    return docTemplate->OpenDocumentFile(path);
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
    // With 0 there is no list at all; the methods that use it test for null.
    if (nMaxMRU == 0) return;
    delete m_pRecentFileList;
    m_pRecentFileList = new CRecentFileList("Recent File List", "File%d", int(nMaxMRU), 30);
    m_pRecentFileList->ReadList();
}

CString CWinApp::GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault) {
    CString value;
    if (!m_profile.GetValue(lpszSection, lpszEntry, value)) value = lpszDefault;
    return value;
}

BOOL CWinApp::WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue) {
    if (m_strProfileName.IsEmpty() || lpszSection == nullptr) return FALSE;
    switch (m_profile.SetValue(lpszSection, lpszEntry, lpszValue)) {
    case CIniFile::Edit::refused:
        return FALSE;
    // Nothing to write, so the answer is whether a save would be possible.
    case CIniFile::Edit::unchanged:
        return m_profile.CanSave();
    case CIniFile::Edit::changed:
        break;
    }
    m_bProfileChanged = TRUE;
    // While the profile is held, TRUE means that the value is in memory and can be saved, not that
    // it is on disk; ExitInstance does the write.
    return m_bHoldProfile ? m_profile.CanSave() : SaveProfile();
}

BOOL CWinApp::SaveProfile() {
    // Cleared before the outcome is known: after a failed save, the next try comes with the next
    // changed value.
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
int DesktopCursorSize(int ownSize) {
    bool ok = false;
    const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE", &ok);
    // A size that is unset, not a number or outside 1 to 512 is passed over. A picture 32 wide on
    // a screen of ratio 1.5 then gives 48.
    if (ok && size > 0 && size <= 512) return size;
    return int(std::lround(ownSize * qApp->devicePixelRatio()));
}

// The cursor picture at size device pixels: the one drawn at that size
// ("hand-48.png" beside "hand.png"), else the next larger one scaled down smoothly.
QPixmap CursorPicture(const QString& path, int size) {
    const QPixmap own(path);
    // A picture that failed to load goes back as it is; one that already fits needs no search.
    if (own.isNull() || own.width() == size) return own;
    const QFileInfo info(path);
    QPixmap best;
    // Ascending, so the first file found is the smallest that is large enough. For size 40 the
    // sizes 16 to 32 are skipped; if there is no "-40" file but a "-48" one, that is scaled down
    // to 40. Above 256 the picture itself is scaled.
    for (int drawnSize : {16, 24, 32, 40, 48, 64, 72, 96, 128, 256}) {
        if (drawnSize < size) continue;
        const QPixmap drawn(info.path() + "/" + info.completeBaseName() + "-" + QString::number(drawnSize) + "." + info.suffix());
        if (!drawn.isNull()) {
            best = drawn;
            break;
        }
    }
    if (best.isNull()) best = own;
    return best.width() == size ? best : best.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    // Loaded once and kept for the whole run, past the end of main (a cursor
    // must not be destroyed after the application object): never freed, and
    // reachable to the end, so no leak checker counts it.
    static auto& cache = *new std::map<UINT, AfxCursor*>;
    // The size is settled at the first load and kept. A failed load is not remembered, so the next
    // call tries again.
    if (auto it = cache.find(nIDResource); it != cache.end()) return it->second;
    int x = 0, y = 0;
    const char* path = AfxFindImage(AfxImageKind::cursor, nIDResource, &x, &y);
    if (path == nullptr) return nullptr;
    const QPixmap own(AfxQ(path));
    if (own.isNull()) return nullptr;
    // Drawn at the desktop's size in device pixels; Qt takes the hot spot in
    // logical pixels of the picture's scale.
    const int size = DesktopCursorSize(own.width());
    QPixmap pixmap = CursorPicture(AfxQ(path), size);
    const double ratio = qApp->devicePixelRatio();
    pixmap.setDevicePixelRatio(ratio);
    // Turns a hot spot in pixels of the original picture into logical pixels. With a picture 32
    // wide, size 48 and ratio 2 the factor is 48 / 32 / 2 = 0.75, so x = 8 becomes 6.
    const double hot = double(size) / own.width() / ratio;
    auto* cursor = new AfxCursor{QCursor(pixmap, int(std::lround(x * hot)), int(std::lround(y * hot))), false};
    cache[nIDResource] = cursor;
    return cursor;
}

void CWinApp::OnFileNew() {
    if (CDocTemplate* docTemplate = GetFirstDocTemplate()) docTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnAppExit() {
    // Goes the same way as closing the window by hand, so its WM_CLOSE handler has its say.
    if (m_pMainWnd != nullptr) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnOpenRecentFile() {
    if (m_pRecentFileList == nullptr) return;
    // The command ids are consecutive: the third entry has ID_FILE_MRU_FILE1 + 2 and gives index
    // 2. The range of ids can be longer than the list, hence the test.
    const int index = int(GetCurrentCommandID() - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetCount()) return;
    // A file that cannot be opened stays in the list.
    const CString path = (*m_pRecentFileList)[index];
    OpenDocumentFile(path);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (m_pRecentFileList == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // The first entry's update handler stands for the whole block: in a menu it rebuilds all the
    // entries, elsewhere it just enables or disables its item.
    if (auto* menuUI = dynamic_cast<AfxActionCmdUI*>(pCmdUI); menuUI != nullptr && menuUI->menu != nullptr) {
        AfxUpdateRecentFileMenu(menuUI, *m_pRecentFileList);
        return;
    }
    pCmdUI->Enable(m_pRecentFileList->GetCount() > 0);
}

void AfxUpdateRecentFileMenu(AfxActionCmdUI* cmdUI, const CRecentFileList& list) {
    QMenu* menu = cmdUI->menu;
    QAction* first = cmdUI->action;
    // The loop goes over a copy of the menu's list, so actions can be removed on the way. Deletion
    // waits for the event loop, since one of them may be the action being handled. The first
    // action is permanent and never carries the mark.
    for (QAction* a : menu->actions())
        if (a->property("afxRecent").toBool()) {
            menu->removeAction(a);
            a->deleteLater();
        }
    if (list.GetCount() == 0) {
        // The text the first action shows for an empty list, kept in a property because a file
        // name takes its place.
        first->setText(first->property("afxText").toString());
        cmdUI->Enable(FALSE);
        return;
    }
    first->setText(AfxQ(list.GetDisplayName(0)));
    cmdUI->Enable(TRUE);
    // The other entries follow the first, in order.
    const QList<QAction*> actions = menu->actions();
    const int firstIndex = int(actions.indexOf(first));
    // Inserting each new action before the same neighbour keeps the list's order. With null, for a
    // first action at the end of the menu, insertAction appends.
    QAction* before = firstIndex + 1 < actions.size() ? actions[firstIndex + 1] : nullptr;
    for (int i = 1; i < list.GetCount(); ++i) {
        auto* a = new QAction(AfxQ(list.GetDisplayName(i)), menu);
        a->setData(ID_FILE_MRU_FILE1 + UINT(i));
        a->setProperty("afxRecent", true);
        menu->insertAction(before, a);
    }
}

CWinApp* AfxGetApp() { return currentApp; }

CWnd* AfxGetMainWnd() { return currentApp != nullptr ? currentApp->m_pMainWnd : nullptr; }

// Takes the name from the resources on first use when the constructor got none. The pointer leads
// into m_strAppName and holds as long as that string is unchanged.
const char* AfxGetAppName() {
    if (currentApp == nullptr) return "";
    if (currentApp->m_strAppName.IsEmpty()) {
        if (const char* psz = AfxFindString(AFX_IDS_APP_TITLE)) currentApp->m_strAppName = psz;
    }
    return currentApp->m_strAppName;
}

BOOL AfxWinInit(CWinApp* pApp, const char* lpszCmdLine) {
    if (QCoreApplication::instance() == nullptr) {
        // QApplication keeps references to argc and argv for its whole life, so they are static.
        // AfxWinMain has made the application by now; this branch serves callers that come without
        // one.
        static int argc = 1;
        static char arg0[] = "tolvex";
        static char* argv[] = {arg0, nullptr};
        new QApplication(argc, argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    AfxInstallPreTranslateFilter();
    // Idle time: the update handlers of bars and panes run when the loop waits.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        dispatcher != nullptr && idleDispatcher != dispatcher) {
        idleDispatcher = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, &AfxRunIdle);
    }
    AfxLoadTranslations();
    if (pApp == nullptr) return FALSE;
    currentApp = pApp;
    pApp->m_strCmdLine = lpszCmdLine != nullptr ? lpszCmdLine : "";
    // Points into m_strCmdLine, so it has to be set again whenever that string changes.
    pApp->m_lpCmdLine = pApp->m_strCmdLine;
    // Both are named after the program's file: its name up to the last dot.
    const CString program = AfxGetModuleFileName();
    const int slash = program.ReverseFind('/');
    CString base = program.Mid(slash + 1);
    // "/opt/game/tolvex.bin" gives the base "tolvex", the profile "tolvex.INI" in the user's
    // config folder and the help file "/opt/game/tolvex.HLP". A dot at the front is part of the
    // name and stays. Without a slash, ReverseFind gives -1 and the folder part is empty.
    if (const int dot = base.ReverseFind('.'); dot > 0) base = base.Left(dot);
    const CString config = AfxUserConfigFolder();
    pApp->m_strProfileName = config.IsEmpty() ? CString() : config + "/" + base + ".INI";
    pApp->m_strHelpFilePath = program.Left(slash + 1) + base + ".HLP";
    // Read once, here; a profile that is not there reads as empty.
    pApp->m_profile.Load(pApp->m_strProfileName.IsEmpty() ? nullptr : pApp->m_strProfileName.GetString());
    pApp->m_bProfileChanged = FALSE;
    // Called for its effect: the name is filled in before InitInstance runs.
    AfxGetAppName();
    return pApp->InitInstance();
}

// Takes down what AfxWinInit set up, for a caller that does not go through AfxWinMain. The window
// goes first and ExitInstance follows, so settings changed while it closes are still written.
void AfxWinTerm(CWinApp* pApp) {
    if (pApp == nullptr) return;
    pApp->WinHelp(0, HELP_QUIT);
    if (pApp->m_pMainWnd != nullptr) pApp->m_pMainWnd->DestroyWindow();
    pApp->m_pMainWnd = nullptr;
    pApp->ExitInstance();
    SetCursor(nullptr);
    ReleaseCapture();
    // No loop will run after this, so objects waiting for deleteLater are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AfxPumpMessages() {
    // Handling an event can post further ones, so three rounds are made. Deferred deletes need a
    // call of their own, since outside a loop the general one leaves them waiting.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // processEvents does not wait here, so the dispatcher never announces a block and idle work
    // has to be called by hand.
    AfxRunIdle();
}

namespace {

// While the toolkit connects to the display its messages wait here: a start
// without a usable display says so in one line of the program's own, and
// exits with status 1, instead of the toolkit's warnings and abort.
struct CHeldMessage {
    QtMsgType type;
    // Copies, because the pointers in Qt's message context are not valid after the handler
    // returns.
    std::string category, file, function;
    int line;
    QString text;
};
// Points to a local vector of StartToolkit and is set just while HoldMessage is installed.
std::vector<CHeldMessage>* heldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        AfxPrintDiagnostic(AfxTr("cannot start: no graphical display could be opened "
                                 "(the game needs an X11 or Wayland display, named by DISPLAY or WAYLAND_DISPLAY)"));
        std::_Exit(1);
    }
    heldMessages->push_back({type, context.category != nullptr ? context.category : "",
                                context.file != nullptr ? context.file : "",
                                context.function != nullptr ? context.function : "", context.line, text});
}

// The Qt application, given only the program's name: every argument is the
// game's (the toolkit's environment variables still work).
std::unique_ptr<QApplication> StartToolkit(const char* program) {
    static std::string programName;
    static char* argv[2] = {nullptr, nullptr};
    static int argc = 1;
    programName = program != nullptr && *program != '\0' ? program : "tolvex";
    argv[0] = programName.data();
    std::vector<CHeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(&HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    // The former handler is back before the held messages are passed on, in their order, so they
    // come out as they would have without the wait.
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const CHeldMessage& m : held) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
        previous(m.type, context, m.text);
    }
    return app;
}

}  // namespace

int AfxWinMain(int argc, char** argv) {
    AfxFixHeapOwnPagesSize();
    AfxLoadTranslations();  // the toolkit's start may already say something
    const std::unique_ptr<QApplication> app = StartToolkit(argc > 0 ? argv[0] : nullptr);
    AfxHandleProcessSignals();
    CWinApp* winApp = AfxGetApp();
    if (winApp == nullptr) return 1;
    // The arguments as the system gave them, bytes and all, joined by single
    // spaces: the whole command line is one file name.
    std::string cmdLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) cmdLine += ' ';
        cmdLine += argv[i];
    }
    int result = 0;
    if (!AfxWinInit(winApp, cmdLine.c_str())) {
        result = winApp->ExitInstance();
    } else {
        result = winApp->Run();
    }
    winApp->WinHelp(0, HELP_QUIT);
    if (winApp->m_pMainWnd != nullptr) winApp->m_pMainWnd->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
