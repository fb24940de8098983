/*
 * Runs a frame window on top of Qt's main window. LoadFrame creates the window, then builds the
 * menu bar and the shortcuts from the resource tables and settles the layout and the title. Menu
 * items and shortcuts end in AfxSendFrameCommand, which either shows help on the command or sends
 * WM_COMMAND; OnCmdMsg then offers a command to the active view, the frame and the application in
 * turn. The same route serves the update handlers that enable, check and label menu items, toolbar
 * buttons and status bar panes.
 */
#include "framework/FrameWnd.h"

#include "framework/CmdUI.h"
#include "framework/ControlBar.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/FrameworkStrings.h"
#include "framework/RecentFileList.h"
#include "framework/ResourceTables.h"
#include "framework/StatusBar.h"
#include "framework/ToolBar.h"
#include "framework/Translation.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxFirstFrame.h"
#include "framework/qt/AfxIcon.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxDroppedFiles.h"
#include "framework/qt/AfxWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QToolButton>

#include <vector>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

namespace {

inline constexpr UINT WM_AFX_CLOSEPOSTED = 0x0369;  // a close asked for from inside a handler
inline constexpr UINT WM_AFX_OPENDROPPED = 0x036A;  // the next dropped file to open
// An id is added to one of these two bases, so equal ids of a command and a window keep different
// topics: for id 0x1234 the command has context 0x11234 and the window 0x21234.
inline constexpr UINT kHelpCommandBase = 0x10000;   // help context of a command
inline constexpr UINT kHelpWindowBase = 0x20000;    // help context of a window

// Fits a handler that takes both message parameters to the function pointer of a message map
// entry. The handler's own result is dropped; the message always answers 0.
template <auto Fn>
LRESULT ThunkWParamLParam(CCmdTarget* p, WPARAM w, LPARAM l) {
    (static_cast<afx::ClassOf<Fn>*>(p)->*Fn)(w, l);
    return 0;
}

// Null while the frame has no window or one of another kind. The cast holds only because the kind
// is tested first, so callers should come through here and check for null.
AfxFrameWidget* FrameWidget(const CFrameWnd* frame) {
    return frame->m_hWnd != nullptr && frame->m_hWnd->kind == AfxKind::frame
               ? static_cast<AfxFrameWidget*>(frame->m_hWnd)
               : nullptr;
}

// The bits are tested in this order, so a style with several alignments takes the first that
// matches, and one with none goes to the top.
Qt::ToolBarArea AreaFor(DWORD style) {
    if (style & CBRS_ALIGN_TOP) return Qt::TopToolBarArea;
    if (style & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

int QtKeyFor(UINT key) {
    if (key >= 'A' && key <= 'Z') return Qt::Key_A + int(key - 'A');
    if (key >= 'a' && key <= 'z') return Qt::Key_A + int(key - 'a');
    if (key >= '0' && key <= '9') return Qt::Key_0 + int(key - '0');
    if (key >= VK_F1 && key < VK_F1 + 12) return Qt::Key_F1 + int(key - VK_F1);
    switch (key) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case 0x09: return Qt::Key_Tab;
    case 0x0D: return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    // 0 marks a key with no counterpart here; BuildAccelerators leaves such an entry out.
    default: return 0;
    }
}

// Context-help mode: the next click on a window of the frame shows its topic.
//
// Qt hands a mouse event first to the top-level window, which passes it on to
// the widget under the mouse (or to the one pressed on). The rest of the click
// that chose the topic (moves and the release) is kept from every widget, but
// the top-level window still sees it, so that it lets go of the widget it
// pressed on; the mode ends once that release has been through. A press that
// comes while the release is still awaited (its release went elsewhere) ends
// the mode at once and is handled as usual.
class AfxContextHelpFilter : public QObject {
public:
    explicit AfxContextHelpFilter(CFrameWnd* ownerFrame) : frame(ownerFrame) {}
    // Works in two phases. At first a press on a widget picks the topic, except on menus and
    // toolbar buttons: their press goes through, and the command it triggers is turned into help
    // by AfxSendFrameCommand. After a topic was picked, eatRelease is set and the rest of that
    // click is swallowed.
    bool eventFilter(QObject* watched, QEvent* e) override {
        const bool isWidget = qobject_cast<QWidget*>(watched) != nullptr;
        if (eatRelease) {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                End();
                return false;
            case QEvent::MouseButtonRelease:
                // Ending is put off, because the same release is still to be delivered to other
                // objects and must find eatRelease set for them too.
                EndAfterThisEvent();
                return isWidget;
            case QEvent::MouseMove:
                return isWidget;
            default:
                return false;
            }
        }
        if (e->type() == QEvent::MouseButtonPress && isWidget) {
            auto* widget = static_cast<QWidget*>(watched);
            // Menu items and toolbar buttons show the topic of their command.
            if (qobject_cast<QMenu*>(widget) != nullptr || qobject_cast<QMenuBar*>(widget) != nullptr ||
                qobject_cast<QToolButton*>(widget) != nullptr)
                return false;
            AfxWindow* w = AfxWindowOf(widget);
            // A widget that belongs to no framework window counts as id 0, which asks for the
            // topic of kHelpWindowBase itself.
            const UINT id = w != nullptr ? w->id : 0;
            // The cursor and the frame's flag are restored and eatRelease is set before help is
            // called, so events that arrive while help opens already meet the second phase.
            Leave();
            eatRelease = true;
            if (CWinApp* app = AfxGetApp()) app->WinHelp(kHelpWindowBase + id, HELP_CONTEXT);
            return true;
        }
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            End();
            return true;
        }
        return false;
    }
    // The mode ends: cursor back, the frame no longer waits for a click.
    void Leave() {
        // Both the click and End come through here. Qt keeps override cursors on a stack, so
        // restoring twice for one mode could take away a cursor that other code has set.
        if (left) return;
        left = true;
        QGuiApplication::restoreOverrideCursor();
        if (AfxFrameWidget* f = FrameWidget(frame)) f->contextHelp = false;
    }
    // Also called from AfxSendFrameCommand when a menu item or button was chosen. The object is
    // deleted later, not at once, since this can run inside its own eventFilter or while the
    // caller walks the frame's child list.
    void End() {
        Leave();
        eatRelease = false;
        qApp->removeEventFilter(this);
        deleteLater();
    }

private:
    void EndAfterThisEvent() {
        // One release passes through the filter several times, but the end is queued once.
        if (ending) return;
        ending = true;
        // With this object as the context, Qt drops the queued call if the filter is destroyed
        // before it runs.
        QMetaObject::invokeMethod(this, [this] { End(); }, Qt::QueuedConnection);
    }

