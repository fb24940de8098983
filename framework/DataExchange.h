// Binding of control objects to a dialog template's controls.
#pragma once

#include "framework/Types.h"

#include <functional>

class CWnd;

class CDataExchange {
public:
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
};

// Binds rControl to control nIDC of the dialog or form once (a control that is
// already bound is left alone). A missing control is a framework error.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Runs a dialog's or form's data exchange fnExchange over pWnd's controls;
// FALSE when it failed (a missing control), which ends the exchange there.
BOOL AfxRunDataExchange(CWnd* pWnd, BOOL bSaveAndValidate, const std::function<void(CDataExchange*)>& fnExchange);
