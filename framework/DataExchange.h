// Binding of control objects to a dialog template's controls.
#pragma once

#include "framework/Types.h"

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
