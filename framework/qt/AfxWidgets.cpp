#include "framework/qt/AfxWidgets.h"

#include "framework/ControlBar.h"
#include "framework/Dialog.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkStrings.h"
#include "framework/qt/AfxDispatch.h"
#include "framework/qt/AfxPaneLabel.h"

#include <QAction>
#include <QLayout>
#include <QToolButton>

namespace {

// The frame's view area: the space between the bars, where views live.
class AfxViewArea : public QWidget {
public:
    AfxViewArea(QWidget* parent, AfxFrameWidget* frameWidget) : QWidget(parent), frame(frameWidget) {}

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (frame->wnd != nullptr && !frame->isDestroyed)
            static_cast<CFrameWnd*>(frame->wnd)->RecalcLayout(TRUE);
    }

private:
    AfxFrameWidget* frame;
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
        AfxWindow* target = parentWindow != nullptr ? parentWindow : owner;
        if (target != nullptr && !isDestroyed)
            AfxDispatch(target, WM_COMMAND, MAKELONG(WORD(id), 0), reinterpret_cast<LPARAM>(this), nullptr);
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
    if (e->type() == QEvent::WindowStateChange && wnd != nullptr && !isDestroyed) {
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
    if (button == nullptr || wnd == nullptr || isDestroyed) return false;
    QAction* action = button->defaultAction();
    const DWORD barStyle = static_cast<CControlBar*>(wnd)->m_dwStyle;
    CFrameWnd* frame = wnd->GetParentFrame();
    switch (e->type()) {
    case QEvent::ToolTip:
        return (barStyle & CBRS_TOOLTIPS) == 0;
    case QEvent::Enter:
        if ((barStyle & CBRS_FLYBY) != 0 && frame != nullptr && action != nullptr)
            frame->SetMessageText(action->data().toUInt());
        return false;
    case QEvent::Leave:
        if ((barStyle & CBRS_FLYBY) != 0 && frame != nullptr) frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        return false;
    default:
        return false;
    }
}

AfxStatusBarWidget::AfxStatusBarWidget(QWidget* parent) : AfxWidget<QStatusBar>(parent) {}

namespace {
// Bars with a pane whose text waits for the end of a release.
std::vector<QPointer<AfxStatusBarWidget>>& DeferredBars() {
    static std::vector<QPointer<AfxStatusBarWidget>> bars;
    return bars;
}
}  // namespace

bool AfxShowDeferredPanes() {
    std::vector<QPointer<AfxStatusBarWidget>> bars;
    bars.swap(DeferredBars());
    bool shown = false;
    for (const QPointer<AfxStatusBarWidget>& bar : bars) {
        if (bar == nullptr) continue;
        bar->ShowDeferredPanes();
        shown = true;
    }
    return shown;
}

void AfxStatusBarWidget::ShowDeferredPanes() {
    for (Pane& pane : panes) {
        if (!pane.deferred) continue;
        pane.deferred = false;
        ApplyPane(pane);
    }
}

void AfxStatusBarWidget::ShowPane(Pane& pane) {
    if (pane.label == nullptr || pane.label->PaneText() == pane.Shown()) return;
    // A release's new step count waits until the moved piece is painted.
    if (AfxInRelease()) {
        if (!pane.deferred) {
            pane.deferred = true;
            DeferredBars().emplace_back(this);
        }
        return;
    }
    pane.deferred = false;
    ApplyPane(pane);
}

void AfxStatusBarWidget::ApplyPane(Pane& pane) {
    AfxPaneLabel* label = pane.label;
    if (label == nullptr) return;
    const QString shown = pane.Shown();
    if (label->PaneText() == shown) return;
    // An indicator keeps the height the bar gave it once shown: a new text
    // (the step count on every move) then repaints the pane alone instead of
    // laying the whole bar out again.
    const bool message = (pane.style & SBPS_STRETCH) != 0;
    if (!message && label->isVisible() && label->height() > 0 && label->minimumHeight() != label->maximumHeight())
        label->setFixedHeight(label->height());
    label->SetPaneText(shown);
    // Only an indicator's text grown past its pane (or back) sizes the panes anew.
    if (!message && label->minimumWidth() != PaneWidth(pane)) FitPanes();
}

void AfxStatusBarWidget::FitPanes() {
    for (Pane& pane : panes) {
        AfxPaneLabel* label = pane.label;
        if (label == nullptr || (pane.style & SBPS_STRETCH) != 0) continue;
        // An indicator of no width and no border takes no room at all; any
        // other keeps its width, whatever the message.
        const bool shown = !((pane.style & SBPS_NOBORDERS) && pane.width == 0);
        if (shown) {
            const int width = PaneWidth(pane);
            if (label->minimumWidth() != width || label->maximumWidth() != width) label->setFixedWidth(width);
        }
        if (label->isHidden() == shown) label->setVisible(shown);
    }
}

QSize AfxStatusBarWidget::minimumSizeHint() const {
    return {0, AfxWidget<QStatusBar>::minimumSizeHint().height()};
}

int AfxStatusBarWidget::PaneWidth(const Pane& pane) {
    const int givenWidth = pane.width + 2 * pane.label->frameWidth() + 4;
    return FitsSurely(pane, givenWidth) ? givenWidth : std::max(givenWidth, TextRoom(pane));
}

bool AfxStatusBarWidget::FitsSurely(const Pane& pane, int roomWidth) {
    // Shaping the text is most of what a new step count or clock time costs
    // (and the label shapes it again to paint it). A Latin text whose glyph
    // advances, added up with room for kerning and rounding, leave space to
    // spare needs no exact width.
    constexpr char16_t kLatinEnd = 0x0250;
    const QLabel* label = pane.label;
    const QString& text = label->text();
    const QFontMetrics fm = label->fontMetrics();
    if (advances.empty() || label->font() != advancesFont) {
        advancesFont = label->font();
        advances.assign(kLatinEnd, -1);
        averageWidth = fm.averageCharWidth();
    }
    int textWidth = averageWidth + int(text.size()) / 2 + 1;
    for (const QChar ch : text) {
        if (ch.unicode() >= kLatinEnd) return false;
        short& charWidth = advances[ch.unicode()];
        if (charWidth < 0) charWidth = short(fm.horizontalAdvance(ch));
        textWidth += charWidth;
    }
    const int frameWidth = 2 * label->frameWidth() + 2 * label->margin();
    return textWidth + frameWidth + 4 <= roomWidth;
}

int AfxStatusBarWidget::TextRoom(const Pane& pane) {
    const QLabel* label = pane.label;
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    const int frameWidth = 2 * label->frameWidth() + 2 * label->margin();
    // An indicator keeps the pane's usual padding around its text.
    return textWidth + frameWidth + 4;
}

AfxDialogWidget::AfxDialogWidget(QWidget* parent) : AfxWidget<QDialog>(parent) {}

void AfxDialogWidget::accept() {
    if (wnd != nullptr && !isDestroyed) static_cast<CDialog*>(wnd)->OnOK();
    else QDialog::accept();
}

void AfxDialogWidget::reject() {
    if (wnd != nullptr && !isDestroyed) static_cast<CDialog*>(wnd)->OnCancel();
    else QDialog::reject();
}

void AfxSyncFrameLayout(AfxWindow* frame) {
    if (frame == nullptr || frame->isDestroyed) return;
    if (QLayout* layout = frame->widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
}
