/*
 * Builds a small single-document program with a menu, accelerators, a form view, a toolbar and a
 * status bar, and starts a new one for each test. Command handlers add "who:id" lines to Log() and
 * the PreTranslateMessage overrides add to Presses(), so a test can read back which object got
 * what, and in which order. InitInstance registers the resource tables first, because the
 * template, frame and view created after it find their resources by id. The fixture owns the app
 * and the modal answerer, and its accessors work only while the main window exists.
 */
#include "tests/framework/gui/FrameworkFixture.h"

#include "framework/Archive.h"
#include "framework/CmdUI.h"
#include "framework/DC.h"
#include "framework/DataExchange.h"
#include "framework/DocTemplate.h"
#include "framework/File.h"
#include "framework/Module.h"
#include "framework/ResourceTables.h"
#include "framework/Resources.h"
#include "framework/qt/WidgetAccess.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>

#include <algorithm>
#include <cstdlib>
#include <iterator>

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// SetUp empties Log() but not this list, so entries from start-up and earlier tests stay until a
// test clears them.
std::vector<std::string>& Presses() {
    static std::vector<std::string> presses;
    return presses;
}

namespace {

void Record(const char* who) {
    Log().push_back(std::string(who) + ":" + std::to_string(CCmdTarget::GetCurrentCommandID()));
}

// For example, WM_KEYDOWN (256) for the F key (70) seen by the view is stored as "view:256:70".
void RecordPress(const char* who, const MSG* msg) {
    Presses().push_back(std::string(who) + ":" + std::to_string(msg->message) + ":" + std::to_string(msg->wParam));
}

// The IDR_TEST string holds the template's fields split by newlines, and an empty field keeps its
// place. In the command strings the status bar prompt comes before the newline and the tooltip
// after it.
constexpr AfxStringEntry kStrings[] = {
    {IDR_TEST, "Tester\n\nTester\nTest Files (*.tst)\n.tst\nTester.Document\nTester Document"},
    {AFX_IDS_APP_TITLE, "Tester"},
    {ID_T_FRAME, "Run the frame's command\nFrame"},
    {ID_T_GATED, "Run the gated command\nGated"},
    {ID_T_NONE, "Nobody runs this\nNone"},
    {ID_T_PANE_ON, "On pane"},
    {ID_T_PANE_OFF, "Off pane"},
};

using K = AfxMenuKind;
// Ctrl+F, Ctrl+G and Ctrl+N in the labels match kAccelerators, so change both together. ID_T_ALL
// has a handler in the view, document, frame and application; ID_T_NONE has none here.
constexpr AfxMenuItem kMenu[] = {
    {K::popup, "&File", 0, 0},
    {K::item, "&Save\tCtrl+S", ID_FILE_SAVE, 0},
    {K::separator, nullptr, 0, 0},
    {K::item, "Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
    {K::endPopup, nullptr, 0, 0},
    {K::popup, "&Test", 0, 0},
    {K::item, "&View", ID_T_VIEW, 0},
    {K::item, "&Document", ID_T_DOC, 0},
    {K::item, "&Frame\tCtrl+F", ID_T_FRAME, 0},
    {K::item, "&Application", ID_T_APP, 0},
    {K::item, "A&ll", ID_T_ALL, 0},
    {K::item, "&Nobody\tCtrl+N", ID_T_NONE, 0},
    {K::item, "&Gated\tCtrl+G", ID_T_GATED, 0},
    {K::endPopup, nullptr, 0, 0},
    {K::popup, "&View", 0, 0},
    {K::item, "&Toolbar", ID_VIEW_TOOLBAR, 0},
    {K::item, "&Status Bar", ID_VIEW_STATUS_BAR, 0},
    {K::endPopup, nullptr, 0, 0},
};

constexpr AfxAccelerator kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'F', ID_T_FRAME},
    {FVIRTKEY | FCONTROL, 'G', ID_T_GATED},
    {FVIRTKEY | FCONTROL, 'N', ID_T_NONE},
};

// BS_OWNERDRAW is what sends the button's painting to CTestButton::DrawItem.
constexpr AfxDialogItem kFormItems[] = {
    {AfxControlClass::button, IDC_TEST_BUTTON, 80, 40, 80, 40, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, "B", 0},
};

}  // namespace

