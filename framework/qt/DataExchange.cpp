/*
 * Binds template controls to window objects and runs a dialog's exchange function, with CException
 * as the stop signal: DDX_Control throws it and AfxRunDataExchange turns it into FALSE.
 */
#include "framework/DataExchange.h"

#include "framework/Exception.h"
#include "framework/Wnd.h"

#include <QtGlobal>

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr) return;  // bound already
    if (!rControl.SubclassDlgItem(UINT(nIDC), pDX->m_pDlgWnd)) {
        qWarning("DDX_Control: the template has no control %d", nIDC);
        throw CException();
    }
}

BOOL AfxRunDataExchange(CWnd* pWnd, BOOL bSaveAndValidate, const std::function<void(CDataExchange*)>& fnExchange) {
    CDataExchange dx(pWnd, bSaveAndValidate);
    try {
        fnExchange(&dx);
    } catch (const CException&) {
        // Values exchanged before the throw stay changed.
        return FALSE;
    }
    return TRUE;
}
