// The widgets that carry the framework's windows: one template turns Qt's input,
// paint, size, timer and drop events into messages for any Qt widget class, and
// a few classes add what frames, bars, dialogs and buttons need. Private to the
// framework.
#pragma once

#include "framework/CmdUI.h"
#include "framework/qt/AfxTheme.h"
#include "framework/qt/AfxDispatch.h"
#include "framework/qt/AfxNativePath.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QIcon>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleHints>
#include <QTimerEvent>
#include <QToolBar>
#include <QUrl>

#include <cstdlib>
#include <optional>
#include <type_traits>
#include <vector>

class QAction;
class QMenuBar;
class QShortcut;

// A message posted through the Qt event loop.
class AfxPostedEvent : public QEvent {
public:
    AfxPostedEvent(UINT msg, WPARAM w, LPARAM l)
        : QEvent(static_cast<QEvent::Type>(AfxPostedMessageEventType)), message(msg), wParam(w), lParam(l) {}
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What WM_DROPFILES carries in its wParam.
struct AfxDropFiles {
    std::vector<CString> files;
};

// Mouse capture (SetCapture) and its owner.
void AfxSetCaptureWindow(AfxWindow* window);
AfxWindow* AfxCaptureWindow();
// After a left button's release: a capture still held grabs the mouse.
void AfxKeepCaptureAfterRelease();
// Around the dispatch of a left button's release: a cursor set meanwhile is
// shown at its end, or when the event loop waits, whichever comes first.
void AfxBeginRelease();
void AfxEndRelease();
bool AfxInRelease();
void AfxShowPendingCursor();
// Status-bar texts a release set are shown after the release's first paint
// (the moved piece reaches the screen first), or when the event loop waits.
// Returns whether any text was shown.
bool AfxShowDeferredPanes();

template <class Base>
class AfxWidget : public Base, public AfxWindow {
public:
    explicit AfxWidget(QWidget* parent) : Base(parent) { widget = this; }
    ~AfxWidget() override { Unlink(); }

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, QEvent* event) override {
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            std::optional<QMouseEvent> synth;
            QMouseEvent* me = AsMouse(event, QEvent::MouseButtonPress, lParam, synth);
            Base::mousePressEvent(me);
            if (IsButton()) AfxSetCaptureWindow(this);
            return 0;
        }
        case WM_LBUTTONUP: {
            std::optional<QMouseEvent> synth;
            QMouseEvent* me = AsMouse(event, QEvent::MouseButtonRelease, lParam, synth);
            Base::mouseReleaseEvent(me);
            if (IsButton() && AfxCaptureWindow() == this) ReleaseCapture();
            return 0;
        }
        case WM_MOUSEMOVE: {
            std::optional<QMouseEvent> synth;
            QMouseEvent* me = AsMouse(event, QEvent::MouseMove, lParam, synth);
            Base::mouseMoveEvent(me);
            return 0;
        }
        default:
            return AfxWindow::DefaultProc(message, wParam, lParam, event);
        }
    }

    void SetText(const QString& text) override {
        windowText = text;
        if constexpr (std::is_base_of_v<QAbstractButton, Base>) {
            Base::setText(text);
        } else if constexpr (std::is_base_of_v<QLabel, Base>) {
            Base::setText(text);
        } else {
            if (Base::isWindow()) Base::setWindowTitle(text);
        }
    }

