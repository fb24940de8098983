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
    const CString title = Doc().GetTitle();
    const CString path = Doc().GetPathName();

    answers->Expect([this](QWidget* dlg) { ChooseFile(dlg, testDir / "saved.tvx"); });
    Doc().OnFileSaveGame();
    ASSERT_TRUE(answers->AllAnswered());

    const CGameImage saved = ReadBytes(testDir / "saved.tvx");
    ASSERT_EQ(saved.size(), 210u);
    EXPECT_EQ(StepsIn(saved), 2);
    EXPECT_EQ(SecondsIn(saved), 3);
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_FALSE(Doc().CanRedo());
    EXPECT_FALSE(Doc().m_bClockRunning);
    EXPECT_EQ(Frame().m_wndStatusBar.m_nTimer, 0u);
    EXPECT_EQ(Doc().m_nSteps, 2);
    EXPECT_EQ(Doc().GetTitle(), title);
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_FALSE(Doc().IsModified());

    // Replacing a file asks first; the saved position reads back.
    ASSERT_TRUE(Doc().MovePiece(1007, DIR_UP));
    QString prompt;
    answers->Expect([this](QWidget* dlg) { ChooseFile(dlg, testDir / "saved.tvx"); });
    answers->Expect([&prompt](QWidget* box) {
        prompt = BoxText(box);
        AnswerYes(box);
    });
    Doc().OnFileSaveGame();
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_TRUE(prompt.contains("saved.tvx")) << prompt.toStdString();
    EXPECT_EQ(StepsIn(ReadBytes(testDir / "saved.tvx")), 3);

    // Opened again: the saved position, steps and time come back.
    ASSERT_TRUE(Doc().MovePiece(1007, DIR_DOWN));
    OpenGame(testDir / "saved.tvx");
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_EQ(Doc().m_nSteps, 3);
    EXPECT_EQ(Doc().m_layout.m_vRectangle[1].m_nY, 0);  // VR1 moved up before the save
    EXPECT_STREQ(TimePane(), "00:00:03");
    EXPECT_STREQ(Doc().GetTitle(), "saved.tvx");
}

// Yes to the question, then a cancelled Save dialog: the chosen game is read.
TEST_F(GameTest, OpenGameWithAGameLoadedAsksFirstAndOpensWhateverTheSave) {
    Doc().OnFileNewGame();
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    WriteBytes(testDir / "other.tvx", WithTrailer(StartImage(), 0, 0, 0, 8));
    std::vector<std::string> order;
    answers->Expect([&](QWidget* dlg) {
        order.push_back("open dialog");
        ChooseFile(dlg, testDir / "other.tvx");
    });
    answers->Expect([&](QWidget* box) {
        order.push_back(BoxText(box).toStdString());
        AnswerYes(box);
    });
    answers->Expect([&](QWidget* dlg) {
        order.push_back(dlg->inherits("QFileDialog") ? "save dialog" : "?");
        tolvex::test::Reject(dlg);
    });
    Doc().OnFileOpenGame();
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_EQ(order, (std::vector<std::string>{"open dialog", "Do you want to save current game?", "save dialog"}));
    EXPECT_STREQ(Doc().GetTitle(), "other.tvx");
    EXPECT_EQ(Doc().m_nSteps, 8);
    EXPECT_FALSE(Doc().CanUndo());
    EXPECT_EQ(Doc().m_layout.m_vRectangle[0].m_nY, 1);
}

