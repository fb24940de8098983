// The game's File commands with the real file dialogs: Save Game, Ctrl+S,
// and the clock across the Open and Save dialogs.
#include "frame/MainFrame.h"
#include "framework/CmdUI.h"
#include "framework/DocTemplate.h"
#include "framework/qt/WidgetAccess.h"
#include "res/ResourceIds.h"
#include "tests/game/GameFixture.h"

#include <QMessageBox>

#include <cstdio>

namespace {

using tolvex::test::BoxText;


int StepsIn(const CGameImage& image) {
    return int(image.at(206) | image.at(207) << 8 | image.at(208) << 16 | image.at(209) << 24);
}
int SecondsIn(const CGameImage& image) { return int(image.at(204) | image.at(205) << 8); }
// The clock in a game file as "hh:mm:ss".
std::string TimeIn(const CGameImage& image) {
    char sz[32];
    std::snprintf(sz, sizeof sz, "%02d:%02d:%02d", image.at(200) | image.at(201) << 8, image.at(202) | image.at(203) << 8,
                  SecondsIn(image));
    return sz;
}

bool SaveGameEnabled(CTolvexDoc& doc) {
    CCmdUI ui;
    ui.m_nID = ID_FILE_SAVEGAME;
    return ui.DoUpdate(&doc, TRUE) != FALSE;
}

TEST_F(GameTest, SaveGameWritesTheGameClearsTheHistoryAndStopsTheClock) {
    Doc().OnFileNewGame();
    Doc().StartTimer();
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    ASSERT_TRUE(Doc().MovePiece(1002, DIR_LEFT));
    TickClock(3000);
    const CString strTitle = Doc().GetTitle();
    const CString strPath = Doc().GetPathName();

    m_pAnswers->Expect([this](QWidget* dlg) { ChooseFile(dlg, m_dir / "saved.tvx"); });
    Doc().OnFileSaveGame();
    ASSERT_TRUE(m_pAnswers->AllAnswered());

    const CGameImage saved = ReadBytes(m_dir / "saved.tvx");
    ASSERT_EQ(saved.size(), 210u);
    EXPECT_EQ(StepsIn(saved), 2);
    EXPECT_EQ(SecondsIn(saved), 3);
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_FALSE(Doc().CanRedo());
    EXPECT_FALSE(Doc().m_bClockRunning);
    EXPECT_EQ(Frame().m_wndStatusBar.m_nTimer, 0u);
    EXPECT_EQ(Doc().m_nSteps, 2);
    EXPECT_EQ(Doc().GetTitle(), strTitle);
    EXPECT_EQ(Doc().GetPathName(), strPath);
    EXPECT_FALSE(Doc().IsModified());

    // Replacing a file asks first; the saved position reads back.
    ASSERT_TRUE(Doc().MovePiece(1007, DIR_UP));
    QString strPrompt;
    m_pAnswers->Expect([this](QWidget* dlg) { ChooseFile(dlg, m_dir / "saved.tvx"); });
    m_pAnswers->Expect([&strPrompt](QWidget* box) {
        strPrompt = BoxText(box);
        AnswerYes(box);
    });
    Doc().OnFileSaveGame();
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    EXPECT_TRUE(strPrompt.contains("saved.tvx")) << strPrompt.toStdString();
    EXPECT_EQ(StepsIn(ReadBytes(m_dir / "saved.tvx")), 3);

    // Opened again: the saved position, steps and time come back.
    ASSERT_TRUE(Doc().MovePiece(1007, DIR_DOWN));
    OpenGame(m_dir / "saved.tvx");
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    EXPECT_EQ(Doc().m_nSteps, 3);
    EXPECT_EQ(Doc().m_layout.m_vRectangle[1].m_nY, 0);  // VR1 moved up before the save
    EXPECT_STREQ(TimePane(), "00:00:03");
    EXPECT_STREQ(Doc().GetTitle(), "saved.tvx");
}

// Yes to the question, then a cancelled Save dialog: the chosen game is read.
TEST_F(GameTest, OpenGameWithAGameLoadedAsksFirstAndOpensWhateverTheSave) {
    Doc().OnFileNewGame();
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    WriteBytes(m_dir / "other.tvx", WithTrailer(StartImage(), 0, 0, 0, 8));
    std::vector<std::string> order;
    m_pAnswers->Expect([&](QWidget* dlg) {
        order.push_back("open dialog");
        ChooseFile(dlg, m_dir / "other.tvx");
    });
    m_pAnswers->Expect([&](QWidget* box) {
        order.push_back(BoxText(box).toStdString());
        AnswerYes(box);
    });
    m_pAnswers->Expect([&](QWidget* dlg) {
        order.push_back(dlg->inherits("QFileDialog") ? "save dialog" : "?");
        tolvex::test::Reject(dlg);
    });
    Doc().OnFileOpenGame();
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    EXPECT_EQ(order, (std::vector<std::string>{"open dialog", "Do you want to save current game?", "save dialog"}));
    EXPECT_STREQ(Doc().GetTitle(), "other.tvx");
    EXPECT_EQ(Doc().m_nSteps, 8);
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_EQ(Doc().m_layout.m_vRectangle[0].m_nY, 1);
}

TEST_F(GameTest, CtrlSWritesToThePathTheGameWasOpenedFrom) {
    WriteBytes(m_dir / "a.tvx", WithTrailer(StartImage(), 0, 0, 0, 5));
    OpenGame(m_dir / "a.tvx");
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    m_pAnswers->Expect([this](QWidget* dlg) { ChooseFile(dlg, m_dir / "b.tvx"); });
    Doc().OnFileSaveGame();
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    ASSERT_TRUE(Doc().MovePiece(1002, DIR_LEFT));

    PressKey(Qt::Key_S, Qt::ControlModifier);  // no dialog: the file exists

    EXPECT_EQ(StepsIn(ReadBytes(m_dir / "a.tvx")), 7);
    EXPECT_EQ(StepsIn(ReadBytes(m_dir / "b.tvx")), 6);
    EXPECT_TRUE(Doc().CanUndo());  // the framework's save keeps the history
    EXPECT_EQ(Doc().GetPathName().str(), (m_dir / "a.tvx").string());
}

// Ctrl+N does what File > New Game, the item it is shown beside, does: from the
// logo it loads the starting position; with a game loaded the save question
// comes first, then the starting position, the clock stopped.
class NewGameFrom : public GameTest, public ::testing::WithParamInterface<bool> {
protected:
    void NewGame() {
        if (GetParam())
            PressKey(Qt::Key_N, Qt::ControlModifier);
        else
            EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_NEWGAME));
    }
};

