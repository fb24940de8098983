#include "framework/qt/AfxWidgets.h"

#include "framework/ControlBar.h"
#include "framework/Dialog.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkStrings.h"
#include "framework/qt/AfxDispatch.h"

#include <QAction>
#include <QLayout>
#include <QToolButton>

namespace {

// The frame's view area: the space between the bars, where views live.
class AfxViewArea : public QWidget {
public:
    AfxViewArea(QWidget* parent, AfxFrameWidget* pFrame) : QWidget(parent), m_pFrame(pFrame) {}

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (m_pFrame->pWnd != nullptr && !m_pFrame->bDestroyed)
            static_cast<CFrameWnd*>(m_pFrame->pWnd)->RecalcLayout(TRUE);
    }

private:
    AfxFrameWidget* m_pFrame;
};

}  // namespace

AfxButtonWidget::AfxButtonWidget(QWidget* parent) : AfxWidget<QPushButton>(parent) {
    setAutoDefault(false);
    // An owner-drawn button draws its selection state itself.
    QObject::connect(this, &QAbstractButton::pressed, this, [this] {
        if (kind == AfxKind::ownerDrawButton) DrawOwnerItem(ODA_SELECT);
    });
    QObject::connect(this, &QAbstractButton::released, this, [this] {
        if (kind == AfxKind::ownerDrawButton) DrawOwnerItem(ODA_SELECT);
    });
    // A click tells the parent (a dialog's OK, Cancel).
    QObject::connect(this, &QAbstractButton::clicked, this, [this] {
        AfxWindow* pTarget = pParent != nullptr ? pParent : pOwner;
        if (pTarget != nullptr && !bDestroyed)
            AfxDispatch(pTarget, WM_COMMAND, MAKELONG(WORD(nID), 0), reinterpret_cast<LPARAM>(this), nullptr);
    });
}

AfxFrameWidget::AfxFrameWidget(QWidget* parent) : AfxWidget<QMainWindow>(parent) {
    viewArea = new AfxViewArea(this, this);
    setCentralWidget(viewArea);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void AfxFrameWidget::changeEvent(QEvent* e) {
    AfxWidget<QMainWindow>::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && pWnd != nullptr && !bDestroyed) {
        const QSize s = viewArea->size();
        AfxDispatch(this, WM_SIZE, isMinimized() ? SIZE_MINIMIZED : isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MAKELPARAM(WORD(s.width()), WORD(s.height())), nullptr);
    }
}

AfxToolBarWidget::AfxToolBarWidget(QWidget* parent) : AfxWidget<QToolBar>(parent) {
    setMovable(false);
    setFloatable(true);
    setIconSize(QSize(16, 15));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

bool AfxToolBarWidget::eventFilter(QObject* watched, QEvent* e) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button == nullptr || pWnd == nullptr || bDestroyed) return false;
    QAction* action = button->defaultAction();
    const DWORD dwBarStyle = static_cast<CControlBar*>(pWnd)->m_dwStyle;
    CFrameWnd* pFrame = pWnd->GetParentFrame();
    switch (e->type()) {
    case QEvent::ToolTip:
        return (dwBarStyle & CBRS_TOOLTIPS) == 0;
    case QEvent::Enter:
        if ((dwBarStyle & CBRS_FLYBY) != 0 && pFrame != nullptr && action != nullptr)
            pFrame->SetMessageText(action->data().toUInt());
        return false;
    case QEvent::Leave:
        if ((dwBarStyle & CBRS_FLYBY) != 0 && pFrame != nullptr) pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        return false;
    default:
        return false;
    }
}

AfxStatusBarWidget::AfxStatusBarWidget(QWidget* parent) : AfxWidget<QStatusBar>(parent) {}

void AfxStatusBarWidget::ShowPane(Pane& pane) {
    if (pane.label == nullptr) return;
    // A disabled pane shows no text.
    const QString shown = (pane.nStyle & SBPS_DISABLED) != 0 ? QString() : pane.text;
    if (pane.label->text() == shown) return;
    // A pane of fixed width keeps the height the bar gave it once shown: a
    // new text (the step count on every move) then repaints the pane alone
    // instead of laying the whole bar out again.
    QLabel* label = pane.label;
    if ((pane.nStyle & SBPS_STRETCH) == 0 && label->isVisible() && label->height() > 0 &&
        label->minimumHeight() != label->maximumHeight())
        label->setFixedHeight(label->height());
    label->setText(shown);
}

AfxDialogWidget::AfxDialogWidget(QWidget* parent) : AfxWidget<QDialog>(parent) {}

void AfxDialogWidget::accept() {
    if (pWnd != nullptr && !bDestroyed) static_cast<CDialog*>(pWnd)->OnOK();
    else QDialog::accept();
}

void AfxDialogWidget::reject() {
    if (pWnd != nullptr && !bDestroyed) static_cast<CDialog*>(pWnd)->OnCancel();
    else QDialog::reject();
}

void AfxSyncFrameLayout(AfxWindow* pFrame) {
    if (pFrame == nullptr || pFrame->bDestroyed) return;
    if (QLayout* layout = pFrame->widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
}
