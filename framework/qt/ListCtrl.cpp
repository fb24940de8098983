/*
 * Implements a report-style list on top of a QTreeWidget whose top-level items are the rows.
 * Selection changes, double clicks and Return go to the parent window as WM_COMMAND messages,
 * while the CListCtrl methods reach the widget through ListOf and fail quietly when there is none.
 * Columns should be inserted before rows, because a new row copies its alignment from the header.
 * Each change of a row's text also renews the text that a screen reader gets for it.
 */
#include "framework/ListCtrl.h"

#include "framework/qt/AfxWidgets.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// A flat tree without branches: rows in columns with a header.
class AfxListWidget : public AfxWidget<QTreeWidget> {
public:
    explicit AfxListWidget(QWidget* parent) : AfxWidget<QTreeWidget>(parent) {
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setUniformRowHeights(true);
        setAllColumnsShowFocus(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setColumnCount(0);
        header()->setSectionsMovable(false);
        header()->setStretchLastSection(true);
        QObject::connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { Notify(LVN_ITEMCHANGED); });
        QObject::connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { Notify(NM_DBLCLK); });
    }

    // The control's id travels in the low word and the notification code in the high word, with
    // the widget pointer as LPARAM. Nothing is sent without a parent or an attached CWnd, or once
    // the window is marked destroyed, since Qt signals can still arrive at such times.
    void Notify(UINT code) {
        if (parentWindow != nullptr && wnd != nullptr && !isDestroyed)
            AfxDispatch(parentWindow, WM_COMMAND, MAKELONG(WORD(id), WORD(code)), reinterpret_cast<LPARAM>(this),
                        nullptr);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Return chooses the row: the parent hears it, the dialog's own
        // handling of the key does not run a second time.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem() != nullptr &&
            e->modifiers() == Qt::NoModifier) {
            // An accepted key event does not propagate to the parent widget.
            e->accept();
            Notify(NM_RETURN);
            return;
        }
        AfxWidget<QTreeWidget>::keyPressEvent(e);
    }
};

// The kind is checked before the downcast, which has no check of its own. The result is null
// before creation and after destruction, so each caller tests it.
QTreeWidget* ListOf(const CListCtrl* list) {
    AfxWindow* w = list->m_hWnd;
    return w != nullptr && !w->isDestroyed && w->kind == AfxKind::listView ? static_cast<AfxListWidget*>(w) : nullptr;
}

}  // namespace

AfxWindow* AfxCreateListWidget(QWidget* parent) { return new AfxListWidget(parent); }

CListCtrl::CListCtrl() = default;
CListCtrl::~CListCtrl() = default;

