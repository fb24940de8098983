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
#include "framework/qt/AfxIcon.h"
#include "framework/qt/AfxString.h"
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
inline constexpr UINT kHelpCommandBase = 0x10000;   // help context of a command
inline constexpr UINT kHelpWindowBase = 0x20000;    // help context of a window

template <auto Fn>
LRESULT ThunkWParamLParam(CCmdTarget* p, WPARAM w, LPARAM l) {
    (static_cast<afx::ClassOf<Fn>*>(p)->*Fn)(w, l);
    return 0;
}

AfxFrameWidget* FrameWidget(const CFrameWnd* pFrame) {
    return pFrame->m_hWnd != nullptr && pFrame->m_hWnd->kind == AfxKind::frame
               ? static_cast<AfxFrameWidget*>(pFrame->m_hWnd)
               : nullptr;
}

Qt::ToolBarArea AreaFor(DWORD dwStyle) {
    if (dwStyle & CBRS_ALIGN_TOP) return Qt::TopToolBarArea;
    if (dwStyle & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
    if (dwStyle & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
    if (dwStyle & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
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
    explicit AfxContextHelpFilter(CFrameWnd* pFrame) : m_pFrame(pFrame) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        const bool bWidget = qobject_cast<QWidget*>(watched) != nullptr;
        if (m_bEatRelease) {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                End();
                return false;
            case QEvent::MouseButtonRelease:
                EndAfterThisEvent();
                return bWidget;
            case QEvent::MouseMove:
                return bWidget;
            default:
                return false;
            }
        }
        if (e->type() == QEvent::MouseButtonPress && bWidget) {
            auto* widget = static_cast<QWidget*>(watched);
            // Menu items and toolbar buttons show the topic of their command.
            if (qobject_cast<QMenu*>(widget) != nullptr || qobject_cast<QMenuBar*>(widget) != nullptr ||
                qobject_cast<QToolButton*>(widget) != nullptr)
                return false;
            AfxWindow* w = AfxWindowOf(widget);
            const UINT nID = w != nullptr ? w->nID : 0;
            Leave();
            m_bEatRelease = true;
            if (CWinApp* pApp = AfxGetApp()) pApp->WinHelp(kHelpWindowBase + nID, HELP_CONTEXT);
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
        if (m_bLeft) return;
        m_bLeft = true;
        QGuiApplication::restoreOverrideCursor();
        if (AfxFrameWidget* f = FrameWidget(m_pFrame)) f->bContextHelp = false;
    }
    void End() {
        Leave();
        m_bEatRelease = false;
        qApp->removeEventFilter(this);
        deleteLater();
    }

private:
    void EndAfterThisEvent() {
        if (m_bEnding) return;
        m_bEnding = true;
        QMetaObject::invokeMethod(this, [this] { End(); }, Qt::QueuedConnection);
    }

    CFrameWnd* m_pFrame;
    bool m_bEatRelease = false;
    bool m_bEnding = false;
    bool m_bLeft = false;
};

// Runs the update handlers of a menu's command items (not submenus, separators
// or recent files). False when the frame went away meanwhile.
bool UpdateMenuItems(CFrameWnd* pFrame, QMenu* menu) {
    for (QPointer<QAction> action : menu->actions()) {
        if (action == nullptr || action->isSeparator() || action->menu() != nullptr ||
            action->property("afxRecent").toBool())
            continue;
        AfxActionCmdUI ui(action, menu);
        ui.m_nID = action->data().toUInt();
        ui.DoUpdate(pFrame, TRUE);
        if (pFrame->m_hWnd == nullptr) return false;
    }
    return true;
}

void BuildMenu(CFrameWnd* pFrame, AfxFrameWidget* f, UINT nIDResource) {
    std::size_t nCount = 0;
    const AfxMenuItem* pItems = AfxFindMenu(nIDResource, &nCount);
    if (pItems == nullptr) return;
    QMenuBar* bar = f->QMainWindow::menuBar();
    bar->setNativeMenuBar(false);
    f->menuBar = bar;
    std::vector<QMenu*> stack;
    for (std::size_t i = 0; i < nCount; ++i) {
        const AfxMenuItem& item = pItems[i];
        switch (item.kind) {
        case AfxMenuKind::popup: {
            QMenu* menu = stack.empty() ? bar->addMenu(AfxQ(AfxTr(item.pszText))) : stack.back()->addMenu(AfxQ(AfxTr(item.pszText)));
            QObject::connect(menu, &QMenu::aboutToShow, f, [f, menu] {
                if (f->pWnd != nullptr && !f->bDestroyed) UpdateMenuItems(static_cast<CFrameWnd*>(f->pWnd), menu);
            });
            QObject::connect(menu, &QMenu::aboutToHide, f, [f] {
                if (f->pWnd != nullptr && !f->bDestroyed)
                    static_cast<CFrameWnd*>(f->pWnd)->SetMessageText(AFX_IDS_IDLEMESSAGE);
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
            action->setData(item.nID);
            action->setProperty("afxText", AfxQ(AfxTr(item.pszText)));
            if (item.nFlags & MF_GRAYED) action->setEnabled(false);
            break;
        }
        }
    }
    QObject::connect(bar, &QMenuBar::triggered, f, [f](QAction* action) {
        const UINT nID = action->data().toUInt();
        if (nID != 0 && f->pWnd != nullptr && !f->bDestroyed)
            AfxSendFrameCommand(static_cast<CFrameWnd*>(f->pWnd), nID, false);
    });
    QObject::connect(bar, &QMenuBar::hovered, f, [f](QAction* action) {
        const UINT nID = action->data().toUInt();
        if (f->pWnd != nullptr && !f->bDestroyed && action->menu() == nullptr)
            static_cast<CFrameWnd*>(f->pWnd)->SetMessageText(nID != 0 ? nID : AFX_IDS_IDLEMESSAGE);
    });
    (void)pFrame;
}

void BuildAccelerators(AfxFrameWidget* f, UINT nIDResource) {
    std::size_t nCount = 0;
    const AfxAccelerator* pEntries = AfxFindAccelerators(nIDResource, &nCount);
    for (std::size_t i = 0; i < nCount; ++i) {
        const AfxAccelerator& a = pEntries[i];
        const int nKey = QtKeyFor(a.key);
        if (nKey == 0) continue;
        Qt::KeyboardModifiers mods;
        if (a.fVirt & FCONTROL) mods |= Qt::ControlModifier;
        if (a.fVirt & FSHIFT) mods |= Qt::ShiftModifier;
        if (a.fVirt & FALT) mods |= Qt::AltModifier;
        auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(mods, Qt::Key(nKey))), f);
        shortcut->setContext(Qt::WindowShortcut);
        const UINT nCmd = a.cmd;
        QObject::connect(shortcut, &QShortcut::activated, f, [f, nCmd] {
            if (f->pWnd != nullptr && !f->bDestroyed) AfxSendFrameCommand(static_cast<CFrameWnd*>(f->pWnd), nCmd, true);
        });
        f->shortcuts.push_back(shortcut);
    }
    // The platform's help key: help on what has the focus (ID_HELP), as in
    // every frame, whatever the application's own table holds.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), f);
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, f, [f] {
        if (f->pWnd != nullptr && !f->bDestroyed) AfxSendFrameCommand(static_cast<CFrameWnd*>(f->pWnd), ID_HELP, true);
    });
    f->shortcuts.push_back(help);
}

}  // namespace

