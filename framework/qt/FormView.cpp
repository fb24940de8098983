/*
 * Builds a scroll view out of the controls of a dialog template. Create finds the template, turns
 * its size from dialog units into pixels, makes the window and then puts the controls in it.
 * UpdateData runs DoDataExchange to carry values between controls and members.
 */
#include "framework/FormView.h"

#include "framework/DataExchange.h"
#include "framework/DialogUnits.h"
#include "framework/Exception.h"
#include "framework/ResourceTables.h"
#include "framework/qt/AfxTemplateControls.h"
#include "framework/qt/AfxWindow.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() = default;

BOOL CFormView::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    const AfxDialogTemplate* t = AfxFindDialog(m_nIDTemplate);
    // An unknown template fails here, before any window is made.
    if (t == nullptr) return FALSE;
    const AfxBaseUnits units = AfxFormBaseUnits();
    // Set before the window is created, so code that runs during creation already finds the size.
    m_totalLog = m_sizeOwn = CSize(AfxDluToPixelX(t->cx, units), AfxDluToPixelY(t->cy, units));
    if (!CScrollView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) return FALSE;
    if ((t->dwStyle & DS_NOMIRROR) != 0) m_hWnd->widget->setLayoutDirection(Qt::LeftToRight);
    AfxBuildTemplateControls(this, m_nIDTemplate);
    return TRUE;
}

void CFormView::DoDataExchange(CDataExchange*) {}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate) {
    return AfxRunDataExchange(this, bSaveAndValidate, [this](CDataExchange* exchange) { DoDataExchange(exchange); });
}

void CFormView::OnInitialUpdate() {
    // The controls get their values before the base class does its own update.
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}