protected:
    bool IsButton() const { return kind == AfxKind::button || kind == AfxKind::ownerDrawButton; }
    // Input becomes messages for the windows the game draws and for controls.
    bool Translating() const {
        return wnd != nullptr && !isDestroyed &&
               (kind == AfxKind::generic || IsButton() || kind == AfxKind::staticText ||
                kind == AfxKind::staticFrame || kind == AfxKind::staticIcon);
    }

    QMouseEvent* AsMouse(QEvent* event, QEvent::Type type, LPARAM lParam, std::optional<QMouseEvent>& synth) {
        if (event != nullptr) return static_cast<QMouseEvent*>(event);
        const QPoint pt = WidgetPoint(lParam);
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        synth.emplace(type, QPointF(pt), QPointF(Base::mapToGlobal(pt)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        return &*synth;
    }

    // The second press of a double click comes before Qt's double-click event;
    // it is not a button-down of its own (down, up, double click, up).
    bool IsSecondPress(const QMouseEvent* e) {
        const ulong t = e->timestamp();
        const QPoint p = e->globalPosition().toPoint();
        const bool second = lastPressWindow == this && lastPressTime != 0 &&
                             t - lastPressTime < ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
                             (p - lastPressPos).manhattanLength() <=
                                 QGuiApplication::styleHints()->mouseDoubleClickDistance();
        lastPressWindow = this;
        lastPressTime = second ? 0 : t;
        lastPressPos = p;
        return second;
    }

    bool event(QEvent* e) override {
        // An owner-drawn button has no look under the pointer: the pointer
        // coming onto it (a moved piece at the end of its drag) repaints nothing.
        if (kind == AfxKind::ownerDrawButton &&
            (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave || e->type() == QEvent::HoverMove))
            return true;
        if (e->type() == static_cast<QEvent::Type>(AfxPostedMessageEventType)) {
            auto* pe = static_cast<AfxPostedEvent*>(e);
            if (wnd != nullptr && !isDestroyed) AfxDispatch(this, pe->message, pe->wParam, pe->lParam, nullptr);
            return true;
        }
        return Base::event(e);
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (!Translating() || e->button() != Qt::LeftButton) return Base::mousePressEvent(e);
        if (IsSecondPress(e)) return;
        AfxDispatch(this, WM_LBUTTONDOWN, MouseFlags(e), ClientLParam(e->position().toPoint()), e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!Translating() || e->button() != Qt::LeftButton) return Base::mouseReleaseEvent(e);
        const QPointer<QWidget> topLevel = Base::window();
        AfxBeginRelease();
        AfxDispatch(this, WM_LBUTTONUP, MouseFlags(e), ClientLParam(e->position().toPoint()), e);
        AfxKeepCaptureAfterRelease();
        // What the release changed (a moved piece) is painted and flushed now,
        // before the event loop turns to idle work or timers; the status-bar
        // texts it set (a new step count) follow in a second flush, then the
        // cursor the release set is shown.
        if (topLevel != nullptr) QCoreApplication::sendPostedEvents(topLevel, QEvent::UpdateRequest);
        if (AfxShowDeferredPanes() && topLevel != nullptr)
            QCoreApplication::sendPostedEvents(topLevel, QEvent::UpdateRequest);
        AfxEndRelease();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (!Translating() || e->button() != Qt::LeftButton) return Base::mouseDoubleClickEvent(e);
        lastPressTime = 0;
        AfxDispatch(this, WM_LBUTTONDBLCLK, MouseFlags(e), ClientLParam(e->position().toPoint()), e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // As for Qt, a move away from the press ends its double click: the
        // next press there starts a drag of its own.
        if (lastPressTime != 0) {
            const QPoint d = e->globalPosition().toPoint() - lastPressPos;
            const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
            if (std::abs(d.x()) > distance || std::abs(d.y()) > distance) lastPressTime = 0;
        }
        if (!Translating()) return Base::mouseMoveEvent(e);
        AfxDispatch(this, WM_MOUSEMOVE, MouseFlags(e), ClientLParam(e->position().toPoint()), e);
    }

    void paintEvent(QPaintEvent* e) override {
        if (kind == AfxKind::staticFrame) {
            QPainter p(this);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(AfxSysRgb(COLOR_WINDOWFRAME)));
            const QRect r = Base::rect();
            // A one-pixel black outline; a line one or two pixels thick is all black.
            p.drawRect(QRect(r.left(), r.top(), r.width(), 1));
            p.drawRect(QRect(r.left(), r.bottom(), r.width(), 1));
            p.drawRect(QRect(r.left(), r.top(), 1, r.height()));
            p.drawRect(QRect(r.right(), r.top(), 1, r.height()));
            return;
        }
        if (!retained || wnd == nullptr) return Base::paintEvent(e);
        if (PaintsStraightNow()) return PaintStraight(this, e->region());
        PaintIfInvalid();
        PaintRetained(this, e->rect());
    }

    void resizeEvent(QResizeEvent* e) override {
        Base::resizeEvent(e);
        AfterResize();
    }
    void showEvent(QShowEvent* e) override {
        Base::showEvent(e);
        if (retained) AfxInvalidate(this, true);
    }
    void timerEvent(QTimerEvent* e) override {
        for (const auto& [eventId, qtId] : timers) {
            if (qtId == e->timerId()) {
                if (wnd != nullptr && !isDestroyed) AfxDispatch(this, WM_TIMER, eventId, 0, nullptr);
                return;
            }
        }
        Base::timerEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (wnd != nullptr && !isDestroyed && kind != AfxKind::dialog) {
            e->ignore();
            AfxDispatch(this, WM_CLOSE, 0, 0, nullptr);
            return;
        }
        Base::closeEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        if (kind == AfxKind::ownerDrawButton) DrawOwnerItem(ODA_FOCUS);
        else if (kind == AfxKind::generic && wnd != nullptr && !isDestroyed) AfxDispatch(this, WM_SETFOCUS, 0, 0, nullptr);
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        if (kind == AfxKind::ownerDrawButton) DrawOwnerItem(ODA_FOCUS);
        else if (kind == AfxKind::generic && wnd != nullptr && !isDestroyed) AfxDispatch(this, WM_KILLFOCUS, 0, 0, nullptr);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (Base::acceptDrops() && e->mimeData()->hasUrls()) e->acceptProposedAction();
        else Base::dragEnterEvent(e);
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (Base::acceptDrops() && e->mimeData()->hasUrls()) e->acceptProposedAction();
        else Base::dragMoveEvent(e);
    }
    void dropEvent(QDropEvent* e) override {
        if (!Base::acceptDrops() || wnd == nullptr || isDestroyed) return Base::dropEvent(e);
        AfxDropFiles drop;
        for (const QUrl& url : e->mimeData()->urls())
            if (url.isLocalFile()) drop.files.push_back(AfxNativePathOfUrl(url));
        e->acceptProposedAction();
        if (!drop.files.empty())
            AfxDispatch(this, WM_DROPFILES, reinterpret_cast<WPARAM>(&drop), 0, nullptr);
    }
};

// A push button; owner-drawn ones paint through DrawItem into their image.
class AfxButtonWidget : public AfxWidget<QPushButton> {
public:
    explicit AfxButtonWidget(QWidget* parent);
};

// The frame's layout after a change of its size or bars.
void AfxSyncFrameLayout(AfxWindow* frame);

// The frame: a main window whose central widget is the view area.
class AfxFrameWidget : public AfxWidget<QMainWindow> {
public:
    explicit AfxFrameWidget(QWidget* parent);
    QWidget* ClientWidget() override { return viewArea; }
    QWidget* viewArea = nullptr;
    QMenuBar* menuBar = nullptr;
    std::vector<QShortcut*> shortcuts;
    bool contextHelp = false;
    // What the menu and the bars take of the window with the bars in their
    // places, as last seen so (CFrameWnd::GetViewSizeWithBarsInPlace).
    std::optional<QSize> barsRoom;

protected:
    void changeEvent(QEvent* e) override;
};

// A toolbar: its buttons and their images.
class AfxToolBarWidget : public AfxWidget<QToolBar> {
public:
    explicit AfxToolBarWidget(QWidget* parent);
    struct Button {
        UINT id;
        QAction* action;  // nullptr for a separator
    };
    std::vector<Button> buttons;
    std::vector<QIcon> images;  // each in every size the artwork has
    // Where the frame docked it first (DockControlBar), and whether it has.
    Qt::ToolBarArea homeArea = Qt::TopToolBarArea;
    bool docked = false;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

class AfxPaneLabel;

// A status bar: the message pane and the indicator panes.
class AfxStatusBarWidget : public AfxWidget<QStatusBar> {
public:
    explicit AfxStatusBarWidget(QWidget* parent);
    struct Pane {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        QString text;
        AfxPaneLabel* label = nullptr;
        bool deferred = false;  // its text waits for the release's paint
        // The text the pane shows: none while disabled.
        QString Shown() const { return (style & SBPS_DISABLED) != 0 ? QString() : text; }
    };
    std::vector<Pane> panes;
    // Shows the pane's text; during a release, once the release has painted
    // (ShowDeferredPanes).
    void ShowPane(Pane& pane);
    void ShowDeferredPanes();
    // Sizes the panes: each is one line high (AfxPaneLabel); each indicator
    // keeps the width it was given (more where its text needs more) and shows
    // while it has a width; the message pane takes what is left and cuts a
    // longer message at its end.
    void FitPanes();
    // The bar never makes the frame wider: a pane's text that grows (a step
    // count of ten digits, a longer language) leaves the window's size and
    // the board as they were.
    QSize minimumSizeHint() const override;

private:
    // Puts the pane's text on its label, sizing the indicators anew if it needs.
    void ApplyPane(Pane& pane);
    // The width a pane needs to show its whole text.
    static int TextRoom(const Pane& pane);
    // An indicator's width: the one it was given, or its text's if wider.
    int PaneWidth(const Pane& pane);
    // Whether the pane's text certainly fits in roomWidth, told without
    // measuring it exactly (false: measure it).
    bool FitsSurely(const Pane& pane, int roomWidth);
    // The advance of each Latin letter in advancesFont, kept from one text
    // to the next (-1: not asked yet).
    QFont advancesFont;
    std::vector<short> advances;
    int averageWidth = 0;
};

// A modal dialog; Enter, Escape and the close box go through CDialog.
class AfxDialogWidget : public AfxWidget<QDialog> {
public:
    explicit AfxDialogWidget(QWidget* parent);
    void accept() override;
    void reject() override;
    void Finish(int result) { QDialog::done(result); }
};

class CFrameWnd;
class CRecentFileList;
class QMenu;

// A report list (framework/ListCtrl.h).
AfxWindow* AfxCreateListWidget(QWidget* parent);

// The enabled and checked state of a menu item or toolbar button.
class AfxActionCmdUI : public CCmdUI {
public:
    AfxActionCmdUI(QAction* itemAction, QMenu* itemMenu) : action(itemAction), menu(itemMenu) {}
    void Enable(BOOL on) override;
    void SetCheck(int check) override;
    void SetText(const char* text) override;
    QAction* action;
    QMenu* menu;  // nullptr for a toolbar button
};

// The recent files in place of the menu's "Recent File" item.
void AfxUpdateRecentFileMenu(AfxActionCmdUI* cmdUI, const CRecentFileList& list);
// Update handlers of the toolbar buttons and status panes (idle time).
void AfxUpdateFrameBars(CFrameWnd* frame);
// A command from a menu item, a toolbar button or a key.
void AfxSendFrameCommand(CFrameWnd* frame, UINT id, bool fromKey);
// The main window is gone: the message loop ends.
void AfxMainWindowGone();
// Whether the application's own message loop (CWinApp::Run) runs the current
// event, and no dialog's loop inside it.
bool AfxInApplicationLoop();
// Idle work of the application (update handlers), at most once at a time.
void AfxRunIdle();