// ---------------------------------------------------------------------------
// Update handlers of menu items, toolbar buttons and panes

void AfxActionCmdUI::Enable(BOOL bOn) {
    CCmdUI::Enable(bOn);
    if (action != nullptr && action->isEnabled() != (bOn != FALSE)) action->setEnabled(bOn != FALSE);
}

void AfxActionCmdUI::SetCheck(int nCheck) {
    CCmdUI::SetCheck(nCheck);
    if (action == nullptr) return;
    if (!action->isCheckable()) action->setCheckable(true);
    if (action->isChecked() != (nCheck != 0)) action->setChecked(nCheck != 0);
}

void AfxActionCmdUI::SetText(const char* pszText) {
    if (action != nullptr && menu != nullptr) action->setText(AfxQ(pszText));
}

namespace {

class AfxPaneCmdUI : public CCmdUI {
public:
    AfxPaneCmdUI(CStatusBar* pBar, int nIndex) : m_pBar(pBar), m_nIndex(nIndex) {}
    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        UINT nID, nStyle;
        int cx;
        m_pBar->GetPaneInfo(m_nIndex, nID, nStyle, cx);
        const UINT nNew = bOn ? (nStyle & ~SBPS_DISABLED) : (nStyle | SBPS_DISABLED);
        if (nNew != nStyle) m_pBar->SetPaneInfo(m_nIndex, nID, nNew, cx);
    }
    void SetText(const char* pszText) override { m_pBar->SetPaneText(m_nIndex, pszText); }

private:
    CStatusBar* m_pBar;
    int m_nIndex;
};

}  // namespace