    CFrameWnd* frame;
    bool eatRelease = false;
    bool ending = false;
    bool left = false;
};

// Runs the update handlers of a menu's command items (not submenus, separators
// or recent files). False when the frame went away meanwhile.
bool UpdateMenuItems(CFrameWnd* frame, QMenu* menu) {
    // The loop walks a copy of the action list, and each guarded pointer turns null if an update
    // handler deletes its action meanwhile, as can happen when a handler rebuilds part of the
    // menu.
    for (QPointer<QAction> action : menu->actions()) {
        if (action == nullptr || action->isSeparator() || action->menu() != nullptr ||
            action->property("afxRecent").toBool())
            continue;
        AfxActionCmdUI ui(action, menu);
        ui.m_nID = action->data().toUInt();
        ui.DoUpdate(frame, TRUE);
        if (frame->m_hWnd == nullptr) return false;
    }
    return true;
}

// The menu resource is a flat table in which popup and endPopup entries enclose the items of a
// menu. A resource without a table leaves the frame without a menu bar and its connections.
void BuildMenu(CFrameWnd* frame, AfxFrameWidget* f, UINT resourceId) {
    std::size_t count = 0;
    const AfxMenuItem* items = AfxFindMenu(resourceId, &count);
    if (items == nullptr) return;
    QMenuBar* bar = f->QMainWindow::menuBar();
    // Keeps the bar inside the window, also on desktops that would move it to a global menu bar.
    bar->setNativeMenuBar(false);
    f->menuBar = bar;
    // The popups now open, innermost last. For popup A, item, popup B, item, endPopup, endPopup
    // the first item goes to A and the second to B; with an empty stack, entries go to the bar
    // itself.
    std::vector<QMenu*> stack;
    for (std::size_t i = 0; i < count; ++i) {
        const AfxMenuItem& item = items[i];
        switch (item.kind) {
        case AfxMenuKind::popup: {
            QMenu* menu = stack.empty() ? bar->addMenu(AfxQ(AfxTr(item.pszText))) : stack.back()->addMenu(AfxQ(AfxTr(item.pszText)));
            // Items are brought up to date just as their menu opens. The frame is looked up
            // through the widget at that moment, because the connection lives as long as the
            // widget and may fire when the frame is already detached or being destroyed.
            QObject::connect(menu, &QMenu::aboutToShow, f, [f, menu] {
                if (f->wnd != nullptr && !f->isDestroyed) UpdateMenuItems(static_cast<CFrameWnd*>(f->wnd), menu);
            });
            // Replaces the prompt of the last hovered item with the idle message.
            QObject::connect(menu, &QMenu::aboutToHide, f, [f] {
                if (f->wnd != nullptr && !f->isDestroyed)
                    static_cast<CFrameWnd*>(f->wnd)->SetMessageText(AFX_IDS_IDLEMESSAGE);
            });
            stack.push_back(menu);
            break;
        }
        case AfxMenuKind::endPopup:
            if (!stack.empty()) stack.pop_back();
            break;
        case AfxMenuKind::separator:
            if (!stack.empty()) stack.back()->addSeparator();
            break;
        case AfxMenuKind::item: {
            // The text after the tab shows the key; the item sends its own id.
            QAction* action = stack.empty() ? bar->addAction(AfxQ(AfxTr(item.pszText))) : stack.back()->addAction(AfxQ(AfxTr(item.pszText)));
            // The id travels with the action: UpdateMenuItems and the two handlers connected to
            // the bar below read it back from here.
            action->setData(item.nID);
            action->setProperty("afxText", AfxQ(AfxTr(item.pszText)));
            // Only the starting state; an update handler can enable the item later.
            if (item.nFlags & MF_GRAYED) action->setEnabled(false);
            break;
        }
        }
    }
    // Qt's menu bar reports the actions of all its menus, nested ones included, so this one
    // connection serves every item. An action without data reads as id 0 and sends nothing.
    QObject::connect(bar, &QMenuBar::triggered, f, [f](QAction* action) {
        const UINT id = action->data().toUInt();
        if (id != 0 && f->wnd != nullptr && !f->isDestroyed)
            AfxSendFrameCommand(static_cast<CFrameWnd*>(f->wnd), id, false);
    });
    QObject::connect(bar, &QMenuBar::hovered, f, [f](QAction* action) {
        const UINT id = action->data().toUInt();
        // Titles of submenus leave the prompt alone, while an item without an id shows the idle
        // message.
        if (f->wnd != nullptr && !f->isDestroyed && action->menu() == nullptr)
            static_cast<CFrameWnd*>(f->wnd)->SetMessageText(id != 0 ? id : AFX_IDS_IDLEMESSAGE);
    });
    (void)frame;
}

