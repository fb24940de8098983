/*
 * Turns a dialog template into live child windows of a parent. The template is looked up by id,
 * and an unknown id builds nothing. Each item's rectangle goes from template units to pixels,
 * mirrored where needed, and its class then decides which control object is made on the heap. A
 * control that fails to create is deleted and the loop goes on with the next item.
 */
#include "framework/qt/AfxTemplateControls.h"

#include "framework/Button.h"
#include "framework/Dialog.h"
#include "framework/DialogUnits.h"
#include "framework/ListCtrl.h"
#include "framework/ResourceTables.h"
#include "framework/Resources.h"
#include "framework/Static.h"
#include "framework/Translation.h"
#include "framework/qt/AfxWindow.h"

#include <QLabel>
#include <QWidget>
#include <QPixmap>

void AfxBuildTemplateControls(CWnd* parent, UINT templateId) {
    const AfxDialogTemplate* t = AfxFindDialog(templateId);
    if (t == nullptr) return;
    const AfxBaseUnits units = parent->IsKindOf(RUNTIME_CLASS(CDialog)) ? AfxDialogBaseUnits() : AfxFormBaseUnits();
    // Under a right-to-left language the controls stand mirrored in the
    // template's width, unless the template keeps its places (DS_NOMIRROR,
    // whose window stays left to right).
    const bool mirrored = (t->dwStyle & DS_NOMIRROR) == 0 && parent->m_hWnd->ClientWidget()->isRightToLeft();
    for (std::size_t i = 0; i < t->nItems; ++i) {
        const AfxDialogItem& item = t->pItems[i];
        // In a template 200 wide, an item at 10 of width 50 lands at 140, so its left margin of 10
        // becomes a right margin of 10.
        const int x = mirrored ? t->cx - item.x - item.cx : item.x;
        // Each edge is turned to pixels on its own, so that neighbouring controls meet.
        const CRect rc(AfxDluToPixelX(x, units), AfxDluToPixelY(item.y, units), AfxDluToPixelX(x + item.cx, units),
                       AfxDluToPixelY(item.y + item.cy, units));
        const DWORD style = item.dwStyle | WS_CHILD;
        CWnd* control = nullptr;
        if (item.cls == AfxControlClass::button) {
            auto* button = new CButton;
            if (button->Create(AfxTr(item.pszText), style, rc, parent, item.nID)) control = button;
            else delete button;
        } else if (item.cls == AfxControlClass::listView) {
            auto* list = new CListCtrl;
            if (list->Create(style, rc, parent, item.nID)) control = list;
            else delete list;
        } else {
            DWORD type = SS_LEFT;
            if (item.cls == AfxControlClass::staticIcon) type = SS_ICON;
            if (item.cls == AfxControlClass::staticFrame) type = SS_BLACKFRAME;
            auto* staticControl = new CStatic;
            // The low byte holds the static's type, so it is cleared first; otherwise the
            // template's bits would mix with the type chosen from the class.
            if (staticControl->Create(AfxTr(item.pszText), (style & ~DWORD(0xFF)) | type, rc, parent, item.nID)) {
                control = staticControl;
                if (item.cls == AfxControlClass::staticIcon) {
                    if (const char* path = AfxFindImage(AfxImageKind::icon, item.nImageID)) {
                        // The cast is unchecked: it relies on a CStatic's widget being a QLabel.
                        auto* label = static_cast<QLabel*>(staticControl->m_hWnd->widget);
                        label->setPixmap(QPixmap(QString::fromUtf8(path)));
                        // An icon control takes the size of its icon, from its
                        // leading edge.
                        const QSize size = label->pixmap().size();
                        // Mirrored, the right edge stays put: with rc from 100 to 132, a 48 pixel
                        // icon starts at 84.
                        label->setGeometry(mirrored ? rc.right - size.width() : rc.left, rc.top, size.width(),
                                           size.height());
                    }
                }
            } else {
                delete staticControl;
            }
        }
        // No pointer is kept here, so the window carries the mark that its object came from new.
        if (control != nullptr) control->m_hWnd->ownedObject = true;
    }
}
