// The recent-file list: up to N absolute paths, most recent first, kept in the
// profile file's section "Recent File List" as File1 ... FileN. Paths are compared
// exactly (Linux file names are case-sensitive).
#pragma once

#include "framework/String.h"

#include <vector>

class CRecentFileList {
public:
    CRecentFileList(const char* lpszSection, const char* lpszEntryFormat, int nSize, int nMaxDispLen = 30);
    // To the top; an entry already there moves up. A name with a control
    // character, which the profile cannot hold, is not added.
    void Add(const char* lpszPathName);
    int GetSize() const { return m_nSize; }
    int GetCount() const { return static_cast<int>(m_arrNames.size()); }
    const CString& operator[](int nIndex) const { return m_arrNames[static_cast<size_t>(nIndex)]; }
    // The menu text of entry nIndex: "&1 " and the path shortened to the display length.
    CString GetDisplayName(int nIndex) const;
    void ReadList();
    void WriteList();
private:
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nSize;
    int m_nMaxDisplayLength;
    std::vector<CString> m_arrNames;
};

// Shortens a path to at most nMaxLength characters, keeping the file name and as
// much of the folder as fits, with "..." in place of the rest.
CString AfxAbbreviatePath(const char* lpszPath, int nMaxLength);
