// The framework's side of a window: the Qt widget, the retained image, the
// inversion overlay, timers, and the logical window tree (parent, children,
// control id). A CWnd's m_hWnd points here. Private to the framework.
#pragma once

#include "framework/Wnd.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <map>
#include <vector>

class QEvent;
class QMouseEvent;

enum class AfxKind { generic, button, ownerDrawButton, staticText, staticIcon, staticFrame, frame, toolBar, statusBar, dialog };

// A private message posted to a window; delivered by its widget's event().
inline constexpr int AfxPostedMessageEventType = 1000 + 0x3A7;  // QEvent::User + n

struct AfxWindow {
    CWnd* pWnd = nullptr;       // whose message map receives the messages
    bool bOwnedObject = false;  // pWnd was made by the framework (a template's control)
    QWidget* widget = nullptr;  // the widget itself (this object is part of it)
    AfxKind kind = AfxKind::generic;
    UINT nID = 0;
    DWORD dwStyle = 0;
    AfxWindow* pParent = nullptr;  // logical parent (the owner for dialogs is pOwner)
    AfxWindow* pOwner = nullptr;
    std::vector<AfxWindow*> children;
    bool bDestroyed = false;
    QString strText;

    // Retained painting.
    bool bRetained = false;  // the window paints itself into `image`
    bool bHasBackground = false;
    QColor background;
    QImage image;
    bool bInvalid = true;
    bool bErase = true;
    bool bInPaint = false;
    QSize sizeLastSent{-1, -1};

    // The inversion overlay above the children (R2_NOT outside painting).
    QWidget* overlay = nullptr;
    QImage overlayMask;  // Grayscale8: 0 or 255 per client pixel
    QRegion overlayRegion;
    bool bOverlayDirty = false;

    std::map<UINT_PTR, int> timers;  // event id -> Qt timer id

    // Double-click detection: Qt's press before its double-click event is not
    // a button-down of its own.
    static ulong s_lastPressTime;
    static QPoint s_lastPressPos;
    static AfxWindow* s_lastPressWindow;

    virtual ~AfxWindow();

    // Where children live and client coordinates start.
    virtual QWidget* ClientWidget() { return widget; }
    QPoint ClientOffset() const { return (dwStyle & WS_BORDER) && kind == AfxKind::generic ? QPoint(1, 1) : QPoint(0, 0); }
    QSize ClientSize();
    bool IsTopLevel() const { return widget->isWindow(); }

    // The widget's own processing of a message (what Default() gives).
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, QEvent* pEvent);
    virtual void SetText(const QString& text);
    virtual QString Text() const { return strText; }

    // Helpers for the template widget.
    void AfterResize();
    void PaintIfInvalid();
    void PaintRetained(QWidget* target, const QRect& rcUpdate);
    void DrawOwnerItem(UINT nAction);
    // One owner-draw request into the retained image, the button's state with it.
    void CallDrawItem(UINT nAction);
    LPARAM ClientLParam(const QPoint& widgetPos) const;
    UINT MouseFlags(const QMouseEvent* e) const;
    QPoint WidgetPoint(LPARAM lParam) const;
    void EnsureOverlay();
    void UpdateOverlay(const QRect& rcClient);
    void Unlink();
    static void CallPostNcDestroy(CWnd* pWnd) { pWnd->PostNcDestroy(); }
};

// Sends message to the window with pEvent as the Qt event behind it (Default()
// hands that event to the widget's own handler).
LRESULT AfxDispatch(AfxWindow* pWindow, UINT message, WPARAM wParam, LPARAM lParam, QEvent* pEvent);

// Creates the widget of a window of the given kind; pParent's client widget (or
// the frame's view area, or the owner for dialogs) becomes its Qt parent.
AfxWindow* AfxCreateWindow(CWnd* pWnd, AfxKind kind, CWnd* pParent, DWORD dwStyle, UINT nID);
// Destroys the window and its children (children first), then PostNcDestroy.
void AfxDestroyWindow(AfxWindow* pWindow, bool bPostNcDestroy = true);
// Marks the window for repainting.
void AfxInvalidate(AfxWindow* pWindow, bool bErase);
// The widget of a window (for the framework and tests).
QWidget* AfxWidgetOf(HWND hWnd);
AfxWindow* AfxWindowOf(QWidget* widget);
// The frame's layout after a change of its size or bars.
void AfxSyncFrameLayout(AfxWindow* pFrame);

// Dialog units of the template font: 6 x 13 base units.
inline int AfxDluToPixelX(int x) { return x >= 0 ? (x * 6 + 2) / 4 : -((-x * 6 + 2) / 4); }
inline int AfxDluToPixelY(int y) { return y >= 0 ? (y * 13 + 4) / 8 : -((-y * 13 + 4) / 8); }

// Builds the controls of a dialog template as children of pParent.
void AfxBuildTemplateControls(CWnd* pParent, UINT nIDTemplate);

// Ids of the framework's own texts (the game's string table may carry them too).
namespace afxres {
inline constexpr UINT IDS_IDLEMESSAGE = 0xE001;         // "Ready"
inline constexpr UINT IDS_UNTITLED = 0xF000;            // "Untitled"
inline constexpr UINT IDP_INVALID_FILENAME = 0xF100;    // 61696
inline constexpr UINT IDP_FAILED_TO_OPEN_DOC = 0xF101;  // 61697
inline constexpr UINT IDP_FAILED_TO_SAVE_DOC = 0xF102;  // 61698
inline constexpr UINT IDP_ASK_TO_SAVE = 0xF103;         // 61699
inline constexpr UINT IDP_FAILED_TO_CREATE_DOC = 0xF104;
inline constexpr UINT IDP_FAILED_INVALID_FORMAT = 0xF120;  // 61728
inline constexpr UINT IDP_FAILED_INVALID_PATH = 0xF121;
inline constexpr UINT IDP_FAILED_DISK_FULL = 0xF122;
inline constexpr UINT IDP_FAILED_ACCESS_READ = 0xF123;
inline constexpr UINT IDP_FAILED_ACCESS_WRITE = 0xF124;
inline constexpr UINT IDP_FAILED_IO_ERROR_READ = 0xF125;
inline constexpr UINT IDP_FAILED_IO_ERROR_WRITE = 0xF126;  // 61734
// OnCmdMsg code that asks whether a command handler exists without running it.
inline constexpr UINT CN_COMMAND_PROBE = 0xFFFFFFFE;
}  // namespace afxres

// A message being handled, for Default().
struct AfxMsgContext {
    AfxWindow* pWindow;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    QEvent* pEvent;
    bool bDefaulted;
};
std::vector<AfxMsgContext>& AfxMessageStack();
AfxMsgContext* AfxCurrentMessage(AfxWindow* pWindow);
// Runs the window object's PostNcDestroy (frames and views delete themselves).
void AfxPostNcDestroy(CWnd* pWnd);

// Framework texts, with built-in defaults when the string table lacks them.
QString AfxFrameworkString(UINT nID);
CString AfxLoadFrameworkString(UINT nID);
inline QString AfxQ(const char* psz) { return QString::fromUtf8(psz != nullptr ? psz : ""); }
inline CString AfxC(const QString& s) { return CString(s.toUtf8().toStdString()); }