void AfxUpdateFrameBars(CFrameWnd* pFrame) {
    if (pFrame == nullptr || pFrame->m_hWnd == nullptr || pFrame->m_hWnd->bDestroyed) return;
    const std::vector<AfxWindow*> children = pFrame->m_hWnd->children;
    for (AfxWindow* child : children) {
        if (child->bDestroyed || child->pWnd == nullptr) continue;
        if (child->kind == AfxKind::toolBar) {
            auto* tb = static_cast<AfxToolBarWidget*>(child);
            for (const auto& button : tb->buttons) {
                if (button.action == nullptr) continue;
                AfxActionCmdUI ui(button.action, nullptr);
                ui.m_nID = button.nID;
                ui.DoUpdate(pFrame, TRUE);
                if (pFrame->m_hWnd == nullptr) return;
            }
        } else if (child->kind == AfxKind::statusBar) {
            auto* pBar = static_cast<CStatusBar*>(child->pWnd);
            for (int i = 0; i < pBar->GetCount(); ++i) {
                const UINT nID = pBar->GetItemID(i);
                if (nID == ID_SEPARATOR) continue;  // the message pane
                AfxPaneCmdUI ui(pBar, i);
                ui.m_nID = nID;
                ui.DoUpdate(pFrame, TRUE);
                if (pFrame->m_hWnd == nullptr) return;
            }
        }
    }
}

void AfxSendFrameCommand(CFrameWnd* pFrame, UINT nID, bool bFromKey) {
    AfxFrameWidget* f = FrameWidget(pFrame);
    if (f == nullptr) return;
    if (f->bContextHelp && !bFromKey) {
        for (QObject* o : f->QObject::children())
            if (auto* filter = dynamic_cast<AfxContextHelpFilter*>(o)) filter->End();
        f->bContextHelp = false;
        if (CWinApp* pApp = AfxGetApp()) pApp->WinHelp(kHelpCommandBase + nID, HELP_CONTEXT);
        return;
    }
    pFrame->SendMessage(WM_COMMAND, MAKELONG(WORD(nID), WORD(bFromKey ? 1 : 0)), 0);
}

// ---------------------------------------------------------------------------
// CFrameWnd

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    afx::OnCreate<&CFrameWnd::OnCreate>(),
    AFX_MSGMAP_ENTRY{WM_CLOSE, 0, 0, 0, &afx::ThunkVoid<&CFrameWnd::OnClose>},
    AFX_MSGMAP_ENTRY{WM_DROPFILES, 0, 0, 0, &ThunkWParamLParam<&CFrameWnd::OnDropFiles>},
    afx::OnMessage<WM_AFX_CLOSEPOSTED, &CFrameWnd::OnClosePosted>(),
    afx::OnCommand<ID_VIEW_TOOLBAR, &CFrameWnd::OnViewToolBar>(),
    afx::OnUpdateCommand<ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateViewToolBar>(),
    afx::OnCommand<ID_VIEW_STATUS_BAR, &CFrameWnd::OnViewStatusBar>(),
    afx::OnUpdateCommand<ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateViewStatusBar>(),
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDResource = nIDResource;
    const CString strAll = AfxLoadFrameworkString(nIDResource);
    const int nEnd = strAll.Find('\n');
    m_strTitle = nEnd < 0 ? strAll : strAll.Left(nEnd);
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, CRect(), pParentWnd, 0, pContext)) return FALSE;
    AfxFrameWidget* f = FrameWidget(this);
    if (f == nullptr) return FALSE;
    BuildMenu(this, f, nIDResource);
    BuildAccelerators(f, nIDResource);
    if (const QIcon icon = AfxLoadIcon(nIDResource); !icon.isNull()) {
        f->setWindowIcon(icon);
        // The application's other windows (help, dialogs, messages) show it too.
        if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(icon);
    }
    AfxSyncFrameLayout(f);
    RecalcLayout(TRUE);
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* pViewOld = m_pViewActive;
    if (pViewOld == pViewNew) return;
    m_pViewActive = pViewNew;
    if (bNotify) {
        if (pViewOld != nullptr) pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
        if (pViewNew != nullptr) pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
    }
    if (pViewNew != nullptr) OnUpdateFrameTitle(TRUE);
}