TEST_F(GameTest, CtrlSWritesToThePathTheGameWasOpenedFrom) {
    WriteBytes(testDir / "a.tvx", WithTrailer(StartImage(), 0, 0, 0, 5));
    OpenGame(testDir / "a.tvx");
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    answers->Expect([this](QWidget* dlg) { ChooseFile(dlg, testDir / "b.tvx"); });
    Doc().OnFileSaveGame();
    ASSERT_TRUE(answers->AllAnswered());
    ASSERT_TRUE(Doc().MovePiece(1002, DIR_LEFT));

    PressKey(Qt::Key_S, Qt::ControlModifier);  // no dialog: the file exists

    EXPECT_EQ(StepsIn(ReadBytes(testDir / "a.tvx")), 7);
    EXPECT_EQ(StepsIn(ReadBytes(testDir / "b.tvx")), 6);
    EXPECT_TRUE(Doc().CanUndo());  // the framework's save keeps the history
    EXPECT_EQ(Doc().GetPathName().str(), (testDir / "a.tvx").string());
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
    EXPECT_TRUE(answers->Seen().empty());  // nothing to save in the logo state
    EXPECT_STREQ(Doc().GetTitle(), "New");
    ASSERT_TRUE(Doc().m_bGameLoaded);

    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    Doc().StartTimer();
    QString question;
    answers->Expect([&question](QWidget* box) {
        question = BoxText(box);
        AnswerNo(box);
    });
    NewGame();
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_EQ(question.toStdString(), "Do you want to save current game?");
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
    case CStartedBy::recentFile: EXPECT_NE(app->OpenDocumentFile(start.c_str()), nullptr); break;
    }
    ASSERT_TRUE(answers->AllAnswered());
    ASSERT_TRUE(Doc().m_bGameLoaded);
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));

    bool saveDialog = false;
    answers->Expect([&saveDialog](QWidget* dlg) {
        saveDialog = dlg->inherits("QFileDialog");
        tolvex::test::Reject(dlg);
    });
    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_TRUE(saveDialog);
    EXPECT_EQ(ReadBytes(start), before);

    // A name given there becomes the game's file.
    answers->Expect([this](QWidget* dlg) { ChooseFile(dlg, testDir / "mine.tvx"); });
    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_EQ(StepsIn(ReadBytes(testDir / "mine.tvx")), StepsIn(before) + 1);
    EXPECT_EQ(ReadBytes(start), before);
    EXPECT_EQ(Doc().GetPathName().str(), (testDir / "mine.tvx").string());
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
    WriteBytes(testDir / "a.tvx", WithTrailer(StartImage(), 1, 2, 3, 5));
    OpenGame(testDir / "a.tvx");
    ASSERT_TRUE(answers->AllAnswered());
    Doc().StartTimer();
    TickClock(1000);
    ASSERT_STREQ(TimePane(), "01:02:04");

    PressKey(Qt::Key_S, Qt::ControlModifier);  // the file exists: no dialog

    EXPECT_EQ(TimeIn(ReadBytes(testDir / "a.tvx")), "01:02:04");
    EXPECT_TRUE(Doc().m_bClockRunning);
    TickClock(1000);
    EXPECT_STREQ(TimePane(), "01:02:05");
}

// Hours, minutes and seconds each keep their place through a save and a reopen.
TEST_F(GameTest, SaveGameAndReopenKeepHoursMinutesAndSeconds) {
    WriteBytes(testDir / "a.tvx", WithTrailer(StartImage(), 7, 41, 9, 3));
    OpenGame(testDir / "a.tvx");
    answers->Expect([this](QWidget* dlg) { ChooseFile(dlg, testDir / "b.tvx"); });
    Doc().OnFileSaveGame();
    ASSERT_TRUE(answers->AllAnswered());
    const CGameImage saved = ReadBytes(testDir / "b.tvx");
    ASSERT_EQ(saved.size(), 210u);
    EXPECT_EQ(CGameImage(saved.begin() + 200, saved.end()),
              (CGameImage{0x07, 0x00, 0x29, 0x00, 0x09, 0x00, 0x03, 0x00, 0x00, 0x00}));

    Doc().m_wHours = Doc().m_wMinutes = Doc().m_wSeconds = 0;
    OpenGame(testDir / "b.tvx");
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_STREQ(TimePane(), "07:41:09");
    EXPECT_EQ(Doc().m_wHours, 7);
    EXPECT_EQ(Doc().m_wMinutes, 41);
    EXPECT_EQ(Doc().m_wSeconds, 9);
}

// Ctrl+S in the logo state asks for a name; the game written is a loaded one.
TEST_F(GameTest, ASaveFromTheLogoStateMarksAGameAsLoaded) {
    ASSERT_FALSE(Doc().m_bGameLoaded);
    ASSERT_FALSE(SaveGameEnabled(Doc()));
    answers->Expect([this](QWidget* dlg) { ChooseFile(dlg, testDir / "logo.tvx"); });
    PressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_EQ(ReadBytes(testDir / "logo.tvx").size(), 210u);
    EXPECT_TRUE(Doc().m_bGameLoaded);
    EXPECT_TRUE(SaveGameEnabled(Doc()));
}

