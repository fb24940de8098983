// The status bar beside the board at the window's first size: one line high,
// the indicator panes where they were whatever the message pane shows, the
// message cut at its end where it is too long, and the game's own messages
// and prompts whole beside the step and clock panes. Run in English and, by a
// CTest test for each catalogue, under that language's desktop.
#include "board/TolvexView.h"
#include "framework/FrameworkStrings.h"
#include "framework/qt/WidgetAccess.h"
#include "game/TolvexDoc.h"
#include "res/ResourceIds.h"
#include "frame/MainFrame.h"
#include "tests/support/GameSession.h"

#include <QAction>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <string>
#include <vector>

namespace {

class StatusBarTest : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override {
        Start();
        NewGame();
        AfxPumpMessages();
    }
    void TearDown() override {
        if (Bar().IsDistancePaneShown()) mainFrame->ExecuteCommand(ID_VIEW_DISTANCE);  // the next test starts without
        Stop();
    }

    CTolvexStatusBar& Bar() { return mainFrame->m_wndStatusBar; }
    QWidget* BarWidget() { return AfxWidgetOf(Bar().GetSafeHwnd()); }
    // The bar's labels are its panes, in order.
    QLabel* PaneLabel(int index) {
        const QList<QLabel*> labels = BarWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        return index < labels.size() ? labels[index] : nullptr;
    }
    // The prompt of every command in the menus.
    std::vector<UINT> MenuCommands() {
        std::vector<UINT> ids;
        for (QAction* title : AfxMenuBarOf(mainFrame->GetSafeHwnd())->actions())
            for (QAction* item : title->menu()->actions())
                if (!item->isSeparator() && item->data().toUInt() != 0) ids.push_back(item->data().toUInt());
        return ids;
    }
    static QString Prompt(UINT id) {
        const QString text = QString::fromUtf8(AfxLoadFrameworkString(id).GetString());
        return text.left(text.indexOf('\n'));
    }
    // What the bar and the board look like: the bar's height, each indicator's
    // place, the view's size, the board's cells and the pieces' places.
    struct Layout {
        int barHeight = 0;
        std::vector<QRect> indicators;
        CRect view;
        CBoardGeometry cells;
        std::vector<CRect> pieces;
        bool operator==(const Layout&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& os, const Layout& l) {
        os << "bar " << l.barHeight << ", panes";
        for (const QRect& r : l.indicators) os << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        os << ", view " << l.view.Width() << "x" << l.view.Height() << ", cells " << l.cells.m_nCellWidth << "x"
           << l.cells.m_nCellHeight;
        return os;
    }
    Layout Now() {
        Layout now;
        now.barHeight = BarWidget()->height();
        for (int i = 1; i < Bar().GetCount(); ++i) {
            QLabel* label = PaneLabel(i);
            now.indicators.push_back(label->isVisible() ? label->geometry() : QRect());
        }
        boardView->GetClientRect(&now.view);
        now.cells = boardView->GetGeometry();
        for (int id = PIECE_ID_FIRST; id <= PIECE_ID_LAST; ++id) {
            CRect rc;
            boardView->GetDlgItem(id)->GetWindowRect(&rc);
            now.pieces.push_back(rc);
        }
        return now;
    }
    // The message pane shows the message on one line: whole, or cut with
    // the whole text in its tool tip; its accessible name is the whole text.
    void ExpectMessage(const QString& message) {
        SCOPED_TRACE(message.toStdString());
        EXPECT_EQ(QString::fromUtf8(Bar().GetPaneText(0).GetString()), message);
        QLabel* pane = PaneLabel(0);
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(pane->isVisible());
        EXPECT_EQ(pane->accessibleName().toStdString(), message.toStdString());
        const bool fits = !message.contains('\n') &&
                          pane->fontMetrics().horizontalAdvance(message) <= pane->contentsRect().width();
        EXPECT_EQ(pane->toolTip().toStdString(), fits ? std::string() : message.toStdString());
        // Beside the indicators (on either side, as the language writes), none
        // of which it covers.
        for (int i = 1; i < Bar().GetCount(); ++i)
            if (PaneLabel(i)->isVisible()) {
                EXPECT_FALSE(pane->geometry().intersects(PaneLabel(i)->geometry()));
            }
    }
    bool Cut(const QString& message) {
        QLabel* pane = PaneLabel(0);
        return pane->fontMetrics().horizontalAdvance(message) > pane->contentsRect().width();
    }
};

TEST_F(StatusBarTest, NoMessageMovesAPaneOrTheBoard) {
    const QString whole = Prompt(ID_PLAY_SOLVE);
    QString longer;
    for (int i = 0; i < 40; ++i) longer += whole + ' ';
    for (bool distance : {false, true}) {
        SCOPED_TRACE(distance ? "with the distance pane" : "without the distance pane");
        if ((Bar().IsDistancePaneShown() != FALSE) != distance) {
            ASSERT_TRUE(mainFrame->ExecuteCommand(ID_VIEW_DISTANCE));
        }
        AfxPumpMessages();
        const Layout before = Now();
        ASSERT_EQ(before.indicators.size(), 3u);
        EXPECT_EQ(before.indicators[2].isNull(), !distance);

        std::vector<QString> messages;
        for (UINT id : MenuCommands()) messages.push_back(Prompt(id));
        messages.push_back(QString::fromUtf8(AfxLoadFrameworkString(IDS_NO_WAY_OUT_MESSAGE).GetString()));
        messages.push_back(longer);
        messages.push_back(whole + "\n" + whole);
        for (const QString& message : messages) {
            mainFrame->SetMessageText(message.toUtf8().constData());
            AfxPumpMessages();
            ExpectMessage(message);
            EXPECT_EQ(Now(), before) << message.toStdString();
        }
        // A step count wider than its pane widens that pane alone (in a
        // language whose count fits, it stays), and it takes its width again
        // with a short count.
        Bar().SetSteps(-2147483647);
        AfxPumpMessages();
        const Layout wide = Now();
        QLabel* steps = PaneLabel(1);
        const int needed = steps->fontMetrics().horizontalAdvance(steps->text()) + 2 * steps->frameWidth() + 4;
        EXPECT_EQ(wide.indicators[0].width(), std::max(before.indicators[0].width(), needed));
        EXPECT_EQ(wide.barHeight, before.barHeight);
        EXPECT_EQ(wide.indicators[1].size(), before.indicators[1].size());
        Bar().SetSteps(0);
        mainFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        AfxPumpMessages();
        EXPECT_EQ(Now(), before);
        ExpectMessage(Prompt(AFX_IDS_IDLEMESSAGE));
    }
}

// The game's own texts: its commands' prompts and the hint's answer, read
// whole beside the step and clock panes at the window's first size.
TEST_F(StatusBarTest, TheGamesOwnMessagesFitBesideTheStepAndClockPanes) {
    ASSERT_FALSE(Bar().IsDistancePaneShown());
    const std::vector<QString> messages = {
        Prompt(ID_PLAY_HINT), Prompt(ID_PLAY_SOLVE), Prompt(ID_VIEW_DISTANCE), Prompt(ID_FILE_PUZZLES),
        Prompt(ID_EDIT_COPY), Prompt(ID_EDIT_PASTE), Prompt(ID_FILE_RANDOMPUZZLE), Prompt(ID_FILE_CONTINUE),
        QString::fromUtf8(AfxLoadFrameworkString(IDS_NO_WAY_OUT_MESSAGE).GetString())};
    for (const QString& message : messages) {
        mainFrame->SetMessageText(message.toUtf8().constData());
        AfxPumpMessages();
        EXPECT_FALSE(Cut(message)) << message.toStdString() << ": "
                                   << PaneLabel(0)->fontMetrics().horizontalAdvance(message) << " px in "
                                   << PaneLabel(0)->contentsRect().width();
        ExpectMessage(message);
    }
}

}  // namespace
