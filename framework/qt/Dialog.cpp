/*
 * Runs modal dialogs built from templates. DoModal creates the hidden window, sizes and places it
 * in dialog units, adds the controls, calls OnInitDialog and enters the event loop until EndDialog
 * stores a result and finishes the widget. Data moves through UpdateData, which wraps
 * DoDataExchange: to the controls at the start, back from them on OK.
 */
#include "framework/Dialog.h"

#include "framework/DataExchange.h"
#include "framework/DialogUnits.h"
#include "framework/Exception.h"
#include "framework/ResourceTables.h"
#include "framework/Translation.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxPlacement.h"
#include "framework/qt/AfxTemplateControls.h"
#include "framework/qt/AfxWidgets.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    afx::OnCommand<IDOK, &CDialog::OnOK>(),
    afx::OnCommand<IDCANCEL, &CDialog::OnCancel>(),
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    const AfxDialogTemplate* t = AfxFindDialog(m_nIDTemplate);
    if (t == nullptr || m_hWnd != nullptr) return -1;
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    // Created hidden, so the dialog is not seen before it has its size, place and controls.
    if (!CWnd::Create(nullptr, AfxTr(t->pszCaption), t->dwStyle & ~WS_VISIBLE, CRect(), owner, 0)) return -1;
    auto* w = static_cast<AfxDialogWidget*>(m_hWnd);
    w->setWindowFlags(AfxFixedDialogFlags());
    const AfxBaseUnits units = AfxDialogBaseUnits();
    // With base units of 6 by 13, a template of 100 by 80 units gives 150 by 130 pixels.
    w->setFixedSize(AfxDluToPixelX(t->cx, units), AfxDluToPixelY(t->cy, units));
    if (owner != nullptr && owner->m_hWnd != nullptr) {
        const QPoint origin = owner->m_hWnd->ClientWidget()->mapToGlobal(QPoint(0, 0));
        w->move(origin + QPoint(AfxDluToPixelX(t->x, units), AfxDluToPixelY(t->y, units)));
    }
    AfxBuildTemplateControls(this, m_nIDTemplate);
    m_nModalResult = -1;
    if (!OnInitDialog()) {
        // The dialog chose its focus itself.
    }
    // The initialisation may have destroyed the window, and then there is nothing to run or
    // destroy.
    if (m_hWnd == nullptr) return m_nModalResult;
    // EndDialog may have been called during the initialisation.
    if (m_nModalResult == -1) w->exec();
    const int result = m_nModalResult;
    DestroyWindow();
    return result;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A failed exchange keeps the dialog open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
    // Stored before the widget finishes, as DoModal returns this value.
    m_nModalResult = nResult;
    if (m_hWnd != nullptr && m_hWnd->kind == AfxKind::dialog)
        static_cast<AfxDialogWidget*>(m_hWnd)->Finish(nResult);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    return AfxRunDataExchange(this, bSaveAndValidate, [this](CDataExchange* exchange) { DoDataExchange(exchange); });
}
