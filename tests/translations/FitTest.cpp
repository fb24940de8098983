// Texts that fit: every dialog, the menus, the toolbar's tips and the status
// bar's panes laid out in the player's language, each text measured with its
// control's font against the room the control gives it. Run in English here and,
// by CTest tests of their own, under each catalogue's desktop, with a
// pseudo-language whose texts are 40 % longer (TOLVEX_FIT_CATALOGUE names its
// catalogue), each at the desktop's default font and at 16 points
// (TOLVEX_FIT_POINT_SIZE). A failure names the place, the text and both widths.
#include "framework/Dialog.h"
#include "framework/DialogUnits.h"
#include "framework/ResourceTables.h"
#include "framework/Translation.h"
#include "framework/qt/AfxWindow.h"
#include "framework/qt/WidgetAccess.h"
#include "game/PuzzleRecord.h"
#include "model/Puzzles.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "res/WindowIds.h"
#include "tests/support/GameSession.h"
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using tolvex::test::ModalAnswerer;

// A text as a control shows it: the accelerator's & gone ("&&" is one &).
QString Shown(QString text) {
    text.replace("&&", QString(QChar(0xE000)));
    text.remove('&');
    text.replace(QChar(0xE000), "&");
    return text;
}

QString Loaded(UINT id, int count = -1) {
    CString text;
    if (count < 0) text.LoadString(id);
    else text.LoadString(id, count);
    return QString::fromUtf8(text.GetString());
}

class TextsFit : public ::testing::Test, protected tolvex::test::CGameSession {
protected:
    void SetUp() override {
        if (const char* points = std::getenv("TOLVEX_FIT_POINT_SIZE")) {
            QFont font = QApplication::font();
            font.setPointSize(std::atoi(points));
            QApplication::setFont(font);
        }
        TolvexRegisterResources();
        // The pseudo-language stands in for the desktop's language.
        if (const char* catalogue = std::getenv("TOLVEX_FIT_CATALOGUE")) AfxRegisterCatalogue(catalogue);
        ASSERT_TRUE(AfxWinInit(&app, ""));
        mainFrame = static_cast<CMainFrame*>(AfxGetMainWnd());
        ASSERT_NE(mainFrame, nullptr);
        NewGame();
        AfxPumpMessages();
    }
    void TearDown() override {
        Stop();
        if (std::getenv("TOLVEX_FIT_POINT_SIZE") != nullptr) QApplication::setFont(QFont());
    }

