/*
 * Loads the program's version block once in the constructor and looks up single strings in it on
 * request.
 */
#include "shell/VersionText.h"

#include "framework/Module.h"
#include "framework/Version.h"

CVersionText::CVersionText() {
    const CString strPath = AfxGetModuleFileName();
    DWORD dwHandle = 0;
    const DWORD dwSize = GetFileVersionInfoSizeA(strPath, &dwHandle);
    m_block.resize(dwSize);
    // A size of 0 means no version information; the read is then skipped and Get returns its
    // fallback.
    m_bRead = dwSize != 0 && GetFileVersionInfoA(strPath, dwHandle, dwSize, m_block.data());
    void* pTranslation = nullptr;
    UINT nLen = 0;
    if (m_bRead && VerQueryValueA(m_block.data(), "\\VarFileInfo\\Translation", &pTranslation, &nLen) &&
        pTranslation != nullptr && nLen >= sizeof(DWORD)) {
        const auto* pEntry = static_cast<const unsigned char*>(pTranslation);
        // Joined byte by byte, low byte first: 09 04 B0 04 becomes 0x04B00409, whose low word is
        // language 0x0409 and high word code page 0x04B0.
        const DWORD dwEntry = DWORD(pEntry[0]) | (DWORD(pEntry[1]) << 8) | (DWORD(pEntry[2]) << 16) |
                              (DWORD(pEntry[3]) << 24);
        m_wLanguage = LOWORD(dwEntry);
        m_wCodePage = HIWORD(dwEntry);
    }
}

CString CVersionText::Get(const char* pszName, const char* pszFallback) const {
    if (!m_bRead) return pszFallback;
    CString strSubBlock;
    strSubBlock.Format("\\StringFileInfo\\%04x%04x\\%s", unsigned(m_wLanguage), unsigned(m_wCodePage), pszName);
    void* pValue = nullptr;
    UINT nLen = 0;
    if (!VerQueryValueA(m_block.data(), strSubBlock, &pValue, &nLen) || pValue == nullptr) return pszFallback;
    return static_cast<const char*>(pValue);
}
