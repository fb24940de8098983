// A list of rows in columns (a report list) with one selected row, chosen with
// the mouse or the arrow keys. It tells its parent through WM_COMMAND with its
// control id and, in the high word of wParam, LVN_ITEMCHANGED when another row
// becomes the selected one, NM_DBLCLK on a double click on a row and NM_RETURN
// when Return or Enter is pressed while it has the focus.
#pragma once

#include "framework/Wnd.h"

inline constexpr UINT LVN_ITEMCHANGED = 0x0101;
inline constexpr UINT NM_DBLCLK = 0x0102;
inline constexpr UINT NM_RETURN = 0x0103;

inline constexpr UINT LVNI_SELECTED = 0x0002;  // GetNextItem: the selected row
inline constexpr UINT LVIS_FOCUSED = 0x0001;   // SetItemState: the current row
inline constexpr UINT LVIS_SELECTED = 0x0002;  // SetItemState: the selected row
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;  // SetColumnWidth: fit heading and rows

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    using CWnd::Create;  // the general form stays callable
    CListCtrl();
    ~CListCtrl() override;
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    // Columns: a heading and the alignment of the column's texts.
    int InsertColumn(int nCol, const char* lpszHeading, int nFormat = LVCFMT_LEFT);
    // Width in pixels, or LVSCW_AUTOSIZE_USEHEADER.
    BOOL SetColumnWidth(int nCol, int cx);

    // Rows: InsertItem puts a row with the text of column 0 before row nItem
    // (at the end when nItem is the count) and returns its index, or -1.
    int InsertItem(int nItem, const char* lpszText);
    BOOL SetItemText(int nItem, int nSubItem, const char* lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemCount() const;
    BOOL DeleteAllItems();

    // With LVNI_SELECTED: the selected row after nItem (-1: from the start), or -1.
    int GetNextItem(int nItem, UINT nFlags) const;
    // LVIS_SELECTED in nMask and nState selects row nItem (one row at a time);
    // LVIS_FOCUSED makes it the current row.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    // Scrolls the list so that row nItem shows.
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
};