TEST_P(NewGameFrom, LoadsTheStartingPositionAfterTheSaveQuestion) {
    NewGame();
    EXPECT_TRUE(m_pAnswers->Seen().empty());  // nothing to save in the logo state
    EXPECT_STREQ(Doc().GetTitle(), "New");
    ASSERT_TRUE(Doc().m_bGameLoaded);

    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    Doc().StartTimer();
    QString strQuestion;
    m_pAnswers->Expect([&strQuestion](QWidget* box) {
        strQuestion = BoxText(box);
        AnswerNo(box);
    });
    NewGame();
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    EXPECT_EQ(strQuestion.toStdString(), "Do you want to save current game?");
    EXPECT_STREQ(Doc().GetTitle(), "New");
    EXPECT_EQ(Doc().m_layout.m_vRectangle[0].m_nY, 1);  // VR0 back in its starting place
    EXPECT_EQ(Doc().m_nSteps, StepsIn(StartImage()));
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_FALSE(Doc().m_bClockRunning);
}

INSTANTIATE_TEST_SUITE_P(Game, NewGameFrom, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "CtrlN" : "Menu"); });

// The starting position is no game's own file: however it was opened, Ctrl+S
// asks for a name and "default.int" stays byte for byte as it was.
enum class CStartedBy { menu, key, recentFile };
class StartingPositionSave : public GameTest, public ::testing::WithParamInterface<CStartedBy> {};