    // A text too wide for its room, noted with where it is.
    void Check(const std::string& where, const QString& text, int width, int room) {
        ++checked;
        if (width > room)
            clipped.push_back(where + ": \"" + text.toStdString() + "\" " + std::to_string(width) + " px in " +
                              std::to_string(room));
    }
    void CheckLabel(const std::string& where, QLabel* label, const QString& text) {
        const QFontMetrics metrics(label->font());
        for (const QString& line : text.split('\n'))
            Check(where, line, metrics.horizontalAdvance(line), label->contentsRect().width() - 2 * label->margin());
    }
    void CheckButton(const std::string& where, QAbstractButton* button) {
        QStyleOptionButton option;
        option.initFrom(button);
        QStyle* style = button->style();
        const QString text = Shown(button->text());
        // Inside the button's bevel, with a pixel of air on each side.
        int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button) + 2;
        if (auto* push = qobject_cast<QPushButton*>(button); push != nullptr && push->isDefault())
            frame += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, button);
        int icon = 0;
        if (!button->icon().isNull()) icon = button->iconSize().width() + 4;
        Check(where, text, QFontMetrics(button->font()).horizontalAdvance(text) + frame + icon, button->width());
    }
    // A list's column titles and the texts in its columns, each against its
    // column's width less the style's margins.
    void CheckList(const std::string& where, QTreeWidget* list,
                   const std::map<int, std::vector<QString>>& moreTexts = {}) {
        QHeaderView* header = list->header();
        const int margin = 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int cellMargin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const QFontMetrics headerMetrics(header->font());
        const QFontMetrics metrics(list->font());
        for (int column = 0; column < list->columnCount(); ++column) {
            const QString title = list->headerItem()->text(column);
            const int room = header->sectionSize(column);
            const std::string at = where + ", column " + std::to_string(column + 1);
            Check(at + " title", title, headerMetrics.horizontalAdvance(title) + margin, room);
            std::vector<QString> texts;
            for (int row = 0; row < list->topLevelItemCount(); ++row) texts.push_back(list->topLevelItem(row)->text(column));
            if (auto more = moreTexts.find(column); more != moreTexts.end())
                texts.insert(texts.end(), more->second.begin(), more->second.end());
            for (const QString& text : texts) Check(at, text, metrics.horizontalAdvance(text) + cellMargin, room);
        }
    }

    // Every control of a dialog, with the texts a control takes in turn
    // (id -> texts) set into it one after the other.
    void CheckDialog(UINT command, const std::string& name, const std::map<UINT, std::vector<QString>>& texts = {},
                     const std::map<int, std::vector<QString>>& listTexts = {}) {
        ModalAnswerer answers;
        answers.Expect([&](QWidget* box) {
            CWnd* dialog = AfxHandleOf(box)->wnd;
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                if (button->isVisible() && !Shown(button->text()).isEmpty())
                    CheckButton(name + ", button \"" + Shown(button->text()).toStdString() + "\"", button);
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->isVisible() && label->pixmap().isNull() && qobject_cast<QTreeWidget*>(label->parentWidget()) == nullptr)
                    CheckLabel(name + ", text", label, label->text());
            for (QTreeWidget* list : box->findChildren<QTreeWidget*>()) CheckList(name + ", list", list, listTexts);
            for (const auto& [id, candidates] : texts) {
                CWnd* item = dialog->GetDlgItem(id);
                ASSERT_NE(item, nullptr) << name << ": control " << id;
                auto* label = qobject_cast<QLabel*>(AfxWidgetOf(item->GetSafeHwnd()));
                ASSERT_NE(label, nullptr) << name << ": control " << id;
                for (const QString& text : candidates) {
                    item->SetWindowText(text.toUtf8().constData());
                    CheckLabel(name + ", text", label, label->text());
                }
            }
            static_cast<CDialog*>(dialog)->EndDialog(IDCANCEL);
        });
        ASSERT_TRUE(mainFrame->ExecuteCommand(command)) << name;
        AfxPumpMessages();
        EXPECT_TRUE(answers.AllAnswered()) << name << " did not open";
    }

    static QString Formatted(UINT id, int count) {
        CString format, text;
        format.LoadString(id, count);
        text.Format(format.GetString(), count);
        return QString::fromUtf8(text.GetString());
    }

    std::string Report() const {
        std::string report;
        for (const std::string& line : clipped) report += "\n  " + line;
        return report;
    }

    std::vector<std::string> clipped;
    int checked = 0;
};

