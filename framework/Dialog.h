// A modal dialog built from a dialog template in the resources.
#pragma once

#include "framework/Wnd.h"

class CDataExchange;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Builds the window and its controls from the template, calls OnInitDialog,
    // shows it modally (owner: pParentWnd, or the main window) and returns the
    // result given to EndDialog: IDOK, IDCANCEL or -1 when it cannot be made.
    virtual int DoModal();
    virtual BOOL OnInitDialog();  // runs the data exchange; returns TRUE
    virtual void OnOK();          // IDOK button or Enter
    virtual void OnCancel();      // Escape or the close box
    void EndDialog(int nResult);
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    UINT m_nIDHelp = 0;
protected:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    int m_nModalResult = -1;

    DECLARE_MESSAGE_MAP()  // IDOK and IDCANCEL buttons
};