BOOL CListCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("LIST", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, const char* lpszHeading, int nFormat) {
    QTreeWidget* list = ListOf(this);
    if (list == nullptr || nCol < 0) return -1;
    const int count = list->columnCount();
    // A position past the end appends: with 2 columns, asking for 5 inserts at 2, and 2 is
    // returned.
    nCol = std::min(nCol, count);
    // The headings are gathered before the column count grows, then written back as a whole with
    // the new one in its place.
    QStringList headings;
    for (int i = 0; i < count; ++i) headings << list->headerItem()->text(i);
    headings.insert(nCol, AfxQ(lpszHeading));
    list->setColumnCount(count + 1);
    list->setHeaderLabels(headings);
    const Qt::Alignment align = (nFormat == LVCFMT_RIGHT ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    list->headerItem()->setTextAlignment(nCol, align);
    // The alignment of a column's texts travels with its heading item.
    list->headerItem()->setData(nCol, Qt::UserRole, int(align));
    return nCol;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    QTreeWidget* list = ListOf(this);
    if (list == nullptr || nCol < 0 || nCol >= list->columnCount()) return FALSE;
    // Fits the column to its contents, then widens it if the heading needs more room. Any other
    // negative width becomes 0 in the branch below.
    if (cx == LVSCW_AUTOSIZE_USEHEADER) {
        list->resizeColumnToContents(nCol);
        const int headingWidth = list->header()->sectionSizeHint(nCol);
        if (list->columnWidth(nCol) < headingWidth) list->setColumnWidth(nCol, headingWidth);
    } else {
        list->setColumnWidth(nCol, std::max(0, cx));
    }
    return TRUE;
}

namespace {

// A screen reader on a cell of a row hears the whole row: the first column's
// text, then each other column's heading and text ("Brook, Least steps: 12").
void TellRowAsOne(QTreeWidget* list, QTreeWidgetItem* item) {
    QString row = item->text(0);
    // Empty cells are left out, so a row still being filled is not read with bare headings.
    for (int i = 1; i < list->columnCount(); ++i)
        if (!item->text(i).isEmpty()) row += ", " + list->headerItem()->text(i) + ": " + item->text(i);
    // Every cell carries the same full text, so whichever cell is focused reads the whole row. The
    // text is a snapshot and must be rebuilt after each change to a cell.
    for (int i = 0; i < list->columnCount(); ++i) item->setData(i, Qt::AccessibleTextRole, row);
}

}  // namespace

int CListCtrl::InsertItem(int nItem, const char* lpszText) {
    QTreeWidget* list = ListOf(this);
    if (list == nullptr || nItem < 0) return -1;
    // An index past the end appends the row; the return value is the index really used.
    nItem = std::min(nItem, list->topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    // Reads back the alignment that InsertColumn stored as an int under Qt::UserRole. This happens
    // once per row, so a column added later does not align the rows already there.
    for (int i = 0; i < list->columnCount(); ++i)
        item->setTextAlignment(i, Qt::Alignment(list->headerItem()->data(i, Qt::UserRole).toInt()));
    item->setText(0, AfxQ(lpszText));
    list->insertTopLevelItem(nItem, item);
    TellRowAsOne(list, item);
    return nItem;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const char* lpszText) {
    QTreeWidget* list = ListOf(this);
    if (list == nullptr || nSubItem < 0 || nSubItem >= list->columnCount()) return FALSE;
    // Qt returns null for a row index out of range, negative ones included, so the row needs no
    // range check.
    QTreeWidgetItem* item = list->topLevelItem(nItem);
    if (item == nullptr) return FALSE;
    item->setText(nSubItem, AfxQ(lpszText));
    TellRowAsOne(list, item);
    return TRUE;
}

// A missing list or row gives an empty string, the same as an empty cell.
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    QTreeWidget* list = ListOf(this);
    QTreeWidgetItem* item = list != nullptr ? list->topLevelItem(nItem) : nullptr;
    return item != nullptr ? AfxC(item->text(nSubItem)) : CString();
}

int CListCtrl::GetItemCount() const {
    QTreeWidget* list = ListOf(this);
    return list != nullptr ? list->topLevelItemCount() : 0;
}

BOOL CListCtrl::DeleteAllItems() {
    QTreeWidget* list = ListOf(this);
    if (list == nullptr) return FALSE;
    // Removes the rows only; the columns and their headings stay.
    list->clear();
    return TRUE;
}

// The search starts after nItem, so -1 starts at the top. With only row 3 selected, -1 returns 3
// and 3 returns -1, which ends a caller's loop. Without LVNI_SELECTED in the flags nothing is
// searched.
int CListCtrl::GetNextItem(int nItem, UINT nFlags) const {
    QTreeWidget* list = ListOf(this);
    if (list == nullptr || (nFlags & LVNI_SELECTED) == 0) return -1;
    for (int i = std::max(0, nItem + 1); i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected()) return i;
    return -1;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    QTreeWidget* list = ListOf(this);
    QTreeWidgetItem* item = list != nullptr ? list->topLevelItem(nItem) : nullptr;
    if (item == nullptr) return FALSE;
    // Only states named in nMask are touched. Selecting a row first clears the others with signals
    // blocked; the blocker ends with the inner block, so setSelected below still notifies the
    // parent.
    if ((nMask & LVIS_SELECTED) != 0) {
        if ((nState & LVIS_SELECTED) != 0) {
            const QSignalBlocker quiet(list);  // one notification for the whole change
            list->clearSelection();
        }
        item->setSelected((nState & LVIS_SELECTED) != 0);
    }
    // NoUpdate moves the current row without changing the selection, so focus and selection can be
    // set apart. A request to remove the focus has no effect.
    if ((nMask & LVIS_FOCUSED) != 0 && (nState & LVIS_FOCUSED) != 0)
        list->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    return TRUE;
}

// The second argument, about partly visible rows, is ignored.
BOOL CListCtrl::EnsureVisible(int nItem, BOOL) {
    QTreeWidget* list = ListOf(this);
    QTreeWidgetItem* item = list != nullptr ? list->topLevelItem(nItem) : nullptr;
    if (item == nullptr) return FALSE;
    list->scrollToItem(item);
    return TRUE;
}