// The clock stops while a game dialog is up and runs again only when the
// dialog is cancelled and it ran before; no time is counted meanwhile.
struct CClockCase {
    bool openDialog;
    bool confirm;
    bool runningBefore;
};
class ClockAcrossDialogs : public GameTest, public ::testing::WithParamInterface<CClockCase> {};

TEST_P(ClockAcrossDialogs, PausesWhileTheDialogIsUp) {
    const CClockCase& c = GetParam();
    WriteBytes(testDir / "other.tvx", WithTrailer(StartImage(), 0, 7, 0, 3));
    Doc().OnFileNewGame();
    Doc().StartTimer();
    TickClock(2000);
    if (!c.runningBefore)
        Doc().StopTimer();
    ASSERT_STREQ(TimePane(), "00:00:02");

    const std::filesystem::path target = testDir / (c.openDialog ? "other.tvx" : "saved.tvx");
    bool runningDuringDialog = true;
    answers->Expect([&, target](QWidget* dlg) {
        runningDuringDialog = Doc().m_bClockRunning || Frame().m_wndStatusBar.m_nTimer != 0;
        clock->Advance(10'000);  // the player takes ten seconds to choose
        if (c.confirm)
            ChooseFile(dlg, target);
        else
            tolvex::test::Reject(dlg);
    });
    if (c.openDialog && c.confirm)
        answers->Expect(AnswerNo);  // the save question, after the choice
    if (c.openDialog)
        Doc().OnFileOpenGame();
    else
        Doc().OnFileSaveGame();
    ASSERT_TRUE(answers->AllAnswered());

    EXPECT_FALSE(runningDuringDialog);
    const bool runningAfter = c.runningBefore && !c.confirm;
    EXPECT_EQ(bool(Doc().m_bClockRunning), runningAfter);
    EXPECT_EQ(Frame().m_wndStatusBar.m_nTimer != 0, runningAfter);
    TickClock(0);
    EXPECT_STREQ(TimePane(), c.openDialog && c.confirm ? "00:07:00" : "00:00:02");
    if (!c.openDialog && c.confirm) {
        EXPECT_EQ(SecondsIn(ReadBytes(target)), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Game, ClockAcrossDialogs,
                         ::testing::Values(CClockCase{true, true, true}, CClockCase{true, false, true},
                                           CClockCase{true, false, false}, CClockCase{false, true, true},
                                           CClockCase{false, false, true}, CClockCase{false, false, false}),
                         [](const auto& p) {
                             const CClockCase& c = p.param;
                             return std::string(c.openDialog ? "Open" : "Save") + (c.confirm ? "Confirmed" : "Cancelled") +
                                    (c.runningBefore ? "WhileRunning" : "WhileStopped");
                         });

TEST_F(GameTest, ExitWithAGameShowsTheSaveDialogAndCancelStillEnds) {
    Doc().OnFileNewGame();
    bool saveDialog = false;
    answers->Expect([&saveDialog](QWidget* dlg) {
        saveDialog = dlg->inherits("QFileDialog");
        tolvex::test::Reject(dlg);
    });
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_EXIT));
    EXPECT_TRUE(answers->AllAnswered());
    EXPECT_TRUE(saveDialog);
    AfxPumpMessages();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(GameTest, ExitInTheLogoStateEndsWithoutADialog) {
    ASSERT_FALSE(Doc().m_bGameLoaded);
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_EXIT));
    AfxPumpMessages();
    EXPECT_TRUE(answers->Seen().empty()) << answers->Seen().join(" | ").toStdString();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

}  // namespace

