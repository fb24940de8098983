// The enabled and checked state of commands: update handlers run when a menu
// opens, at idle for toolbar buttons and panes, and right before a command is
// carried out from a menu, a toolbar button or a key.
#include "framework/qt/WidgetAccess.h"
#include "tests/framework/gui/FrameworkFixture.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>

namespace {

// Drives the test frame's commands as a user would and checks what is shown against what is
// carried out. The helpers send a key or a toolbar click and then pump messages, so idle updates
// have run when they return; menu items are updated by opening their menu first. Commands that run
// leave "who:id" entries in the fixture's log, which the tests count or compare whole. Later tests
// cover panes, prompts, docking and the two view toggles.
class CommandStateTest : public FrameworkTest {
protected:
    // Sends Ctrl+key to the frame's widget, which is made the active window first.
    void PressKey(Qt::Key key) {
        QWidget* w = WidgetOf(Frame());
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, key, Qt::ControlModifier);
        AfxPumpMessages();
    }
    void ClickToolBarButton(UINT id) {
        auto* bar = static_cast<QToolBar*>(WidgetOf(Frame().toolBar));
        QWidget* button = bar->widgetForAction(ToolBarAction(id));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        AfxPumpMessages();
    }
    // Counts the log entries that equal who exactly, and gives the number as text.
    std::string CountOf(const std::string& who) const {
        return std::to_string(std::count(Log().begin(), Log().end(), who));
    }
};

TEST_F(CommandStateTest, ADisabledCommandIsCarriedOutFromNowhereAndShowsDisabled) {
    const std::string gated = "frame:" + std::to_string(ID_T_GATED);
    Frame().gateOpen = FALSE;
    AfxPumpMessages();  // idle: the toolbar button follows its handler
    EXPECT_FALSE(ToolBarAction(ID_T_GATED)->isEnabled());
    OpenMenuOf(ID_T_GATED);
    EXPECT_FALSE(MenuAction(ID_T_GATED)->isEnabled());

    PressKey(Qt::Key_G);
    ClickToolBarButton(ID_T_GATED);
    MenuAction(ID_T_GATED)->trigger();
    // The direct call is refused as well, so the check does not depend on the disabled look of a
    // button or menu item.
    EXPECT_FALSE(Frame().ExecuteCommand(ID_T_GATED));
    EXPECT_EQ(CountOf(gated), "0");

    // Opened again, the key, the button and the menu item carry it out.
    Frame().gateOpen = TRUE;
    AfxPumpMessages();
    EXPECT_TRUE(ToolBarAction(ID_T_GATED)->isEnabled());
    PressKey(Qt::Key_G);
    ClickToolBarButton(ID_T_GATED);
    OpenMenuOf(ID_T_GATED);
    MenuAction(ID_T_GATED)->trigger();
    // One entry each from the key, the button and the menu item.
    EXPECT_EQ(CountOf(gated), "3");
}

TEST_F(CommandStateTest, TheHandlerIsAskedOnceMoreRightBeforeTheCommandRuns) {
    const std::string gated = "frame:" + std::to_string(ID_T_GATED);
    AfxPumpMessages();
    ASSERT_TRUE(ToolBarAction(ID_T_GATED)->isEnabled());
    OpenMenuOf(ID_T_GATED);
    ASSERT_TRUE(MenuAction(ID_T_GATED)->isEnabled());
    // Closed after the button and the item were last updated.
    Frame().gateOpen = FALSE;
    // Nothing has pumped since the gate closed, so the button still looks enabled at this click.
    // The helper pumps only after it, and the menu has not been opened again either.
    ClickToolBarButton(ID_T_GATED);
    MenuAction(ID_T_GATED)->trigger();
    PressKey(Qt::Key_G);
    EXPECT_EQ(CountOf(gated), "0");
}

TEST_F(CommandStateTest, ACommandWithNoHandlerShowsDisabledAndAHandledOneEnabled) {
    AfxPumpMessages();
    OpenMenuOf(ID_T_NONE);
    EXPECT_FALSE(ToolBarAction(ID_T_NONE)->isEnabled());
    EXPECT_FALSE(MenuAction(ID_T_NONE)->isEnabled());
    EXPECT_TRUE(ToolBarAction(ID_T_FRAME)->isEnabled());
    EXPECT_TRUE(MenuAction(ID_T_FRAME)->isEnabled());
    PressKey(Qt::Key_N);
    PressKey(Qt::Key_F);
    // The whole log is compared, so Ctrl+N must leave no entry at all.
    EXPECT_EQ(Log(), std::vector<std::string>{"frame:" + std::to_string(ID_T_FRAME)});
}