CDocument* CFrameWnd::GetActiveDocument() {
    if (m_pViewActive != nullptr) return m_pViewActive->GetDocument();
    if (m_hWnd != nullptr)
        for (AfxWindow* child : m_hWnd->children)
            if (child->pWnd != nullptr && child->pWnd->IsKindOf(RUNTIME_CLASS(CView)))
                return static_cast<CView*>(child->pWnd)->GetDocument();
    return nullptr;
}

void CFrameWnd::RecalcLayout(BOOL) {
    AfxFrameWidget* f = FrameWidget(this);
    if (f == nullptr || f->bDestroyed) return;
    // The views fill the space between the bars.
    const QSize area = f->viewArea->size();
    const std::vector<AfxWindow*> children = f->AfxWindow::children;
    for (AfxWindow* child : children) {
        if (child->bDestroyed || child->widget->parentWidget() != f->viewArea || child->pWnd == nullptr) continue;
        if (child->widget->geometry() == QRect(QPoint(0, 0), area)) continue;
        child->pWnd->MoveWindow(0, 0, area.width(), area.height(), TRUE);
    }
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    if (AfxFrameWidget* f = FrameWidget(this)) {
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
    tb->show();
    AfxSyncFrameLayout(f);
    RecalcLayout(TRUE);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    if (pBar == nullptr || pBar->m_hWnd == nullptr) return;
    pBar->m_hWnd->widget->setVisible(bShow != FALSE);
    AfxSyncFrameLayout(m_hWnd);
    RecalcLayout(TRUE);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
    if (m_hWnd == nullptr) return nullptr;
    for (AfxWindow* child : m_hWnd->children)
        if (child->nID == nID && child->pWnd != nullptr && child->pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)))
            return static_cast<CControlBar*>(child->pWnd);
    return nullptr;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (m_hWnd == nullptr) return;
    CString strTitle = m_strTitle;
    CDocument* pDoc = GetActiveDocument();
    if (bAddToTitle && (m_hWnd->dwStyle & FWS_ADDTOTITLE) != 0 && pDoc != nullptr && !pDoc->GetTitle().IsEmpty())
        strTitle = pDoc->GetTitle() + " - " + m_strTitle;
    m_hWnd->widget->setWindowTitle(AfxQ(strTitle));
}

void CFrameWnd::SetMessageText(const char* lpszText) {
    if (CControlBar* pBar = GetControlBar(AFX_IDW_STATUS_BAR); pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CStatusBar)))
        static_cast<CStatusBar*>(pBar)->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID) {
    // The prompt is the part of the command's string before the line break.
    CString strText = AfxLoadFrameworkString(nID);
    const int nBreak = strText.Find('\n');
    if (nBreak >= 0) strText = strText.Left(nBreak);
    SetMessageText(strText.GetString());
}

void CFrameWnd::UpdateCommandUI() {
    AfxFrameWidget* f = FrameWidget(this);
    if (f == nullptr) return;
    if (f->menuBar != nullptr) {
        for (QMenu* menu : f->menuBar->findChildren<QMenu*>())
            if (!UpdateMenuItems(this, menu)) return;
    }
    AfxUpdateFrameBars(this);
}

BOOL CFrameWnd::ExecuteCommand(UINT nID) { return OnCommand(WPARAM(nID), 0); }