TEST_P(StartingPositionSave, CtrlSAsksForANameAndLeavesDefaultIntAlone) {
    const std::filesystem::path start = CTolvexDoc::StartingPositionPath().GetString();
    const CGameImage before = ReadBytes(start);
    ASSERT_EQ(before.size(), 210u) << start;
    switch (GetParam()) {
    case CStartedBy::menu: EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_NEWGAME)); break;
    case CStartedBy::key: PressKey(Qt::Key_N, Qt::ControlModifier); break;
    case CStartedBy::recentFile: EXPECT_NE(m_pApp->OpenDocumentFile(start.c_str()), nullptr); break;
    }
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    ASSERT_TRUE(Doc().m_bGameLoaded);
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));

    bool bSaveDialog = false;
    m_pAnswers->Expect([&bSaveDialog](QWidget* dlg) {
        bSaveDialog = dlg->inherits("QFileDialog");
        tolvex::test::Reject(dlg);
    });
    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    EXPECT_TRUE(bSaveDialog);
    EXPECT_EQ(ReadBytes(start), before);

    // A name given there becomes the game's file.
    m_pAnswers->Expect([this](QWidget* dlg) { ChooseFile(dlg, m_dir / "mine.tvx"); });
    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    EXPECT_EQ(StepsIn(ReadBytes(m_dir / "mine.tvx")), StepsIn(before) + 1);
    EXPECT_EQ(ReadBytes(start), before);
    EXPECT_EQ(Doc().GetPathName().str(), (m_dir / "mine.tvx").string());
}

INSTANTIATE_TEST_SUITE_P(Game, StartingPositionSave,
                         ::testing::Values(CStartedBy::menu, CStartedBy::key, CStartedBy::recentFile),
                         [](const auto& p) {
                             return std::string(p.param == CStartedBy::menu  ? "NewGameMenu"
                                                : p.param == CStartedBy::key ? "CtrlN"
                                                                             : "RecentFile");
                         });

// While the clock runs, Ctrl+S writes the time it shows, and leaves it running.
TEST_F(GameTest, CtrlSWritesTheTimeTheClockShows) {
    WriteBytes(m_dir / "a.tvx", WithTrailer(StartImage(), 1, 2, 3, 5));
    OpenGame(m_dir / "a.tvx");
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    Doc().StartTimer();
    TickClock(1000);
    ASSERT_STREQ(TimePane(), "01:02:04");

    PressKey(Qt::Key_S, Qt::ControlModifier);  // the file exists: no dialog

    EXPECT_EQ(TimeIn(ReadBytes(m_dir / "a.tvx")), "01:02:04");
    EXPECT_TRUE(Doc().m_bClockRunning);
    TickClock(1000);
    EXPECT_STREQ(TimePane(), "01:02:05");
}

// Hours, minutes and seconds each keep their place through a save and a reopen.
TEST_F(GameTest, SaveGameAndReopenKeepHoursMinutesAndSeconds) {
    WriteBytes(m_dir / "a.tvx", WithTrailer(StartImage(), 7, 41, 9, 3));
    OpenGame(m_dir / "a.tvx");
    m_pAnswers->Expect([this](QWidget* dlg) { ChooseFile(dlg, m_dir / "b.tvx"); });
    Doc().OnFileSaveGame();
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    const CGameImage saved = ReadBytes(m_dir / "b.tvx");
    ASSERT_EQ(saved.size(), 210u);
    EXPECT_EQ(CGameImage(saved.begin() + 200, saved.end()),
              (CGameImage{0x07, 0x00, 0x29, 0x00, 0x09, 0x00, 0x03, 0x00, 0x00, 0x00}));

    Doc().m_wHours = Doc().m_wMinutes = Doc().m_wSeconds = 0;
    OpenGame(m_dir / "b.tvx");
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    EXPECT_STREQ(TimePane(), "07:41:09");
    EXPECT_EQ(Doc().m_wHours, 7);
    EXPECT_EQ(Doc().m_wMinutes, 41);
    EXPECT_EQ(Doc().m_wSeconds, 9);
}

// Ctrl+S in the logo state asks for a name; the game written is a loaded one.
TEST_F(GameTest, ASaveFromTheLogoStateMarksAGameAsLoaded) {
    ASSERT_FALSE(Doc().m_bGameLoaded);
    ASSERT_FALSE(SaveGameEnabled(Doc()));
    m_pAnswers->Expect([this](QWidget* dlg) { ChooseFile(dlg, m_dir / "logo.tvx"); });
    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(m_pAnswers->AllAnswered());
    EXPECT_EQ(ReadBytes(m_dir / "logo.tvx").size(), 210u);
    EXPECT_TRUE(Doc().m_bGameLoaded);
    EXPECT_TRUE(SaveGameEnabled(Doc()));
}