TEST_F(TextsFit, EveryDialog) {
    const QString code = QString::fromUtf8(AfxLeftToRight("SSVS/V.vV/vHHv/VBBS/vBB.").c_str());
    std::vector<QString> toPlace;
    for (int n = 1; n <= 10; ++n) toPlace.push_back(Formatted(IDS_EDITOR_TO_PLACE, n));
    auto toWin = [](int n) {
        CString text;
        text.Format(Loaded(IDS_TO_WIN).toUtf8().constData(), n);
        return QString::fromUtf8(text.GetString());
    };
    toPlace.push_back(toWin(127));
    toPlace.push_back(Loaded(IDS_NO_WAY_OUT));
    CString codeText, summary, summaryNoWay, afterStep;
    codeText.Format(Loaded(IDS_EDITOR_CODE).toUtf8().constData(), code.toUtf8().constData());
    summary.Format(Loaded(IDS_REVIEW_SUMMARY).toUtf8().constData(), 999, 127, 999);
    summaryNoWay.Format(Loaded(IDS_REVIEW_SUMMARY_NO_WAY).toUtf8().constData(), 999);
    afterStep.Format(Loaded(IDS_REVIEW_AFTER_STEP).toUtf8().constData(), 999);
    // The longest bests the list shows: every puzzle won in 127 steps (the
    // hardest one's perfect) in well over an hour.
    for (const CPuzzle& puzzle : PuzzleCollection()) ASSERT_TRUE(RecordWin(puzzle, CBestScore{127, 1, 23, 45}));
    auto q = [](const CString& s) { return QString::fromUtf8(s.GetString()); };

    CheckDialog(ID_APP_ABOUT, "About");
    CheckDialog(ID_FILE_PUZZLES, "Puzzles");
    CheckDialog(ID_FILE_RANDOMPUZZLE, "Random Puzzle");
    CheckDialog(ID_PLAY_EDITPOSITION, "Edit Position",
                {{IDC_EDITOR_DISTANCE, toPlace}, {IDC_EDITOR_CODE, {q(codeText)}}});
    // A step for the review to chart.
    ASSERT_TRUE(gameDoc->MovePiece(IDC_HR, DIR_LEFT));
    AfxPumpMessages();
    CheckDialog(ID_PLAY_REVIEW, "Review Game",
                {{IDC_REVIEW_SUMMARY, {q(summary), q(summaryNoWay)}},
                 {IDC_REVIEW_STEP, {Loaded(IDS_REVIEW_START), q(afterStep)}},
                 {IDC_REVIEW_DISTANCE, {Loaded(IDS_REVIEW_WON), Loaded(IDS_NO_WAY_OUT), toWin(127)}}});
    EXPECT_GE(checked, 150) << "the dialogs' controls were not all found";
    EXPECT_TRUE(clipped.empty()) << "texts wider than their controls:" << Report();
}

// The menu bar holds every title on one row at the window's first width; a
// menu and a toolbar tip are no wider than the screen.
TEST_F(TextsFit, MenusAndToolbarTips) {
    QMenuBar* bar = AfxMenuBarOf(mainFrame->GetSafeHwnd());
    ASSERT_NE(bar, nullptr);
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    int titles = 0;
    for (QAction* title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        if (place.isEmpty() || !bar->rect().contains(place))
            Check("menu bar", Shown(title->text()), bar->rect().right() + 1 + place.width(), bar->width());
        ++titles;
        QMenu* menu = title->menu();
        ASSERT_NE(menu, nullptr);
        Check("menu " + Shown(title->text()).toStdString(), Shown(title->text()), menu->sizeHint().width(), screen);
    }
    EXPECT_EQ(titles, 4);
    int tips = 0;
    for (QToolBar* toolBar : AfxWidgetOf(mainFrame->GetSafeHwnd())->findChildren<QToolBar*>())
        for (QAction* action : toolBar->actions()) {
            if (action->isSeparator() || action->toolTip().isEmpty()) continue;
            ++tips;
            const QFontMetrics metrics(QToolTip::font());
            Check("toolbar tip", action->toolTip(), metrics.horizontalAdvance(action->toolTip()), screen / 2);
        }
    EXPECT_GE(tips, 8);
    EXPECT_TRUE(clipped.empty()) << "texts wider than their room:" << Report();
}