TEST_F(CommandStateTest, PanesShowTheirTextOnlyWithAnUpdateHandler) {
    AfxPumpMessages();
    CStatusBar& bar = Frame().statusBar;
    EXPECT_STREQ(bar.GetPaneText(0), "Ready");
    EXPECT_STREQ(bar.GetPaneText(bar.CommandToIndex(ID_T_PANE_ON)), "On pane");
    EXPECT_STREQ(bar.GetPaneText(bar.CommandToIndex(ID_T_PANE_OFF)), "");
    UINT id, style;
    int cx;
    bar.GetPaneInfo(bar.CommandToIndex(ID_T_PANE_OFF), id, style, cx);
    // The style holds several flags, so only the disabled bit is tested.
    EXPECT_NE(style & SBPS_DISABLED, 0u);
    // This id belongs to a command without a pane, for which the index is -1.
    EXPECT_EQ(bar.CommandToIndex(ID_T_VIEW), -1);
}

TEST_F(CommandStateTest, ToolTipsAndPromptsComeFromTheCommandsString) {
    AfxPumpMessages();
    EXPECT_EQ(ToolBarAction(ID_T_FRAME)->toolTip(), "Frame");
    auto* bar = static_cast<QToolBar*>(WidgetOf(Frame().toolBar));
    QWidget* button = bar->widgetForAction(ToolBarAction(ID_T_GATED));
    // The enter event is sent straight to the button, so the test does not depend on where the
    // mouse pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_STREQ(Frame().statusBar.GetPaneText(0), "Run the gated command");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    // Leaving the button puts the idle text back.
    EXPECT_STREQ(Frame().statusBar.GetPaneText(0), "Ready");
}

TEST_F(CommandStateTest, KeysShowInMenuTextsOnlyAndTheToolbarDocksAnywhereFromTheTop) {
    // The item sends its own id; the key is the accelerator table's.
    QAction* item = MenuAction(ID_T_FRAME);
    EXPECT_EQ(item->text(), "&Frame\tCtrl+F");
    // The part after the tab is only text. With no shortcut on the action, Qt does not react to
    // Ctrl+F by itself and one key press cannot run the command twice.
    EXPECT_TRUE(item->shortcut().isEmpty());

    auto* main = static_cast<QMainWindow*>(WidgetOf(Frame()));
    auto* bar = static_cast<QToolBar*>(WidgetOf(Frame().toolBar));
    EXPECT_EQ(main->toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_TRUE(bar->isMovable());
    EXPECT_TRUE(bar->isFloatable());
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    // Moves the bar away from its default, so that the check after the restart shows the position
    // is not kept.
    main->addToolBar(Qt::LeftToolBarArea, bar);
    EXPECT_EQ(main->toolBarArea(bar), Qt::LeftToolBarArea);
    Restart();
    // Looked up again instead of using main and bar, which were taken before the restart.
    EXPECT_EQ(static_cast<QMainWindow*>(WidgetOf(Frame()))->toolBarArea(static_cast<QToolBar*>(WidgetOf(Frame().toolBar))),
              Qt::TopToolBarArea);
}

// One id serves as both the menu command and the key for GetControlBar.
struct CToggleCase {
    const char* name;
    UINT id;
};

class ViewToggleTest : public FrameworkTest, public ::testing::WithParamInterface<CToggleCase> {};

TEST_P(ViewToggleTest, HidesAndShowsTheBarWithTheCheckMarkFollowing) {
    CControlBar* bar = Frame().GetControlBar(GetParam().id);
    ASSERT_NE(bar, nullptr);
    QAction* item = MenuAction(GetParam().id);
    ASSERT_NE(item, nullptr);
    OpenMenuOf(GetParam().id);
    EXPECT_TRUE(item->isChecked());

    item->trigger();
    // isHidden tells whether the bar itself was hidden; isVisible would also be false when just
    // the frame is not shown.
    EXPECT_TRUE(WidgetOf(*bar)->isHidden());
    // The check mark is brought up to date by opening the menu, so each state is read after
    // another opening.
    OpenMenuOf(GetParam().id);
    EXPECT_FALSE(item->isChecked());

    item->trigger();
    EXPECT_FALSE(WidgetOf(*bar)->isHidden());
    OpenMenuOf(GetParam().id);
    EXPECT_TRUE(item->isChecked());
}

// The name becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Bars, ViewToggleTest,
                         ::testing::Values(CToggleCase{"toolbar", ID_VIEW_TOOLBAR},
                                           CToggleCase{"status_bar", ID_VIEW_STATUS_BAR}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
