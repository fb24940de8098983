// The open and save dialogs for files.
//
// The filter is given as "Label|pattern||" (one entry for the game).
// Without a default extension the name typed is used exactly. OFN_OVERWRITEPROMPT
// makes the save dialog ask before replacing an existing file.
#pragma once

#include "framework/String.h"
#include "framework/Types.h"

class CWnd;

class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
                DWORD dwFlags = 0, const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog();
    virtual int DoModal();         // IDOK or IDCANCEL
    CString GetPathName() const;   // the full path chosen
protected:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    DWORD m_dwFlags;
    CString m_strFilter;
    CWnd* m_pParentWnd;
    CString m_strPathName;
};
