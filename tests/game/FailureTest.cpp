// Game files that cannot be read or written: the exact message, and nothing
// lost. This program runs from a folder without "default.int", so New Game
// fails there too.
#include "frame/MainFrame.h"
#include "framework/File.h"
#include "framework/Module.h"
#include "tests/game/GameFixture.h"
#include "tests/support/GameState.h"

#include <QMessageBox>

#include <cerrno>
#include <map>
#include <utility>
#include <ostream>
#include <sys/stat.h>

namespace {

using tolvex::test::BoxText;

// openPath: the document's open of a path, as Open Game and the recent-file
// list reach it (the file dialog itself walks into a folder instead).
enum class Action { newGame, openGame, openPath, saveGame };

struct CFailureCase {
    const char* name;
    Action action;
    // Prepares the folder and returns the path the dialog is answered with.
    std::filesystem::path (*prepare)(const std::filesystem::path& dir);
    // The message, with %1 for the path.
    const char* message;
    bool replacePrompt;  // the save dialog asks before replacing an existing file
    bool historyKept;    // the file was never opened, so the history stays
};

std::string DefaultIntBesideTheProgram() {
    char szPath[1024];
    GetModuleFileNameA(nullptr, szPath, sizeof szPath);
    const std::string path(szPath);
    return path.substr(0, path.rfind('/') + 1) + "default.int";
}

std::filesystem::path NoPath(const std::filesystem::path&) { return {}; }

std::filesystem::path ShortFile(const std::filesystem::path& dir) {
    CGameImage image = StartImage();
    image.resize(209);
    WriteBytes(dir / "short.tvx", image);
    return dir / "short.tvx";
}

std::filesystem::path FailsTheCheck(const std::filesystem::path& dir) {
    CGameImage image = StartImage();
    image[4] = 0;  // the big square to x 0, over VR2
    WriteBytes(dir / "bad.tvx", image);
    return dir / "bad.tvx";
}

std::filesystem::path IdOfAnotherKind(const std::filesystem::path& dir) {
    CGameImage image = StartImage();
    std::swap(image[0], image[24]);  // the big square answers to 1000, SS1 to 1005
    WriteBytes(dir / "swapped.tvx", image);
    return dir / "swapped.tvx";
}

std::filesystem::path Folder(const std::filesystem::path& dir) {
    std::filesystem::create_directory(dir / "folder.tvx");
    return dir / "folder.tvx";
}

std::filesystem::path Fifo(const std::filesystem::path& dir) {
    ::mkfifo((dir / "fifo.tvx").c_str(), 0600);
    return dir / "fifo.tvx";
}

std::filesystem::path OldFile(const std::filesystem::path& dir) {
    WriteBytes(dir / "old.tvx", WithTrailer(StartImage(), 9, 9, 9, 99));
    return dir / "old.tvx";
}

std::filesystem::path ReadOnlyTarget(const std::filesystem::path& dir) {
    const std::filesystem::path path = OldFile(dir);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    return path;
}

std::filesystem::path MissingFolder(const std::filesystem::path& dir) { return dir / "gone" / "new.tvx"; }

std::filesystem::path FullDisk(const std::filesystem::path& dir) {
    const std::filesystem::path path = OldFile(dir);
    CFile::SetFaultInjection(CFile::Fault::write, ENOSPC, 0);
    return path;
}

constexpr const char* kNotFound = "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
constexpr const char* kBadFormat = "Unexpected file format.";

const CFailureCase kFailures[] = {
    {"MissingDefaultInt", Action::newGame, NoPath, kNotFound, false, true},
    {"FileOf209Bytes", Action::openGame, ShortFile, kBadFormat, false, false},
    {"FileFailingTheCheck", Action::openGame, FailsTheCheck, kBadFormat, false, false},
    {"IdOfAnotherKind", Action::openGame, IdOfAnotherKind, kBadFormat, false, false},
    {"Folder", Action::openPath, Folder, "An unexpected error occurred while reading %1.", false, true},
    {"Fifo", Action::openGame, Fifo, "An unexpected error occurred while reading %1.", false, true},
    {"ReadOnlyTarget", Action::saveGame, ReadOnlyTarget,
     "Unable to write to %1, it is read-only or opened by someone else.", true, false},
    {"MissingTargetFolder", Action::saveGame, MissingFolder, kNotFound, false, false},
    {"FullDisk", Action::saveGame, FullDisk, "Destination disk drive is full.", true, false},
};

using tolvex::test::GameState;
using tolvex::test::StateOf;

// The files of a folder with their bytes.
std::map<std::string, CGameImage> FilesIn(const std::filesystem::path& dir) {
    std::map<std::string, CGameImage> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : CGameImage{};
    return files;
}

class GameFileFailure : public GameTest, public ::testing::WithParamInterface<CFailureCase> {};

TEST_P(GameFileFailure, ShowsTheMessageAndLosesNothing) {
    const CFailureCase& c = GetParam();
    ASSERT_FALSE(std::filesystem::exists(DefaultIntBesideTheProgram()));

    // A game in play: opened, one move made, the clock running.
    const std::filesystem::path game = testDir / "game.tvx";
    WriteBytes(game, WithTrailer(StartImage(), 0, 10, 0, 5));
    OpenGame(game);
    Doc().StartTimer();
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    TickClock(3000);
    Doc().StopTimer();
    Doc().StartTimer();
    const GameState before = StateOf(Doc());

    const std::filesystem::path path = c.prepare(testDir);
    const auto filesBefore = FilesIn(testDir);
    const std::string openedPath = c.action == Action::newGame ? DefaultIntBesideTheProgram() : path.string();
    CString expected(c.message);
    expected.Replace("%1", openedPath.c_str());

    if (c.action == Action::openGame || c.action == Action::saveGame)
        answers->Expect([path](QWidget* dlg) { ChooseFile(dlg, path); });
    if (c.replacePrompt)
        answers->Expect(AnswerYes);
    if (c.action != Action::saveGame)
        answers->Expect(AnswerNo);  // "Do you want to save current game?"
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    answers->Expect([&](QWidget* box) {
        message = BoxText(box);
        if (auto* mb = qobject_cast<QMessageBox*>(box))
            icon = mb->icon();
        AnswerOk(box);
    });

    if (c.action == Action::newGame)
        Doc().OnFileNewGame();
    else if (c.action == Action::openGame)
        Doc().OnFileOpenGame();
    else if (c.action == Action::openPath) {
        Doc().StopTimer();  // as Open Game does before its dialog
        Doc().OnOpenDocument(path.c_str());
    }
    else
        Doc().OnFileSaveGame();
    CFile::ClearFaultInjection();

    ASSERT_TRUE(answers->AllAnswered()) << answers->Seen().join(" | ").toStdString();
    EXPECT_EQ(message.toStdString(), expected.str());
    EXPECT_EQ(icon, QMessageBox::Warning);

    // Position, steps, clock reading and title as before; the clock stopped;
    // every file on disk byte for byte as it was, and no new one.
    EXPECT_EQ(StateOf(Doc()), before);
    EXPECT_FALSE(Doc().m_bClockRunning);
    EXPECT_EQ(Frame().m_wndStatusBar.m_nTimer, 0u);
    EXPECT_EQ(FilesIn(testDir), filesBefore);
    EXPECT_TRUE(Doc().m_bGameLoaded);
    EXPECT_EQ(Doc().GetPathName().str(), game.string());
    // The history survives a file that was never opened; a read that began
    // and every confirmed save clear it.
    EXPECT_EQ(bool(Doc().CanUndo()), c.historyKept);
}

INSTANTIATE_TEST_SUITE_P(Game, GameFileFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& p) { return std::string(p.param.name); });

