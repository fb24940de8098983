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
    // The message, or an indicator's text grown past its pane, may need the
    // panes sized anew; a step count that still fits lays nothing out again.
    if ((pane.nStyle & SBPS_STRETCH) != 0 || (label->isVisible() && PaneWidth(pane, m_fit) != label->width())) FitPanes();
}

void AfxStatusBarWidget::ApplyFit(Fit fit) {
    m_fit = fit;
    for (Pane& pane : panes) {
        QLabel* label = pane.label;
        if (label == nullptr || (pane.nStyle & SBPS_STRETCH) != 0) continue;
        // An indicator of no width and no border takes no room at all.
        const bool bShown = !((pane.nStyle & SBPS_NOBORDERS) && pane.cxWidth == 0) && fit != Fit::covered;
        if (bShown) label->setFixedWidth(PaneWidth(pane, fit));
        if (label->isHidden() == bShown) label->setVisible(bShown);
    }
}

void AfxStatusBarWidget::FitPanes() {
    if (m_bFitting) return;
    m_bFitting = true;
    Pane* message = nullptr;
    for (Pane& pane : panes)
        if (pane.label != nullptr && (pane.nStyle & SBPS_STRETCH) != 0) message = &pane;
    // Only a bar laid out at its real width can tell what fits.
    const bool bMeasured = message != nullptr && isVisible() && width() > 0 && layout() != nullptr;
    QLabel* label = message != nullptr ? message->label : nullptr;
    if (label != nullptr) {
        label->setWordWrap(false);
        label->setMinimumHeight(0);
    }
    for (Fit fit : {Fit::given, Fit::least, Fit::covered}) {
        ApplyFit(fit);
        if (!bMeasured) break;
        layout()->activate();
        if (label->width() >= TextRoom(*message)) break;
    }
    // Longer than the whole bar: the message wraps and the bar grows.
    if (bMeasured && label->width() < TextRoom(*message)) {
        label->setWordWrap(true);
        label->setMinimumHeight(label->heightForWidth(label->width()));
    }
    m_bFitting = false;
}

int AfxStatusBarWidget::PaneWidth(const Pane& pane, Fit fit) {
    const int cxGiven = pane.cxWidth + 2 * pane.label->frameWidth() + 4;
    if (fit != Fit::given) return TextRoom(pane);
    return FitsSurely(pane, cxGiven) ? cxGiven : std::max(cxGiven, TextRoom(pane));
}

bool AfxStatusBarWidget::FitsSurely(const Pane& pane, int cxRoom) {
    // Shaping the text is most of what a new step count or clock time costs
    // (and the label shapes it again to paint it). A Latin text whose glyph
    // advances, added up with room for kerning and rounding, leave space to
    // spare needs no exact width.
    constexpr char16_t kLatinEnd = 0x0250;
    const QLabel* label = pane.label;
    const QString& text = label->text();
    const QFontMetrics fm = label->fontMetrics();
    if (m_advances.empty() || label->font() != m_fontAdvances) {
        m_fontAdvances = label->font();
        m_advances.assign(kLatinEnd, -1);
        m_cxAverage = fm.averageCharWidth();
    }
    int cxText = m_cxAverage + int(text.size()) / 2 + 1;
    for (const QChar ch : text) {
        if (ch.unicode() >= kLatinEnd) return false;
        short& cxChar = m_advances[ch.unicode()];
        if (cxChar < 0) cxChar = short(fm.horizontalAdvance(ch));
        cxText += cxChar;
    }
    const int cxFrame = 2 * label->frameWidth() + 2 * label->margin();
    return cxText + cxFrame + ((pane.nStyle & SBPS_STRETCH) != 0 ? 1 : 4) <= cxRoom;
}

int AfxStatusBarWidget::TextRoom(const Pane& pane) {
    const QLabel* label = pane.label;
    const int cxText = label->fontMetrics().horizontalAdvance(label->text());
    const int cxFrame = 2 * label->frameWidth() + 2 * label->margin();
    // An indicator keeps the pane's usual padding around its text.
    return cxText + cxFrame + ((pane.nStyle & SBPS_STRETCH) != 0 ? 1 : 4);
}

void AfxStatusBarWidget::resizeEvent(QResizeEvent* e) {
    AfxWidget<QStatusBar>::resizeEvent(e);
    FitPanes();
}

void AfxStatusBarWidget::showEvent(QShowEvent* e) {
    AfxWidget<QStatusBar>::showEvent(e);
    FitPanes();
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