void BuildAccelerators(AfxFrameWidget* f, UINT resourceId) {
    std::size_t count = 0;
    const AfxAccelerator* entries = AfxFindAccelerators(resourceId, &count);
    for (std::size_t i = 0; i < count; ++i) {
        const AfxAccelerator& a = entries[i];
        const int key = QtKeyFor(a.key);
        if (key == 0) continue;
        Qt::KeyboardModifiers mods;
        if (a.fVirt & FCONTROL) mods |= Qt::ControlModifier;
        if (a.fVirt & FSHIFT) mods |= Qt::ShiftModifier;
        if (a.fVirt & FALT) mods |= Qt::AltModifier;
        // The frame widget is the parent and so owns the shortcut. With the window context it
        // works wherever the focus is within the frame's window.
        auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(mods, Qt::Key(key))), f);
        shortcut->setContext(Qt::WindowShortcut);
        // Copied by value, because the shortcut fires long after this loop has ended.
        const UINT cmd = a.cmd;
        // The last argument marks the command as coming from a key, so it runs even in
        // context-help mode.
        QObject::connect(shortcut, &QShortcut::activated, f, [f, cmd] {
            if (f->wnd != nullptr && !f->isDestroyed) AfxSendFrameCommand(static_cast<CFrameWnd*>(f->wnd), cmd, true);
        });
        f->shortcuts.push_back(shortcut);
    }
    // The platform's help key: help on what has the focus (ID_HELP), as in
    // every frame, whatever the application's own table holds.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), f);
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, f, [f] {
        if (f->wnd != nullptr && !f->isDestroyed) AfxSendFrameCommand(static_cast<CFrameWnd*>(f->wnd), ID_HELP, true);
    });
    f->shortcuts.push_back(help);
}

}  // namespace