// The clock stops while a game dialog is up and runs again only when the
// dialog is cancelled and it ran before; no time is counted meanwhile.
struct CClockCase {
    bool bOpenDialog;
    bool bConfirm;
    bool bRunningBefore;
};
class ClockAcrossDialogs : public GameTest, public ::testing::WithParamInterface<CClockCase> {};

TEST_P(ClockAcrossDialogs, PausesWhileTheDialogIsUp) {
    const CClockCase& c = GetParam();
    WriteBytes(m_dir / "other.tvx", WithTrailer(StartImage(), 0, 7, 0, 3));
    Doc().OnFileNewGame();
    Doc().StartTimer();
    TickClock(2000);
    if (!c.bRunningBefore)
        Doc().StopTimer();
    ASSERT_STREQ(TimePane(), "00:00:02");

    const std::filesystem::path target = m_dir / (c.bOpenDialog ? "other.tvx" : "saved.tvx");
    bool bRunningDuringDialog = true;
    m_pAnswers->Expect([&, target](QWidget* dlg) {
        bRunningDuringDialog = Doc().m_bClockRunning || Frame().m_wndStatusBar.m_nTimer != 0;
        m_clock->Advance(10'000);  // the player takes ten seconds to choose
        if (c.bConfirm)
            ChooseFile(dlg, target);
        else
            tolvex::test::Reject(dlg);
    });
    if (c.bOpenDialog && c.bConfirm)
        m_pAnswers->Expect(AnswerNo);  // the save question, after the choice
    if (c.bOpenDialog)
        Doc().OnFileOpenGame();
    else
        Doc().OnFileSaveGame();
    ASSERT_TRUE(m_pAnswers->AllAnswered());

    EXPECT_FALSE(bRunningDuringDialog);
    const bool bRunningAfter = c.bRunningBefore && !c.bConfirm;
    EXPECT_EQ(bool(Doc().m_bClockRunning), bRunningAfter);
    EXPECT_EQ(Frame().m_wndStatusBar.m_nTimer != 0, bRunningAfter);
    TickClock(0);
    EXPECT_STREQ(TimePane(), c.bOpenDialog && c.bConfirm ? "00:07:00" : "00:00:02");
    if (!c.bOpenDialog && c.bConfirm) {
        EXPECT_EQ(SecondsIn(ReadBytes(target)), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Game, ClockAcrossDialogs,
                         ::testing::Values(CClockCase{true, true, true}, CClockCase{true, false, true},
                                           CClockCase{true, false, false}, CClockCase{false, true, true},
                                           CClockCase{false, false, true}, CClockCase{false, false, false}),
                         [](const auto& p) {
                             const CClockCase& c = p.param;
                             return std::string(c.bOpenDialog ? "Open" : "Save") + (c.bConfirm ? "Confirmed" : "Cancelled") +
                                    (c.bRunningBefore ? "WhileRunning" : "WhileStopped");
                         });

TEST_F(GameTest, ExitWithAGameShowsTheSaveDialogAndCancelStillEnds) {
    Doc().OnFileNewGame();
    bool bSaveDialog = false;
    m_pAnswers->Expect([&bSaveDialog](QWidget* dlg) {
        bSaveDialog = dlg->inherits("QFileDialog");
        tolvex::test::Reject(dlg);
    });
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_EXIT));
    EXPECT_TRUE(m_pAnswers->AllAnswered());
    EXPECT_TRUE(bSaveDialog);
    AfxPumpMessages();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(GameTest, ExitInTheLogoStateEndsWithoutADialog) {
    ASSERT_FALSE(Doc().m_bGameLoaded);
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_EXIT));
    AfxPumpMessages();
    EXPECT_TRUE(m_pAnswers->Seen().empty()) << m_pAnswers->Seen().join(" | ").toStdString();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

}  // namespace
