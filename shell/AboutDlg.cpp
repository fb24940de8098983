#include "shell/AboutDlg.h"

#include "framework/Module.h"
#include "framework/Version.h"
#include "res/WindowIds.h"

#include <vector>

IMPLEMENT_DYNAMIC(CAboutDlg, CDialog)

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

namespace {

// The text of one version string, or the fallback when it cannot be read.
CString QueryVersionString(const void* pBlock, WORD wLanguage, WORD wCodePage, const char* pszName,
                           const char* pszFallback) {
    if (pBlock == nullptr) return pszFallback;
    CString strSubBlock;
    strSubBlock.Format("\\StringFileInfo\\%04x%04x\\%s", unsigned(wLanguage), unsigned(wCodePage), pszName);
    void* pValue = nullptr;
    UINT nLen = 0;
    if (!VerQueryValueA(pBlock, strSubBlock, &pValue, &nLen) || pValue == nullptr) return pszFallback;
    return static_cast<const char*>(pValue);
}

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    char szPath[1024];
    GetModuleFileNameA(nullptr, szPath, sizeof(szPath));

    // The version information is read anew at every opening.
    DWORD dwHandle = 0;
    const DWORD dwSize = GetFileVersionInfoSizeA(szPath, &dwHandle);
    std::vector<unsigned char> block(dwSize);
    const void* pBlock = nullptr;
    if (dwSize != 0 && GetFileVersionInfoA(szPath, dwHandle, dwSize, block.data())) pBlock = block.data();

    // US English and the Unicode code page unless the block says otherwise.
    WORD wLanguage = 0x0409;
    WORD wCodePage = 0x04B0;
    void* pTranslation = nullptr;
    UINT nLen = 0;
    if (pBlock != nullptr && VerQueryValueA(pBlock, "\\VarFileInfo\\Translation", &pTranslation, &nLen) &&
        pTranslation != nullptr && nLen >= sizeof(DWORD)) {
        const auto* pEntry = static_cast<const unsigned char*>(pTranslation);
        const DWORD dwEntry = DWORD(pEntry[0]) | (DWORD(pEntry[1]) << 8) | (DWORD(pEntry[2]) << 16) |
                              (DWORD(pEntry[3]) << 24);
        wLanguage = LOWORD(dwEntry);
        wCodePage = HIWORD(dwEntry);
    }

    CString strText;
    strText.Format("About %s",
                   QueryVersionString(pBlock, wLanguage, wCodePage, "FileDescription", "Tolvex").GetString());
    SetDlgItemText(IDC_FILE_DESCRIPTION, strText);
    SetWindowText(strText);

    strText.Format("Version %s",
                   QueryVersionString(pBlock, wLanguage, wCodePage, "ProductVersion", "unknown").GetString());
    SetDlgItemText(IDC_PRODUCT_VERSION, strText);

    SetDlgItemText(IDC_LEGAL_COPYRIGHT, QueryVersionString(pBlock, wLanguage, wCodePage, "LegalCopyright", ""));

    CenterWindow();
    return TRUE;
}