// ---------------------------------------------------------------------------
// Update handlers of menu items, toolbar buttons and panes

void AfxActionCmdUI::Enable(BOOL on) {
    CCmdUI::Enable(on);
    // Any non-zero BOOL counts as enabled, and the action is touched only when its state really
    // differs.
    if (action != nullptr && action->isEnabled() != (on != FALSE)) action->setEnabled(on != FALSE);
}

void AfxActionCmdUI::SetCheck(int check) {
    CCmdUI::SetCheck(check);
    if (action == nullptr) return;
    // Qt checks only checkable actions, so this has to come first. The action stays checkable
    // afterwards, also when the check is 0. Any other value, such as 2, shows as a plain check.
    if (!action->isCheckable()) action->setCheckable(true);
    if (action->isChecked() != (check != 0)) action->setChecked(check != 0);
}

void AfxActionCmdUI::SetText(const char* text) {
    // AfxUpdateFrameBars passes no menu for toolbar buttons, so a handler that sets a text changes
    // menu items but leaves buttons as they are.
    if (action != nullptr && menu != nullptr) action->setText(AfxQ(text));
}

namespace {

// Lets the update handlers written for menu items drive a status bar pane as well: the enabled
// state becomes a bit of the pane's style, and the text becomes the pane's text.
class AfxPaneCmdUI : public CCmdUI {
public:
    AfxPaneCmdUI(CStatusBar* statusBar, int paneIndex) : bar(statusBar), index(paneIndex) {}
    void Enable(BOOL on) override {
        CCmdUI::Enable(on);
        UINT id, style;
        int cx;
        bar->GetPaneInfo(index, id, style, cx);
        // Only the disabled bit changes. The id, the width and the other style bits are written
        // back as they were read, and nothing is written when the style stays the same.
        const UINT newStyle = on ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED);
        if (newStyle != style) bar->SetPaneInfo(index, id, newStyle, cx);
    }
    void SetText(const char* text) override { bar->SetPaneText(index, text); }

private:
    CStatusBar* bar;
    int index;
};

}  // namespace

void AfxUpdateFrameBars(CFrameWnd* frame) {
    if (frame == nullptr || frame->m_hWnd == nullptr || frame->m_hWnd->isDestroyed) return;
    // A copy, since the update handlers called below may add or remove child windows.
    const std::vector<AfxWindow*> children = frame->m_hWnd->children;
    for (AfxWindow* child : children) {
        if (child->isDestroyed || child->wnd == nullptr) continue;
        if (child->kind == AfxKind::toolBar) {
            auto* tb = static_cast<AfxToolBarWidget*>(child);
            for (const auto& button : tb->buttons) {
                if (button.action == nullptr) continue;
                AfxActionCmdUI ui(button.action, nullptr);
                ui.m_nID = button.id;
                ui.DoUpdate(frame, TRUE);
                if (frame->m_hWnd == nullptr) return;
            }
        } else if (child->kind == AfxKind::statusBar) {
            auto* bar = static_cast<CStatusBar*>(child->wnd);
            for (int i = 0; i < bar->GetCount(); ++i) {
                const UINT id = bar->GetItemID(i);
                if (id == ID_SEPARATOR) continue;  // the message pane
                AfxPaneCmdUI ui(bar, i);
                ui.m_nID = id;
                ui.DoUpdate(frame, TRUE);
                if (frame->m_hWnd == nullptr) return;
            }
        }
    }
}

