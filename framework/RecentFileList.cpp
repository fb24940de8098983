/*
 * Keeps paths without duplicates in m_arrNames and carries them to and from numbered profile
 * entries through the application object. Add changes memory only, so WriteList has to follow for
 * a change to last, while ReadList discards what was in memory. Menu texts are built on demand.
 */
#include "framework/RecentFileList.h"

#include "framework/IniFile.h"
#include "framework/WinApp.h"

#include <algorithm>
#include <cstdio>

CRecentFileList::CRecentFileList(const char* lpszSection, const char* lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nSize(nSize), m_nMaxDisplayLength(nMaxDispLen) {}

void CRecentFileList::Add(const char* lpszPathName) {
    // A name the profile cannot hold exactly (a line break in it) stays out.
    if (lpszPathName == nullptr || *lpszPathName == '\0' || !CIniFile::CanHold(lpszPathName)) return;
    // Copied first, since lpszPathName may point into an entry that the erase below moves or
    // frees.
    const CString strPath(lpszPathName);
    // Exact comparison: Linux file names are case-sensitive.
    m_arrNames.erase(std::remove(m_arrNames.begin(), m_arrNames.end(), strPath), m_arrNames.end());
    m_arrNames.insert(m_arrNames.begin(), strPath);
    // max keeps a negative m_nSize from turning into a huge size_t; with 0 or less the list stays
    // empty.
    if (int(m_arrNames.size()) > m_nSize) m_arrNames.resize(std::size_t(std::max(m_nSize, 0)));
}

CString CRecentFileList::GetDisplayName(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount()) return CString();
    CString strName = AfxAbbreviatePath((*this)[nIndex], m_nMaxDisplayLength);
    // A single & would mark a shortcut key in the menu. Doubling comes after shortening, so the
    // stored text may be longer than the display length.
    strName.Replace("&", "&&");
    CString strText;
    strText.Format("&%d ", nIndex + 1);
    return strText + strName;
}

void CRecentFileList::ReadList() {
    m_arrNames.clear();
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) return;
    for (int i = 0; i < m_nSize; ++i) {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i + 1);
        const CString strPath = pApp->GetProfileString(m_strSectionName, strEntry, "");
        // Gaps and duplicates are skipped, so later paths move up and an index need not match its
        // entry number.
        if (!strPath.IsEmpty() && CIniFile::CanHold(strPath) &&
            std::find(m_arrNames.begin(), m_arrNames.end(), strPath) == m_arrNames.end())
            m_arrNames.push_back(strPath);
    }
}

void CRecentFileList::WriteList() {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) return;
    // Entry by entry, so that a list read and left alone writes nothing.
    for (int i = 0; i < m_nSize; ++i) {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i + 1);
        // With 2 paths and m_nSize 4, entries 3 and 4 are passed nullptr.
        const char* pszPath = i < GetCount() ? m_arrNames[std::size_t(i)].GetString() : nullptr;
        pApp->WriteProfileString(m_strSectionName, strEntry, pszPath);
    }
}

CString AfxAbbreviatePath(const char* lpszPath, int nMaxLength) {
    const CString strPath(lpszPath);
    if (strPath.GetLength() <= nMaxLength) return strPath;
    const int nSlash = strPath.ReverseFind('/');
    const CString strFile = nSlash >= 0 ? strPath.Mid(nSlash + 1) : strPath;
    // "/.../folder/file": the root, then as many of the last folders as fit.
    const CString strRoot = strPath.Left(1) == "/" ? CString("/...") : CString("...");
    CString strBest;
    int nCut = nSlash;
    // "/usr/share/doc/a.txt" with a limit of 16 tries "/.../a.txt" (10), then "/.../doc/a.txt"
    // (14), and stops at "/.../share/doc/a.txt" (20), so the second is returned.
    while (nCut > 0) {
        const CString strTail = strPath.Mid(nCut);  // "/folder/.../file"
        if (strRoot.GetLength() + strTail.GetLength() > nMaxLength) break;
        strBest = strRoot + strTail;
        nCut = strPath.Left(nCut).ReverseFind('/');
    }
    if (!strBest.IsEmpty()) return strBest;
    if (strFile.GetLength() <= nMaxLength) return strFile;
    // A limit of 10 keeps 7 characters of the file name before the dots.
    return strFile.Left(std::max(nMaxLength - 3, 1)) + "...";
}