BOOL CFrameWnd::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) {
    // The active view (and through it its document), the frame, the application.
    if (CView* pView = m_pViewActive; pView != nullptr && pView->OnCmdMsg(nID, nCode, pCmdUI)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI)) return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pCmdUI);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    auto* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (!OnCreateClient(lpCreateStruct, pContext)) return -1;
    RecalcLayout(TRUE);
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) return TRUE;
    auto* pView = static_cast<CView*>(pContext->m_pNewViewClass->CreateObject());
    if (pView == nullptr) return FALSE;
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(), this, AFX_IDW_PANE_FIRST,
                       pContext)) {
        delete pView;
        return FALSE;
    }
    return TRUE;
}

void CFrameWnd::OnClose() {
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != nullptr && !pDoc->CanCloseFrame(this)) return;
    if (pDoc != nullptr && pDoc->m_bAutoDelete) {
        pDoc->OnCloseDocument();  // destroys this frame
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDropFiles(WPARAM hDropInfo, LPARAM) {
    const auto* pDrop = reinterpret_cast<const AfxDropFiles*>(hDropInfo);
    if (pDrop == nullptr) return;
    const std::vector<CString> files = pDrop->files;
    BringWindowToTop();
    // One after the other: the last one dropped stays open.
    for (const CString& file : files)
        if (CWinApp* pApp = AfxGetApp()) pApp->OpenDocumentFile(file);
}

void CFrameWnd::OnViewToolBar() {
    if (CControlBar* pBar = GetControlBar(AFX_IDW_TOOLBAR)) ShowControlBar(pBar, pBar->m_hWnd->widget->isHidden(), FALSE);
}

void CFrameWnd::OnViewStatusBar() {
    if (CControlBar* pBar = GetControlBar(AFX_IDW_STATUS_BAR))
        ShowControlBar(pBar, pBar->m_hWnd->widget->isHidden(), FALSE);
}

void CFrameWnd::OnUpdateViewToolBar(CCmdUI* pCmdUI) {
    CControlBar* pBar = GetControlBar(AFX_IDW_TOOLBAR);
    pCmdUI->Enable(pBar != nullptr);
    pCmdUI->SetCheck(pBar != nullptr && !pBar->m_hWnd->widget->isHidden());
}

void CFrameWnd::OnUpdateViewStatusBar(CCmdUI* pCmdUI) {
    CControlBar* pBar = GetControlBar(AFX_IDW_STATUS_BAR);
    pCmdUI->Enable(pBar != nullptr);
    pCmdUI->SetCheck(pBar != nullptr && !pBar->m_hWnd->widget->isHidden());
}

LRESULT CFrameWnd::OnClosePosted(WPARAM, LPARAM) {
    OnClose();
    return 0;
}

void CFrameWnd::OnHelpIndex() {
    if (CWinApp* pApp = AfxGetApp()) pApp->WinHelp(0, HELP_INDEX);
}

void CFrameWnd::OnHelpFinder() {
    if (CWinApp* pApp = AfxGetApp()) pApp->WinHelp(0, HELP_FINDER);
}

void CFrameWnd::OnHelpUsing() {
    if (CWinApp* pApp = AfxGetApp()) pApp->WinHelp(0, HELP_HELPONHELP);
}

void CFrameWnd::OnHelp() {
    // Help on what has the focus, else the index.
    AfxWindow* w = AfxWindowOf(QApplication::focusWidget());
    if (CWinApp* pApp = AfxGetApp()) {
        if (w != nullptr && w->nID != 0) pApp->WinHelp(kHelpWindowBase + w->nID, HELP_CONTEXT);
        else pApp->WinHelp(0, HELP_INDEX);
    }
}

void CFrameWnd::OnContextHelp() {
    AfxFrameWidget* f = FrameWidget(this);
    if (f == nullptr || f->bContextHelp) return;
    f->bContextHelp = true;
    auto* filter = new AfxContextHelpFilter(this);
    filter->setParent(f);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
    qApp->installEventFilter(filter);
}

void CFrameWnd::PostNcDestroy() {
    if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
        AfxMainWindowGone();
    }
    delete this;
}
