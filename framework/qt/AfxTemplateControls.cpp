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
#include <QPixmap>

void AfxBuildTemplateControls(CWnd* pParent, UINT nIDTemplate) {
    const AfxDialogTemplate* t = AfxFindDialog(nIDTemplate);
    if (t == nullptr) return;
    const AfxBaseUnits units = pParent->IsKindOf(RUNTIME_CLASS(CDialog)) ? AfxDialogBaseUnits() : AfxFormBaseUnits();
    for (std::size_t i = 0; i < t->nItems; ++i) {
        const AfxDialogItem& item = t->pItems[i];
        // Each edge is turned to pixels on its own, so that neighbouring controls meet.
        const CRect rc(AfxDluToPixelX(item.x, units), AfxDluToPixelY(item.y, units),
                       AfxDluToPixelX(item.x + item.cx, units), AfxDluToPixelY(item.y + item.cy, units));
        const DWORD dwStyle = item.dwStyle | WS_CHILD;
        CWnd* pControl = nullptr;
        if (item.cls == AfxControlClass::button) {
            auto* pButton = new CButton;
            if (pButton->Create(AfxTr(item.pszText), dwStyle, rc, pParent, item.nID)) pControl = pButton;
            else delete pButton;
        } else if (item.cls == AfxControlClass::listView) {
            auto* pList = new CListCtrl;
            if (pList->Create(dwStyle, rc, pParent, item.nID)) pControl = pList;
            else delete pList;
        } else {
            DWORD dwType = SS_LEFT;
            if (item.cls == AfxControlClass::staticIcon) dwType = SS_ICON;
            if (item.cls == AfxControlClass::staticFrame) dwType = SS_BLACKFRAME;
            auto* pStatic = new CStatic;
            if (pStatic->Create(AfxTr(item.pszText), (dwStyle & ~DWORD(0xFF)) | dwType, rc, pParent, item.nID)) {
                pControl = pStatic;
                if (item.cls == AfxControlClass::staticIcon) {
                    if (const char* pszPath = AfxFindImage(AfxImageKind::icon, item.nImageID)) {
                        auto* label = static_cast<QLabel*>(pStatic->m_hWnd->widget);
                        label->setPixmap(QPixmap(QString::fromUtf8(pszPath)));
                        // An icon control takes the size of its icon.
                        label->resize(label->pixmap().size());
                    }
                }
            } else {
                delete pStatic;
            }
        }
        if (pControl != nullptr) pControl->m_hWnd->bOwnedObject = true;
    }
}