// A win whose New Game fails (no "default.int" here): the game stays won and
// play goes on without the big square. The win is not announced again, the
// exit cannot be taken back, and a refused replay changes neither the count
// nor any button.
TEST_F(GameTest, AWinWhoseNewGameFailsIsAnnouncedOnceAndItsExitStays) {
    WriteBytes(testDir / "nearly.tvx", NearlyWonImage(0, 0, 5, 41));
    OpenGame(testDir / "nearly.tvx");
    ASSERT_TRUE(answers->AllAnswered());
    TakeHints();
    QStringList boxes;
    auto record = [&boxes](void (*answer)(QWidget*)) {
        return [&boxes, answer](QWidget* box) {
            boxes.push_back(BoxText(box));
            answer(box);
        };
    };
    answers->Expect(record(AnswerOk));  // the score
    answers->Expect(record(AnswerNo));  // save the current game? No
    answers->Expect(record(AnswerOk));  // "default.int" cannot be found
    ASSERT_TRUE(Doc().MovePiece(1005, DIR_UP));
    ASSERT_TRUE(answers->AllAnswered());
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_TRUE(boxes[0].contains("Congratulation!")) << boxes[0].toStdString();
    EXPECT_EQ(Doc().m_nSteps, 42);
    EXPECT_EQ(TakeHints(), std::vector<CHintRecord>{MoveHint(1005, DIR_UP)});

    const int seen = int(answers->Seen().size());
    EXPECT_TRUE(Doc().MovePiece(1002, DIR_RIGHT));  // SS2 into the free cell beside it
    EXPECT_EQ(int(answers->Seen().size()), seen);  // no score this time
    EXPECT_EQ(Doc().m_nSteps, 43);
    for (int dir : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN})
        EXPECT_FALSE(Doc().MovePiece(1005, dir)) << dir;  // off the board

    Doc().Undo();  // SS2 back
    EXPECT_EQ(Doc().m_nSteps, 42);
    EXPECT_EQ(TakeHints(), (std::vector<CHintRecord>{MoveHint(1002, DIR_RIGHT), MoveHint(1002, DIR_LEFT)}));
    Doc().Undo();  // the exit: refused
    EXPECT_EQ(Doc().m_nSteps, 42);
    EXPECT_STREQ(StepsPane(), "Steps: 42");
    EXPECT_TRUE(TakeHints().empty());
    EXPECT_EQ(Doc().m_layout.m_bigSqure.m_nY, 0);
    EXPECT_EQ(int(answers->Seen().size()), seen);
}

}  // namespace
