// The report list: rows in columns, one selected row, and what it tells its
// parent when the selection moves, on a double click and on Return.
#include "framework/ListCtrl.h"
#include "tests/framework/gui/FrameworkFixture.h"

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

namespace {

// The list is created with this id and the parent's map entries name it, so both must use the same
// value for the parent to hear anything.
inline constexpr UINT IDC_TEST_LIST = 2101;

class CListParentWnd : public CWnd {
public:
    // Notifications in order of arrival. Tests compare the whole sequence, so one that wants only
    // later entries clears it first.
    std::vector<std::string> heard;
    void OnChanged() { heard.push_back("changed"); }
    void OnDoubleClick() { heard.push_back("double click"); }
    void OnReturn() { heard.push_back("return"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListParentWnd, CWnd)
    afx::OnNotify<LVN_ITEMCHANGED, IDC_TEST_LIST, &CListParentWnd::OnChanged>(),
    afx::OnNotify<NM_DBLCLK, IDC_TEST_LIST, &CListParentWnd::OnDoubleClick>(),
    afx::OnNotify<NM_RETURN, IDC_TEST_LIST, &CListParentWnd::OnReturn>(),
END_MESSAGE_MAP()

class ListCtrlTest : public FrameworkTest {
protected:
    // The base set-up comes first because View() needs the running application. The list is a
    // child of parent, which is where its notifications go.
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_TRUE(parent.Create(nullptr, "parent", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &View(), 2100));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 295, 195), &parent, IDC_TEST_LIST));
        list.InsertColumn(0, "Name");
        list.InsertColumn(1, "Steps", LVCFMT_RIGHT);
        // Inserting at the current count appends, and the returned row gives the number: row 0
        // gets "10", row 2 gets "30".
        for (const char* name : {"first", "second", "third"}) {
            const int row = list.InsertItem(list.GetItemCount(), name);
            list.SetItemText(row, 1, std::to_string(10 * (row + 1)).c_str());
        }
    }
    // The parent window goes while the view it sits in still exists; the base then ends the
    // application.
    void TearDown() override {
        parent.DestroyWindow();
        FrameworkTest::TearDown();
    }
    // The cast is unchecked: it relies on the list control's widget being a QTreeWidget.
    QTreeWidget* Widget() const { return static_cast<QTreeWidget*>(WidgetOf(list)); }

    CListParentWnd parent;
    CListCtrl list;
};

TEST_F(ListCtrlTest, RowsAndColumnsHoldTheirTexts) {
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 0), "second");
    EXPECT_EQ(list.GetItemText(2, 1), "30");
    EXPECT_EQ(Widget()->headerItem()->text(1), "Steps");
    // Masked, since the alignment may carry vertical flags as well.
    EXPECT_EQ(Widget()->topLevelItem(0)->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);
    // A row put before another moves the others down.
    EXPECT_EQ(list.InsertItem(0, "zeroth"), 0);
    EXPECT_EQ(list.GetItemText(1, 0), "first");
    EXPECT_EQ(list.GetItemCount(), 4);
    // Out of range: refused, nothing changes.
    EXPECT_FALSE(list.SetItemText(9, 0, "nine"));
    EXPECT_FALSE(list.SetItemText(0, 5, "five"));
    EXPECT_EQ(list.GetItemText(9, 0), "");
    // A negative row is refused with -1; it does not mean append.
    EXPECT_EQ(list.InsertItem(-1, "bad"), -1);
    EXPECT_TRUE(list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER));
    EXPECT_GE(Widget()->columnWidth(0), Widget()->header()->sectionSizeHint(0));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ListCtrlTest, OneRowIsSelectedAndTheParentHearsEachChange) {
    // The search starts after the given row, so -1 covers the list from row 0. A result of -1
    // means no selected row.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    ASSERT_TRUE(list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), -1);
    ASSERT_TRUE(list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2) << "one row at a time";
    // Moving from row 1 to row 2 deselects one and selects the other, yet counts as one change.
    EXPECT_EQ(parent.heard, (std::vector<std::string>{"changed", "changed"}));

    // The keys move the selection as they move the current row.
    parent.heard.clear();
    // This adds the first "changed" and makes row 0 current, so Down goes to row 1 and End to row
    // 2, adding one each.
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    QTest::keyClick(Widget(), Qt::Key_Down);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    QTest::keyClick(Widget(), Qt::Key_End);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    QTest::keyClick(Widget(), Qt::Key_Return);
    EXPECT_EQ(parent.heard, (std::vector<std::string>{"changed", "changed", "changed", "return"}));
}

TEST_F(ListCtrlTest, ADoubleClickOnARowSelectsItAndTellsTheParent) {
    QWidget* viewport = Widget()->viewport();
    // The rectangle is in viewport coordinates, so the clicks go to the viewport, not to the tree
    // widget.
    const QPoint at = Widget()->visualItemRect(Widget()->topLevelItem(2)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    // Stops here when nothing was heard, as front() and back() need an entry. Only the ends are
    // checked, leaving the number of entries between them open.
    ASSERT_FALSE(parent.heard.empty());
    EXPECT_EQ(parent.heard.front(), "changed");
    EXPECT_EQ(parent.heard.back(), "double click");
}

}  // namespace
