// A window: one Qt widget owned through the framework, driven by messages.
//
// Qt input and paint events become the messages the game handles (WM_LBUTTONDOWN,
// WM_MOUSEMOVE, WM_PAINT, WM_SIZE, WM_TIMER ...). WindowProc looks the message up in
// the class's message map; a message nobody handles, or a handler that calls
// Default(), gets the widget's own processing (DefWindowProc).
//
// Painting is retained: a window keeps its pixels in an image that the framework
// owns, and is asked to paint (WM_PAINT, or DrawItem for an owner-drawn button) only
// when it has been invalidated. A window with WS_BORDER has a one-pixel black border:
// its client origin is one pixel inside its outer rectangle.
#pragma once

#include "framework/CmdTarget.h"
#include "framework/Defs.h"
#include "framework/Geometry.h"
#include "framework/String.h"

class CDC;
class CFrameWnd;
class CCreateContext;
struct AfxWindow;   // the framework's side of a window (widget, images, timers)
struct AfxCursor;   // a loaded cursor

using HWND = AfxWindow*;
using HCURSOR = const AfxCursor*;
using HDC = CDC*;

struct CREATESTRUCT {
    void* lpCreateParams;  // the CCreateContext* when created with one
    HWND hwndParent;
    int cy, cx, y, x;
    DWORD style;
    const char* lpszName;
    const char* lpszClass;
};

// A key press or mouse press on its way to a window, as PreTranslateMessage
// sees it: WM_KEYDOWN (wParam the virtual key, bit 30 of lParam set for an
// auto-repeat) or a button-down message (WM_LBUTTONDOWN, WM_LBUTTONDBLCLK,
// WM_RBUTTONDOWN, WM_MBUTTONDOWN; lParam 0). pt is the mouse on the screen.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    CPoint pt;
};

// The request of an owner-drawn control's paint.
struct DRAWITEMSTRUCT {
    UINT CtlType;      // ODT_BUTTON
    UINT CtlID;
    UINT itemID;
    UINT itemAction;   // ODA_DRAWENTIRE, ODA_SELECT, ODA_FOCUS
    UINT itemState;    // ODS_SELECTED, ODS_FOCUS
    HWND hwndItem;
    HDC hDC;           // draws into the control's retained image
    CRect rcItem;      // the client rectangle
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    HWND m_hWnd = nullptr;

    CWnd();
    ~CWnd() override;  // destroys the window if it still exists

    // Creation. A child (WS_CHILD) needs a parent; without WS_CHILD a top-level
    // widget is made. A child of a frame with id AFX_IDW_PANE_FIRST becomes the
    // frame's view area. WM_CREATE is sent before Create returns; -1 from its
    // handler destroys the window and Create returns FALSE.
    virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                        const CRect& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    virtual BOOL DestroyWindow();
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hWnd);

    // Window tree.
    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int nID) const;
    CWnd* GetParent() const;
    CFrameWnd* GetParentFrame() const;
    CWnd* GetTopLevelParent() const;
    // Whether pWnd is a child of this window, or a child of a child.
    BOOL IsChild(const CWnd* pWnd) const;
    DWORD GetStyle() const;

    // Geometry: outer rectangles in the parent's client coordinates (children) or
    // screen coordinates (top level); client rectangles from (0, 0).
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(CRect* lpRect) const;  // screen coordinates, border included
    void GetClientRect(CRect* lpRect) const;
    void ScreenToClient(CPoint* lpPoint) const;
    void ScreenToClient(CRect* lpRect) const;
    void ClientToScreen(CPoint* lpPoint) const;
    void ClientToScreen(CRect* lpRect) const;
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // State and text.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;  // maximised
    // A disabled window (a dialog's OK before it can be chosen) takes no input
    // and shows so. Returns whether it was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    void SetWindowText(const char* lpszString);
    CString GetWindowText() const;
    void SetDlgItemText(int nID, const char* lpszString);
    CString GetDlgItemText(int nID) const;
    CWnd* SetFocus();
    void BringWindowToTop();

    // Painting: marks the whole client area for repainting; the framework then
    // sends WM_PAINT (or DrawItem) before the widget next shows its image.
    void Invalidate(BOOL bErase = TRUE);
    void UpdateWindow();  // paints now if invalid
    // For a window whose every paint draws all of its client area from its own
    // state: the framework keeps no image of it and runs its paint straight
    // onto the screen each time the window is shown (Qt's own repaints
    // included). Drawing into it outside its paint first takes an image of
    // what its paint shows, kept as for any window until an erasing paint;
    // within such a paint GetPixel finds no pixels (CLR_INVALID).
    void PaintStraightToScreen();

    // Mouse capture: all mouse messages go to this window until released.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Timers: WM_TIMER with wParam = nIDEvent every nElapse ms (Qt precise timers).
    // Returns nIDEvent, or 0 when the timer cannot be made.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Messages. SendMessage runs WindowProc at once; PostMessage queues through
    // the Qt event loop (dropped if the window is destroyed first).
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Hands the message being handled to the widget's own processing.
    LRESULT Default();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND: LOWORD(wParam) is the command id. Runs the command only when its
    // update handler leaves it enabled (see CCmdUI).
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    // Files dropped on this window arrive as WM_DROPFILES (handled by CFrameWnd).
    void DragAcceptFiles(BOOL bAccept = TRUE);

    // Binds this object to an existing child control (from a dialog template):
    // from then on the control's messages reach this object's message map.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    BOOL SubclassWindow(HWND hWnd);

    // Owner drawing (buttons with BS_OWNERDRAW).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    // Every key press and mouse press in a window of the application is shown
    // first to the window it is for and then to each of its parents up to its
    // top-level window (CWinApp::PreTranslateMessage). TRUE takes the press:
    // the window never sees it, nor any shortcut. The default takes nothing.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Shows pMsg to the window of pMsg->hwnd and its parents, up to hWndStop
    // (or the top-level window); TRUE when one of them took it.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    // What assistive technology reads for this window (screen readers): its
    // name, and a description read after it. A description set is told to
    // screen readers even when it is the same text as before, so that a
    // reading asked for twice is heard twice.
    void SetAccessibleName(const char* lpszName);
    CString GetAccessibleName() const;
    void SetAccessibleDescription(const char* lpszDescription);
    CString GetAccessibleDescription() const;

protected:
    // Called after the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy();

    // The default WM_CREATE handler: hands the message to Default().
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    friend struct AfxWindow;
};

// Capture, cursor and system colours.
BOOL ReleaseCapture();
HCURSOR SetCursor(HCURSOR hCursor);  // returns the cursor it replaces
HCURSOR GetCursor();
COLORREF GetSysColor(int nIndex);
// The largest outer size (as GetWindowRect measures it) with which the
// top-level window of pWnd lies whole in the available area of its screen
// (the screen without the desktop's panels), the window manager's frame
// counted in before the window has one.
CSize AfxGetLargestWindowSize(const CWnd* pWnd);
// Negative while VK_SHIFT, VK_CONTROL or VK_MENU is held down (as the input
// being handled reports it), else 0.
SHORT GetKeyState(int nVirtKey);    // COLOR_BTNFACE is RGB(192, 192, 192)

// Tells a screen reader a text now: it becomes the accessible description of
// the window that has the keyboard focus (of the active window when no window
// has it), which screen readers read out as it changes.
void AfxAnnounce(const char* lpszText);
// Has screen readers read the focused window again, its name and description
// as they are now (after they changed while it had the focus).
void AfxRetellFocus();