void RegisterTestResources() {
    // The static initializer runs the registration once per process, though every new CTestApp
    // calls this function.
    static const bool done = [] {
        AfxRegisterStringTable(kStrings, std::size(kStrings));
        AfxRegisterMenu(IDR_TEST, kMenu, std::size(kMenu));
        AfxRegisterAccelerators(IDR_TEST, kAccelerators, std::size(kAccelerators));
        AfxRegisterDialog(IDD_TEST_FORM, AfxDialogTemplate{0, 0, 240, 280, WS_CHILD | WS_BORDER, nullptr, "MS Sans Serif",
                                                           8, kFormItems, std::size(kFormItems)});
        // Three 16 x 15 images for the toolbar.
        static const std::string stripPath = tolvex::test::UsePrivateHome() + "/toolbar.bmp";
        QImage strip(48, 15, QImage::Format_RGB32);
        strip.fill(qRgb(192, 192, 192));
        // Each 16-pixel cell gets a coloured block with a 3-pixel grey margin, in red, green or
        // blue. For i = 1 the block covers columns 19 to 28 and rows 3 to 11.
        for (int i = 0; i < 3; ++i)
            for (int y = 3; y < 12; ++y)
                for (int x = 3; x < 13; ++x) strip.setPixel(16 * i + x, y, qRgb(200 * (i == 0), 200 * (i == 1), 200 * (i == 2)));
        strip.save(QString::fromStdString(stripPath));
        AfxRegisterImage(AfxImageKind::bitmap, IDB_TEST_TOOLBAR, stripPath.c_str());
        return true;
    }();
    (void)done;
}

// ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CTestButton, CButton)
    afx::OnLButtonDown<&CTestButton::OnLButtonDown>(),
    afx::OnLButtonUp<&CTestButton::OnLButtonUp>(),
    afx::OnMouseMove<&CTestButton::OnMouseMove>(),
END_MESSAGE_MAP()

void CTestButton::OnLButtonDown(UINT, CPoint point) {
    // Recorded before Default() hands the message to the button's own handling, so the entry
    // precedes whatever the click sets off.
    events.push_back({WM_LBUTTONDOWN, point});
    Default();
}
void CTestButton::OnLButtonUp(UINT, CPoint point) {
    events.push_back({WM_LBUTTONUP, point});
    Default();
}
void CTestButton::OnMouseMove(UINT, CPoint point) { events.push_back({WM_MOUSEMOVE, point}); }

void CTestButton::DrawItem(LPDRAWITEMSTRUCT drawItem) {
    // Redraws for a focus or selection change alone are neither counted nor painted; an action
    // that also includes ODA_DRAWENTIRE is.
    if ((drawItem->itemAction & ODA_DRAWENTIRE) == 0) return;
    ++drawEntire;
    CDC::FromHandle(drawItem->hDC)->FillSolidRect(drawItem->rcItem, RGB(0, 0, 255));
}

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    afx::OnCommand<ID_T_DOC, &CTestDoc::OnDocCommand>(),
    afx::OnCommand<ID_T_ALL, &CTestDoc::OnAllCommand>(),
END_MESSAGE_MAP()

void CTestDoc::Serialize(CArchive& ar) {
    // The value is the whole file: four bytes of 3 load as 0x03030303. Loading must read in the
    // order that storing writes.
    if (ar.IsStoring()) ar << value;
    else ar >> value;
}
void CTestDoc::OnDocCommand() { Record("doc"); }
void CTestDoc::OnAllCommand() { Record("doc"); }

IMPLEMENT_DYNCREATE(CTestView, CFormView)
BEGIN_MESSAGE_MAP(CTestView, CFormView)
    afx::OnCommand<ID_T_VIEW, &CTestView::OnViewCommand>(),
    afx::OnCommand<ID_T_ALL, &CTestView::OnAllCommand>(),
END_MESSAGE_MAP()

CTestView::CTestView() : CFormView(IDD_TEST_FORM) {}
// Ties the member to the control made from kFormItems, so the id must be the same in both places.
void CTestView::DoDataExchange(CDataExchange* exchange) { DDX_Control(exchange, IDC_TEST_BUTTON, button); }
void CTestView::OnViewCommand() { Record("view"); }
void CTestView::OnAllCommand() { Record("view"); }

IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    afx::OnCreate<&CTestFrame::OnCreate>(),
    afx::OnCommand<ID_T_FRAME, &CTestFrame::OnFrameCommand>(),
    afx::OnCommand<ID_T_ALL, &CTestFrame::OnAllCommand>(),
    afx::OnCommand<ID_T_GATED, &CTestFrame::OnGatedCommand>(),
    afx::OnUpdateCommand<ID_T_GATED, &CTestFrame::OnUpdateGated>(),
    afx::OnUpdateCommand<ID_T_PANE_ON, &CTestFrame::OnUpdatePaneOn>(),
END_MESSAGE_MAP()

int CTestFrame::OnCreate(LPCREATESTRUCT lpcs) {
    // The base class goes first, and -1 from any step makes the window's creation fail.
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    // The separator uses no image, so the three commands take the strip's three images in order.
    static const UINT kButtons[] = {ID_T_FRAME, ID_SEPARATOR, ID_T_GATED, ID_T_NONE};
    static const UINT kPanes[] = {ID_SEPARATOR, ID_T_PANE_ON, ID_T_PANE_OFF};
    if (!toolBar.Create(this) || !toolBar.LoadBitmap(IDB_TEST_TOOLBAR) ||
        !toolBar.SetButtons(kButtons, int(std::size(kButtons))))
        return -1;
    if (!statusBar.Create(this) || !statusBar.SetIndicators(kPanes, int(std::size(kPanes)))) return -1;
    // The bar and the frame must both allow docking before DockControlBar is called.
    toolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&toolBar);
    // OR keeps the style bits already set, including those from docking.
    toolBar.SetBarStyle(toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}