// The common way in for menu items and shortcuts. A frame without a frame widget ignores the
// command.
void AfxSendFrameCommand(CFrameWnd* frame, UINT id, bool fromKey) {
    AfxFrameWidget* f = FrameWidget(frame);
    if (f == nullptr) return;
    // In context-help mode a command chosen with the mouse or from a menu is not carried out; its
    // topic is shown instead. For id 0xE100 that is context 0x1E100.
    if (f->contextHelp && !fromKey) {
        // End only schedules the filter's deletion, so the child list does not change under this
        // loop.
        for (QObject* o : f->QObject::children())
            if (auto* filter = dynamic_cast<AfxContextHelpFilter*>(o)) filter->End();
        f->contextHelp = false;
        if (CWinApp* app = AfxGetApp()) app->WinHelp(kHelpCommandBase + id, HELP_CONTEXT);
        return;
    }
    // The low word holds the id, cut to 16 bits, and the high word tells the source: 1 for a key,
    // 0 for a menu or button.
    frame->SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(fromKey ? 1 : 0)), 0);
}

// ---------------------------------------------------------------------------
// CFrameWnd

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    afx::OnCreate<&CFrameWnd::OnCreate>(),
    AFX_MSGMAP_ENTRY{WM_CLOSE, 0, 0, 0, &afx::ThunkVoid<&CFrameWnd::OnClose>},
    AFX_MSGMAP_ENTRY{WM_DROPFILES, 0, 0, 0, &ThunkWParamLParam<&CFrameWnd::OnDropFiles>},
    afx::OnMessage<WM_AFX_CLOSEPOSTED, &CFrameWnd::OnClosePosted>(),
    afx::OnMessage<WM_AFX_OPENDROPPED, &CFrameWnd::OnOpenDropped>(),
    afx::OnCommand<ID_VIEW_TOOLBAR, &CFrameWnd::OnViewToolBar>(),
    afx::OnUpdateCommand<ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateViewToolBar>(),
    afx::OnCommand<ID_VIEW_STATUS_BAR, &CFrameWnd::OnViewStatusBar>(),
    afx::OnUpdateCommand<ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateViewStatusBar>(),
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDResource = nIDResource;
    const CString all = AfxLoadFrameworkString(nIDResource);
    // The title is the first line of the frame's resource string: "Editor\nText" gives "Editor".
    // Without a line break the whole string is used.
    const int end = all.Find('\n');
    m_strTitle = end < 0 ? all : all.Left(end);
    // The window has to come first, since the menu bar and the shortcuts are attached to its
    // widget.
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, CRect(), pParentWnd, 0, pContext)) return FALSE;
    AfxFrameWidget* f = FrameWidget(this);
    if (f == nullptr) return FALSE;
    BuildMenu(this, f, nIDResource);
    BuildAccelerators(f, nIDResource);
    if (const QIcon icon = AfxLoadIcon(nIDResource); !icon.isNull()) {
        // The window system gets the icon once the first frame is out: given
        // before the window is made, Qt sends the whole icon (every drawn size,
        // 350 KiB) to the X server twice on the way to that frame, once as it
        // makes the window and once more as the widget's own icon.
        AfxAfterFirstFrame(f, [frame = QPointer<QWidget>(f), icon] {
            // The frame may have been closed before this runs, hence the guarded pointer.
            if (frame != nullptr) AfxSetWindowIcon(frame, icon);
            // The application's other windows (help, dialogs, messages) show it too.
            if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(icon);
        });
    }
    // Done after the menu is in place, because the menu takes room from the view area whose size
    // RecalcLayout reads.
    AfxSyncFrameLayout(f);
    RecalcLayout(TRUE);
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* oldView = m_pViewActive;
    // Activating the active view again sends no notifications.
    if (oldView == pViewNew) return;
    // Stored before the views are told, so a view that asks the frame from OnActivateView finds
    // the new one. The old view hears first, then the new one; either may be null.
    m_pViewActive = pViewNew;
    if (bNotify) {
        if (oldView != nullptr) oldView->OnActivateView(FALSE, pViewNew, oldView);
        if (pViewNew != nullptr) pViewNew->OnActivateView(TRUE, pViewNew, oldView);
    }
    if (pViewNew != nullptr) OnUpdateFrameTitle(TRUE);
}

CDocument* CFrameWnd::GetActiveDocument() {
    if (m_pViewActive != nullptr) return m_pViewActive->GetDocument();
    // With no active view, the first child that is a view decides. Only direct children are looked
    // at.
    if (m_hWnd != nullptr)
        for (AfxWindow* child : m_hWnd->children)
            if (child->wnd != nullptr && child->wnd->IsKindOf(RUNTIME_CLASS(CView)))
                return static_cast<CView*>(child->wnd)->GetDocument();
    return nullptr;
}

