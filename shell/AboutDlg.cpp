/*
 * Fills the About box's three text lines from one CVersionText and reuses the description line as
 * the window title.
 */
#include "shell/AboutDlg.h"

#include "framework/Translation.h"
#include "res/WindowIds.h"
#include "shell/VersionText.h"

IMPLEMENT_DYNAMIC(CAboutDlg, CDialog)

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // The version information is read anew at every opening.
    const CVersionText version;

    CString strText;
    // AfxTr looks up the stored text itself, so the description is translated after it is read;
    // with no readable entry and no translation the line is "About Tolvex".
    strText.Format(AfxTr("About %s"), AfxTr(version.Get("FileDescription", "Tolvex").GetString()));
    SetDlgItemText(IDC_FILE_DESCRIPTION, strText);
    SetWindowText(strText);

    strText.Format(AfxTr("Version %s"), version.Get("ProductVersion", "unknown").GetString());
    SetDlgItemText(IDC_PRODUCT_VERSION, strText);

    SetDlgItemText(IDC_LEGAL_COPYRIGHT, AfxTr(version.Get("LegalCopyright", "").GetString()));

    CenterWindow();
    return TRUE;
}