namespace {

// However a file dialog or the save question comes (Ctrl+S on a game without
// a file of its own, an open from the recent-file list), the clock is
// stopped while it is up and runs on afterwards from the time it showed.
struct CPauseCase {
    const char* name;
    bool ctrlS;          // else the recent-file list opens other.tvx
    bool confirm;        // the Save As dialog's OK, or Yes to the save question
    const char* after;   // the time shown afterwards
    int savedSeconds;    // the seconds written to saved.tvx, -1 for no file
};
class ClockPausedForDialogs : public GameTest, public ::testing::WithParamInterface<CPauseCase> {};

TEST_P(ClockPausedForDialogs, HoweverTheyCame) {
    const CPauseCase& c = GetParam();
    WriteBytes(testDir / "other.tvx", WithTrailer(StartImage(), 0, 7, 0, 3));
    Doc().OnFileNewGame();  // a game without a file of its own
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    Doc().StartTimer();
    TickClock(2000);
    ASSERT_STREQ(TimePane(), "00:00:02");

    std::vector<bool> runningDuring;
    auto during = [&] {
        runningDuring.push_back(Doc().m_bClockRunning || Frame().m_wndStatusBar.m_nTimer != 0);
        clock->Advance(10'000);  // the player takes ten seconds
    };
    if (c.ctrlS) {
        answers->Expect([&](QWidget* dlg) {
            during();
            if (c.confirm) ChooseFile(dlg, testDir / "saved.tvx");
            else tolvex::test::Reject(dlg);
        });
        PressKey(Qt::Key_S, Qt::ControlModifier);
    } else {
        answers->Expect([&](QWidget* box) {
            EXPECT_EQ(BoxText(box).toStdString(), "Do you want to save current game?");
            during();
            if (c.confirm) AnswerYes(box);
            else AnswerNo(box);
        });
        if (c.confirm) {
            answers->Expect([&](QWidget* dlg) {  // Save Game's dialog
                during();
                ChooseFile(dlg, testDir / "saved.tvx");
            });
        }
        EXPECT_NE(app->OpenDocumentFile((testDir / "other.tvx").c_str()), nullptr);
    }
    ASSERT_TRUE(answers->AllAnswered());

    EXPECT_EQ(runningDuring, std::vector<bool>(c.confirm && !c.ctrlS ? 2 : 1, false));
    EXPECT_TRUE(Doc().m_bClockRunning) << "it runs on";
    TickClock(0);
    EXPECT_STREQ(TimePane(), c.after);
    if (c.savedSeconds >= 0) {
        EXPECT_EQ(SecondsIn(ReadBytes(testDir / "saved.tvx")), c.savedSeconds);
    } else {
        EXPECT_FALSE(std::filesystem::exists(testDir / "saved.tvx"));
    }
    TickClock(1000);
    EXPECT_STRNE(TimePane(), c.after) << "counting again";
}

// The framework's question for a game whose read failed part-way ("Save
// changes to ...?") waits with the clock stopped too; Cancel keeps the game.
TEST_F(GameTest, TheFrameworksSaveQuestionPausesTheClockToo) {
    WriteBytes(testDir / "other.tvx", WithTrailer(StartImage(), 0, 7, 0, 3));
    Doc().OnFileNewGame();
    Doc().StartTimer();
    TickClock(2000);
    Doc().SetModifiedFlag(TRUE);  // as after a read that failed part-way
    bool runningDuring = true;
    answers->Expect([&](QWidget* box) {
        EXPECT_TRUE(BoxText(box).startsWith("Save changes to")) << BoxText(box).toStdString();
        runningDuring = Doc().m_bClockRunning || Frame().m_wndStatusBar.m_nTimer != 0;
        clock->Advance(10'000);
        tolvex::test::ClickBoxButton(box, QMessageBox::Cancel);
    });
    EXPECT_EQ(app->OpenDocumentFile((testDir / "other.tvx").c_str()), nullptr);
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_FALSE(runningDuring);
    EXPECT_TRUE(Doc().m_bClockRunning);
    TickClock(0);
    EXPECT_STREQ(TimePane(), "00:00:02");
    EXPECT_STREQ(Doc().GetTitle(), "New") << "the game goes on";
}

const CPauseCase kPauseCases[] = {
    {"CtrlSSaveAs", true, true, "00:00:02", 2},
    {"CtrlSSaveAsCancelled", true, false, "00:00:02", -1},
    {"RecentFileQuestionNo", false, false, "00:07:00", -1},
    {"RecentFileQuestionYesAndSave", false, true, "00:07:00", 2},
};
INSTANTIATE_TEST_SUITE_P(Game, ClockPausedForDialogs, ::testing::ValuesIn(kPauseCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