namespace {

// Whether every toolbar is docked where the frame docked it first and shown,
// and the status bar shown; if so, the room the menu and the bars take of the
// window is noted.
bool NoteBarsInPlace(AfxFrameWidget* f) {
    bool inPlace = true;
    for (AfxWindow* child : f->AfxWindow::children) {
        if (child->isDestroyed) continue;
        if (child->kind == AfxKind::toolBar) {
            const auto* tb = static_cast<AfxToolBarWidget*>(child);
            // Toolbars that DockControlBar never placed do not count. A docked one must be shown,
            // not floating and still in its homeArea.
            if (tb->docked)
                inPlace = inPlace && !tb->isHidden() && !tb->isFloating() && f->toolBarArea(tb) == tb->homeArea;
        } else if (child->kind == AfxKind::statusBar) {
            inPlace = inPlace && !child->widget->isHidden();
        }
    }
    // A frame of 800x600 with a view area of 800x520 notes a room of 0x80. The value is kept while
    // a bar is hidden or moved, for GetViewSizeWithBarsInPlace.
    if (inPlace) f->barsRoom = f->size() - f->viewArea->size();
    return inPlace;
}

}  // namespace

void CFrameWnd::RecalcLayout(BOOL) {
    AfxFrameWidget* f = FrameWidget(this);
    if (f == nullptr || f->isDestroyed) return;
    NoteBarsInPlace(f);
    // The views fill the space between the bars.
    const QSize area = f->viewArea->size();
    // A copy, because moving a window can run handlers that change the list.
    const std::vector<AfxWindow*> children = f->AfxWindow::children;
    for (AfxWindow* child : children) {
        // Bars are not children of the view area and are placed by Qt's main window, so they are
        // passed over.
        if (child->isDestroyed || child->widget->parentWidget() != f->viewArea || child->wnd == nullptr) continue;
        // A view that already fills the area is left alone, so repeated calls move nothing.
        if (child->widget->geometry() == QRect(QPoint(0, 0), area)) continue;
        child->wnd->MoveWindow(0, 0, area.width(), area.height(), TRUE);
    }
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    if (AfxFrameWidget* f = FrameWidget(this)) {
        // Setting this option alone also switches off Qt's default of letting dock windows be
        // stacked in tabs.
        QMainWindow::DockOptions options = QMainWindow::AnimatedDocks;
        f->setDockOptions(options);
        (void)dwDockStyle;
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT, const CRect*) {
    AfxFrameWidget* f = FrameWidget(this);
    if (f == nullptr || pBar == nullptr || pBar->m_hWnd == nullptr || pBar->m_hWnd->kind != AfxKind::toolBar) return;
    auto* tb = static_cast<AfxToolBarWidget*>(pBar->m_hWnd);
    f->addToolBar(AreaFor(pBar->m_dwStyle), tb);
    // The home area is fixed by the first docking. A later call can move the toolbar elsewhere,
    // and NoteBarsInPlace then sees it as out of place.
    if (!tb->docked) {
        tb->homeArea = AreaFor(pBar->m_dwStyle);
        tb->docked = true;
    }
    tb->show();
    AfxSyncFrameLayout(f);
    RecalcLayout(TRUE);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    if (pBar == nullptr || pBar->m_hWnd == nullptr) return;
    pBar->m_hWnd->widget->setVisible(bShow != FALSE);
    // The main window's layout is synced first, as RecalcLayout fits the views to the area that
    // the bars leave.
    AfxSyncFrameLayout(m_hWnd);
    RecalcLayout(TRUE);
}

CSize CFrameWnd::GetViewSizeWithBarsInPlace() const {
    AfxFrameWidget* f = FrameWidget(this);
    if (f == nullptr) return CSize();
    // Uses the real view area if the bars are in place or no room was ever noted. Otherwise the
    // noted room is taken off the frame: 800x600 with the toolbar hidden and a room of 0x80 gives
    // 800x520.
    const QSize size = NoteBarsInPlace(f) || !f->barsRoom ? f->viewArea->size() : f->size() - *f->barsRoom;
    // A frame smaller than the noted room would give negative sizes, so they stop at 0.
    return CSize(std::max(0, size.width()), std::max(0, size.height()));
}

int CFrameWnd::GetMenuBarWidth() const {
    AfxFrameWidget* f = FrameWidget(this);
    // Tested through menuWidget, because QMainWindow::menuBar creates an empty bar when there is
    // none.
    if (f == nullptr || f->QMainWindow::menuWidget() == nullptr) return 0;
    return f->QMainWindow::menuBar()->sizeHint().width();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
    if (m_hWnd == nullptr) return nullptr;
    // The class is checked along with the id, so the cast is right even if another kind of child
    // has the same id.
    for (AfxWindow* child : m_hWnd->children)
        if (child->id == nID && child->wnd != nullptr && child->wnd->IsKindOf(RUNTIME_CLASS(CControlBar)))
            return static_cast<CControlBar*>(child->wnd);
    return nullptr;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (m_hWnd == nullptr) return;
    CString title = m_strTitle;
    CDocument* doc = GetActiveDocument();
    // The document's name is added only if the caller asks for it, the frame's style allows it and
    // the name is not empty: "notes" and "Editor" give "notes - Editor".
    if (bAddToTitle && (m_hWnd->windowStyle & FWS_ADDTOTITLE) != 0 && doc != nullptr && !doc->GetTitle().IsEmpty())
        title = doc->GetTitle() + " - " + m_strTitle;
    m_hWnd->widget->setWindowTitle(AfxQ(title));
}

void CFrameWnd::SetMessageText(const char* lpszText) {
    // Pane 0 shows messages. Without a status bar the text is dropped.
    if (CControlBar* bar = GetControlBar(AFX_IDW_STATUS_BAR); bar != nullptr && bar->IsKindOf(RUNTIME_CLASS(CStatusBar)))
        static_cast<CStatusBar*>(bar)->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID) {
    // The prompt is the part of the command's string before the line break.
    CString text = AfxLoadFrameworkString(nID);
    const int lineBreak = text.Find('\n');
    if (lineBreak >= 0) text = text.Left(lineBreak);
    SetMessageText(text.GetString());
}

void CFrameWnd::UpdateCommandUI() {
    AfxFrameWidget* f = FrameWidget(this);
    if (f == nullptr) return;
    if (f->menuBar != nullptr) {
        // The search goes through all levels, so submenus are covered too, even those that have
        // not been opened yet.
        for (QMenu* menu : f->menuBar->findChildren<QMenu*>())
            if (!UpdateMenuItems(this, menu)) return;
    }
    AfxUpdateFrameBars(this);
}

// Calls the handler directly and returns its result. Context-help mode, which AfxSendFrameCommand
// checks, does not catch a command run this way.
BOOL CFrameWnd::ExecuteCommand(UINT nID) { return OnCommand(WPARAM(nID), 0); }

// The first receiver that returns TRUE ends the search, so a view can take over a command that the
// frame or the application also handles.
BOOL CFrameWnd::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) {
    // The active view (and through it its document), the frame, the application.
    if (CView* view = m_pViewActive; view != nullptr && view->OnCmdMsg(nID, nCode, pCmdUI)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pCmdUI);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The creation parameter carries the context that was given to Create, or null.
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    // The view is made before the layout is computed, so that it gets its size here. A failure
    // returns -1, which refuses the window.
    if (!OnCreateClient(lpCreateStruct, context)) return -1;
    RecalcLayout(TRUE);
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    // A frame without a view class is valid and simply stays empty.
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) return TRUE;
    // The class in the context must derive from CView; the cast does not check it.
    auto* view = static_cast<CView*>(pContext->m_pNewViewClass->CreateObject());
    if (view == nullptr) return FALSE;
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(), this, AFX_IDW_PANE_FIRST,
                       pContext)) {
        delete view;
        return FALSE;
    }
    return TRUE;
}