void CTestFrame::OnFrameCommand() { Record("frame"); }
void CTestFrame::OnAllCommand() { Record("frame"); }
void CTestFrame::OnGatedCommand() { Record("frame"); }
void CTestFrame::OnUpdateGated(CCmdUI* cmdUI) { cmdUI->Enable(gateOpen); }
void CTestFrame::OnUpdatePaneOn(CCmdUI* cmdUI) { cmdUI->Enable(TRUE); }

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    afx::OnCommand<ID_T_APP, &CTestApp::OnAppCommand>(),
    afx::OnCommand<ID_T_ALL, &CTestApp::OnAllCommand>(),
    afx::OnCommand<ID_FILE_NEW, &CWinApp::OnFileNew>(),
END_MESSAGE_MAP()

BOOL CTestApp::InitInstance() {
    RegisterTestResources();
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_TEST, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CTestDoc)),
                                          const_cast<CRuntimeClass*>(RUNTIME_CLASS(CTestFrame)),
                                          const_cast<CRuntimeClass*>(RUNTIME_CLASS(CTestView))));
    // Creates the document, frame and view through the template just added; without a main window
    // the start fails.
    OnFileNew();
    return m_pMainWnd != nullptr;
}
void CTestApp::OnAppCommand() { Record("app"); }
void CTestApp::OnAllCommand() { Record("app"); }

// ---------------------------------------------------------------------------

void FrameworkTest::SetUp() {
    testDir = tolvex::test::TestDir();
    // Each test starts with no profile (recent files) of earlier ones.
    char szProgram[1024];
    GetModuleFileNameA(nullptr, szProgram, sizeof szProgram);
    // Must come before AfxWinInit, as InitInstance loads the recent files. A program named "gui"
    // uses "gui.INI"; a missing file is no error, but XDG_CONFIG_HOME must be set.
    std::filesystem::remove(std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) /
                            (std::filesystem::path(szProgram).stem().string() + ".INI"));
    // Created before the app so that it is there for boxes shown during start-up.
    answers = new tolvex::test::ModalAnswerer;
    app = new CTestApp;
    ASSERT_TRUE(AfxWinInit(app, ""));
    ASSERT_NE(AfxGetMainWnd(), nullptr);
    AfxPumpMessages();
    Log().clear();
}

void FrameworkTest::TearDown() {
    // A test may end the app itself, and then sets the pointer to null.
    if (app != nullptr) {
        AfxWinTerm(app);
        delete app;
        app = nullptr;
    }
    // Checked after the app has ended, so boxes shown while closing count too.
    EXPECT_EQ(answers->Unexpected(), 0) << answers->Seen().join(" | ").toStdString();
    delete answers;
    CFile::ClearFaultInjection();
}

// Unlike SetUp, this keeps the profile file, the answerer and the log, so recent files carry over
// into the new app.
void FrameworkTest::Restart() {
    AfxWinTerm(app);
    delete app;
    app = new CTestApp;
    ASSERT_TRUE(AfxWinInit(app, ""));
    AfxPumpMessages();
}

CTestFrame& FrameworkTest::Frame() const { return *static_cast<CTestFrame*>(AfxGetMainWnd()); }
CTestView& FrameworkTest::View() const { return *static_cast<CTestView*>(Frame().GetActiveView()); }
CTestDoc& FrameworkTest::Doc() const { return *static_cast<CTestDoc*>(App().GetFirstDocTemplate()->GetOnlyDocument()); }
QWidget* FrameworkTest::WidgetOf(const CWnd& wnd) const { return AfxWidgetOf(wnd.GetSafeHwnd()); }
QAction* FrameworkTest::ToolBarAction(UINT id) const { return AfxToolBarActionOf(Frame().toolBar.GetSafeHwnd(), id); }
QAction* FrameworkTest::MenuAction(UINT id) const { return AfxMenuActionOf(Frame().GetSafeHwnd(), id); }

void FrameworkTest::OpenMenuOf(UINT id) const {
    QAction* action = MenuAction(id);
    ASSERT_NE(action, nullptr);
    // An action can belong to other widgets besides menus; the cast skips those.
    for (QObject* o : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            menu->popup(QPoint(0, 0));  // runs the update handlers of its items
            menu->hide();
        }
}

// TRUE ends the handling of a message equal to takeMessage, after it has been recorded.
BOOL CTestView::PreTranslateMessage(MSG* msg) {
    RecordPress("view", msg);
    return msg->message == takeMessage;
}

BOOL CTestFrame::PreTranslateMessage(MSG* msg) {
    RecordPress("frame", msg);
    return FALSE;
}
