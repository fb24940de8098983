// A small application on the real framework: a document holding one number,
// a form view on a 240 x 280 template with one owner-drawn button, a frame with
// menu, accelerators, toolbar and status bar, and commands handled at each
// level of the routing.
#pragma once

#include "framework/Button.h"
#include "framework/Document.h"
#include "framework/FormView.h"
#include "framework/FrameWnd.h"
#include "framework/StatusBar.h"
#include "framework/ToolBar.h"
#include "framework/WinApp.h"
#include "tests/support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class QAction;

// Ids of the test application.
inline constexpr UINT IDR_TEST = 200;
inline constexpr UINT IDD_TEST_FORM = 300;
inline constexpr UINT IDB_TEST_TOOLBAR = 201;
inline constexpr UINT IDC_TEST_BUTTON = 1001;
inline constexpr UINT ID_T_VIEW = 33001;      // handled by the view
inline constexpr UINT ID_T_DOC = 33002;       // by the document
inline constexpr UINT ID_T_FRAME = 33003;     // by the frame
inline constexpr UINT ID_T_APP = 33004;       // by the application
inline constexpr UINT ID_T_ALL = 33005;       // by all four: the view wins
inline constexpr UINT ID_T_NONE = 33006;      // by nobody
inline constexpr UINT ID_T_GATED = 33007;     // by the frame, while its update handler allows
inline constexpr UINT ID_T_PANE_ON = 33010;   // a pane with an update handler
inline constexpr UINT ID_T_PANE_OFF = 33011;  // a pane without one

// Who carried out what, in order ("view:33001").
std::vector<std::string>& Log();
// The presses shown to PreTranslateMessage, in order ("view:256:81": who,
// message and wParam).
std::vector<std::string>& Presses();

// A button bound to the template's control: records its mouse messages and
// hands them on to the button's own processing.
class CTestButton : public CButton {
public:
    struct Event {
        UINT message;
        CPoint point;
    };
    std::vector<Event> events;
    int drawEntire = 0;
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

protected:
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    int value = 0;
    void Serialize(CArchive& ar) override;
    void OnDocCommand();
    void OnAllCommand();
    DECLARE_MESSAGE_MAP()
};

class CTestView : public CFormView {
    DECLARE_DYNCREATE(CTestView)
public:
    CTestView();
    CTestButton button;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnViewCommand();
    void OnAllCommand();
    BOOL PreTranslateMessage(MSG* msg) override;
    UINT takeMessage = 0;  // the view takes presses of this message
    DECLARE_MESSAGE_MAP()
};

class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
public:
    CToolBar toolBar;
    CStatusBar statusBar;
    BOOL gateOpen = TRUE;
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnFrameCommand();
    void OnAllCommand();
    void OnGatedCommand();
    void OnUpdateGated(CCmdUI* cmdUI);
    void OnUpdatePaneOn(CCmdUI* cmdUI);
    BOOL PreTranslateMessage(MSG* msg) override;
    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp {
public:
    BOOL InitInstance() override;
    void OnAppCommand();
    void OnAllCommand();
    DECLARE_MESSAGE_MAP()
};

// Registers the tables and pictures of the test application (once).
void RegisterTestResources();

// Starts a CTestApp for each test and ends it afterwards.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Ends the application object and starts a new one (the profile survives).
    void Restart();

    CTestApp& App() const { return *app; }
    CTestFrame& Frame() const;
    CTestView& View() const;
    CTestDoc& Doc() const;
    QWidget* WidgetOf(const CWnd& wnd) const;
    QAction* ToolBarAction(UINT id) const;
    QAction* MenuAction(UINT id) const;
    // Opens the menu that holds nID, as the player would, and closes it again.
    void OpenMenuOf(UINT id) const;

    std::filesystem::path testDir;
    tolvex::test::ModalAnswerer* answers = nullptr;
    CTestApp* app = nullptr;
};