void CFrameWnd::OnClose() {
    CDocument* doc = GetActiveDocument();
    // The document can refuse, for instance to keep unsaved changes, and then the frame stays
    // open.
    if (doc != nullptr && !doc->CanCloseFrame(this)) return;
    // A document that deletes itself is closed as a whole and takes the frame along. Otherwise
    // only the window goes and the document object stays.
    if (doc != nullptr && doc->m_bAutoDelete) {
        doc->OnCloseDocument();  // destroys this frame
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDropFiles(WPARAM hDropInfo, LPARAM) {
    const auto* drop = reinterpret_cast<const AfxDropFiles*>(hDropInfo);
    if (drop == nullptr) return;
    BringWindowToTop();
    // One after the other, each from the event loop once the drop event has
    // returned: the drag source has its answer now. The last one stays open.
    if (AfxQueueDroppedFiles(drop->files)) PostMessage(WM_AFX_OPENDROPPED);
}

LRESULT CFrameWnd::OnOpenDropped(WPARAM, LPARAM) {
    // Each message opens one file and posts the next message as long as the call returns true, so
    // other events get their turn between two files.
    if (AfxOpenNextDroppedFile()) PostMessage(WM_AFX_OPENDROPPED);
    return 0;
}

void CFrameWnd::OnViewToolBar() {
    // The hidden state is passed as the wish to show, which makes this a toggle. Qt's isHidden
    // tells whether the bar itself was hidden, not whether its window happens to be out of sight.
    if (CControlBar* bar = GetControlBar(AFX_IDW_TOOLBAR)) ShowControlBar(bar, bar->m_hWnd->widget->isHidden(), FALSE);
}

void CFrameWnd::OnViewStatusBar() {
    if (CControlBar* bar = GetControlBar(AFX_IDW_STATUS_BAR))
        ShowControlBar(bar, bar->m_hWnd->widget->isHidden(), FALSE);
}

void CFrameWnd::OnUpdateViewToolBar(CCmdUI* pCmdUI) {
    CControlBar* bar = GetControlBar(AFX_IDW_TOOLBAR);
    pCmdUI->Enable(bar != nullptr);
    // The same test as in the toggle, so the check mark agrees with what the next command will do.
    pCmdUI->SetCheck(bar != nullptr && !bar->m_hWnd->widget->isHidden());
}

void CFrameWnd::OnUpdateViewStatusBar(CCmdUI* pCmdUI) {
    CControlBar* bar = GetControlBar(AFX_IDW_STATUS_BAR);
    pCmdUI->Enable(bar != nullptr);
    pCmdUI->SetCheck(bar != nullptr && !bar->m_hWnd->widget->isHidden());
}

// Closing from a posted message lets the handler that asked for it return before the frame is
// destroyed.
LRESULT CFrameWnd::OnClosePosted(WPARAM, LPARAM) {
    OnClose();
    return 0;
}

void CFrameWnd::OnHelpIndex() {
    if (CWinApp* app = AfxGetApp()) app->WinHelp(0, HELP_INDEX);
}

void CFrameWnd::OnHelpFinder() {
    if (CWinApp* app = AfxGetApp()) app->WinHelp(0, HELP_FINDER);
}

void CFrameWnd::OnHelpUsing() {
    if (CWinApp* app = AfxGetApp()) app->WinHelp(0, HELP_HELPONHELP);
}

void CFrameWnd::OnHelp() {
    // Help on what has the focus, else the index.
    AfxWindow* w = AfxWindowOf(QApplication::focusWidget());
    if (CWinApp* app = AfxGetApp()) {
        // Without a focused framework window, or with one whose id is 0, there is no topic to look
        // up.
        if (w != nullptr && w->id != 0) app->WinHelp(kHelpWindowBase + w->id, HELP_CONTEXT);
        else app->WinHelp(0, HELP_INDEX);
    }
}

void CFrameWnd::OnContextHelp() {
    AfxFrameWidget* f = FrameWidget(this);
    // A second request while the mode is on is ignored, so there is one filter and one override
    // cursor to undo.
    if (f == nullptr || f->contextHelp) return;
    f->contextHelp = true;
    auto* filter = new AfxContextHelpFilter(this);
    // As a child of the frame widget the filter is found by AfxSendFrameCommand and is destroyed
    // together with the frame.
    filter->setParent(f);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
    qApp->installEventFilter(filter);
}

void CFrameWnd::PostNcDestroy() {
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        // Cleared before the deletion, so the application keeps no pointer to a frame that is
        // gone.
        app->m_pMainWnd = nullptr;
        AfxMainWindowGone();
    }
    // The frame owns itself and must have been made with new; nothing may touch its members after
    // this call.
    delete this;
}