// The step pane holds "Steps: 99999", the clock's pane the longest time it
// shows and the distance pane the longest distance, each without growing.
TEST_F(TextsFit, StatusPanesHoldTheirLongestFigures) {
    CTolvexStatusBar& bar = mainFrame->m_wndStatusBar;
    bar.ShowDistancePane(TRUE);
    AfxPumpMessages();
    const QList<QLabel*> labels = AfxWidgetOf(bar.GetSafeHwnd())->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    auto pane = [&](UINT id) { return labels.value(bar.CommandToIndex(id)); };
    QLabel* steps = pane(ID_INDICATOR_STEPS);
    QLabel* clock = pane(ID_INDICATOR_TIME);
    QLabel* distance = pane(ID_INDICATOR_DISTANCE);
    ASSERT_TRUE(steps != nullptr && clock != nullptr && distance != nullptr);
    const int stepsWidth = steps->width(), clockWidth = clock->width(), distanceWidth = distance->width();
    bar.SetSteps(99999);
    bar.SetTime(99, 59, 59);
    bar.SetDistance(127);
    AfxPumpMessages();
    EXPECT_TRUE(steps->text().contains("99999")) << steps->text().toStdString();
    EXPECT_EQ(clock->text().toStdString(), "99:59:59");
    CheckLabel("steps pane", steps, steps->text());
    CheckLabel("clock pane", clock, clock->text());
    CheckLabel("distance pane", distance, distance->text());
    Check("steps pane grew", steps->text(), steps->width(), stepsWidth);
    Check("clock pane grew", clock->text(), clock->width(), clockWidth);
    Check("distance pane grew", distance->text(), distance->width(), distanceWidth);
    bar.ShowDistancePane(FALSE);
    AfxPumpMessages();
    EXPECT_TRUE(clipped.empty()) << "figures wider than their panes:" << Report();
}

// Under a language written right to left the dialogs' controls stand
// mirrored in their template and the window runs from the right; the board
// does not: its pieces stand where they stand under English. Run under
// Arabic, Hebrew and English (where nothing is mirrored).
TEST_F(TextsFit, MirroredUnderRightToLeftButNotTheBoard) {
    const bool rightToLeft = AfxIsRightToLeft();
    EXPECT_EQ(QGuiApplication::layoutDirection() == Qt::RightToLeft, rightToLeft);
    EXPECT_EQ(AfxLeftToRight("ab") != "ab", rightToLeft);
    // The board: VR0 in the first column, VR1 in the fourth, as in the template.
    EXPECT_TRUE(AfxWidgetOf(boardView->GetSafeHwnd())->isLeftToRight());
    CRect first, fourth;
    boardView->GetDlgItem(IDC_VR0)->GetWindowRect(&first);
    boardView->GetDlgItem(IDC_VR1)->GetWindowRect(&fourth);
    EXPECT_LT(first.left, fourth.left);
    // The About box: OK at x = 191 of 235 units, the text at 40 (mirrored:
    // OK at 12, the text from 50, the icon at the right).
    int okLeft = -1, textLeft = -1, textRight = -1, width = 0;
    ModalAnswerer answers;
    answers.Expect([&](QWidget* box) {
        CWnd* dialog = AfxHandleOf(box)->wnd;
        CRect ok, text, client;
        dialog->GetDlgItem(IDOK)->GetWindowRect(&ok);
        dialog->GetDlgItem(IDC_PRODUCT_VERSION)->GetWindowRect(&text);
        dialog->ScreenToClient(&ok);
        dialog->ScreenToClient(&text);
        dialog->GetClientRect(&client);
        okLeft = ok.left;
        textLeft = text.left;
        textRight = text.right;
        width = client.Width();
        static_cast<CDialog*>(dialog)->EndDialog(IDOK);
    });
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_APP_ABOUT));
    ASSERT_TRUE(answers.AllAnswered());
    const AfxBaseUnits units = AfxDialogBaseUnits();
    if (rightToLeft) {
        EXPECT_EQ(okLeft, AfxDluToPixelX(235 - 191 - 32, units));
        EXPECT_EQ(textRight, AfxDluToPixelX(235 - 40, units));
        EXPECT_LT(okLeft, textLeft);
    } else {
        EXPECT_EQ(okLeft, AfxDluToPixelX(191, units));
        EXPECT_EQ(textLeft, AfxDluToPixelX(40, units));
    }
    EXPECT_EQ(width, AfxDluToPixelX(235, units));
}

}  // namespace
