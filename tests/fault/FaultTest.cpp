// Saving and opening game files when the disk misbehaves under the game: a full
// filesystem, a read-only folder, a folder removed while the dialog was open,
// a path that became a folder, a file that shrinks or vanishes between the
// dialog and the read. Each time the player sees the message the game defines
// for the cause, the game in memory is as it was, and no file is damaged.
//
// Run as root, the program first takes a private mount namespace, so that it
// can mount a 64 KiB tmpfs and a read-only bind mount that nobody else sees.
// Without one, the full disk comes from the file layer's fault injection and
// the read-only folder from its permission bits (which root ignores: that case
// is skipped then).
#include "frame/MainFrame.h"
#include "framework/File.h"
#include "framework/WinApp.h"
#include "framework/qt/WidgetAccess.h"
#include "game/TolvexDoc.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "shell/TolvexApp.h"
#include "tests/support/GameSession.h"
#include "tests/support/GameState.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool privateMounts = false;  // set in main, before any thread starts

bool TakePrivateMountNamespace() {
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0)
        return false;
    // Nothing mounted here reaches the rest of the system.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

using CBytes = std::vector<char>;

CBytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return CBytes(std::istreambuf_iterator<char>(in), {});
}
void WriteBytes(const fs::path& path, const CBytes& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Every file and folder below dir with its bytes (folders with none).
std::map<std::string, CBytes> Tree(const fs::path& dir) {
    std::map<std::string, CBytes> tree;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        tree[fs::relative(entry.path(), dir).string() + (entry.is_directory() ? "/" : "")] =
            entry.is_regular_file() ? ReadBytes(entry.path()) : CBytes{};
    return tree;
}

using tolvex::test::GameState;
using tolvex::test::StateOf;

constexpr const char* kNotFound =
    "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";

enum class Command { save, open };

// One fault: how the disk is prepared before the command, what happens to it
// while the dialogs are up, and what the player must be told.
struct CFaultCase {
    const char* name;
    Command command;
    // Prepares below dir; returns the path to answer the file dialog with, or
    // an empty path to skip the case (the reason in *pstrSkip).
    std::function<fs::path(const fs::path& dir, std::string* pstrSkip)> prepare;
    // Runs with the file dialog up (before the path is chosen), and after it
    // is confirmed (when the save or open is about to touch the file).
    std::function<void(const fs::path& path)> whileDialog, afterDialog;
    const char* message;  // %1 is the path
    bool replacePrompt;     // the save dialog asks before replacing
    bool historyKept;       // the file was never opened: the history stays
};

void PrintTo(const CFaultCase& c, std::ostream* os) { *os << c.name; }

void Nothing(const fs::path&) {}

const CBytes& OldGameBytes() {
    static const CBytes bytes = [] {
        CBytes b = ReadBytes(fs::read_symlink("/proc/self/exe").parent_path() / "default.int");
        b[206] = 7;  // another step count: a file of its own
        return b;
    }();
    return bytes;
}

fs::path FullFilesystem(const fs::path& dir, std::string*) {
    const fs::path full = dir / "full";
    fs::create_directory(full);
    if (privateMounts && ::mount("tolvex-full", full.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0) {
        WriteBytes(full / "old.tvx", OldGameBytes());
        // Fill it to the last block.
        const int fd = ::open((full / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::vector<char> block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    } else {
        WriteBytes(full / "old.tvx", OldGameBytes());
        CFile::SetFaultInjection(CFile::Fault::write, ENOSPC, 0);
    }
    return full / "old.tvx";
}

fs::path ReadOnlyFolder(const fs::path& dir, std::string* pstrSkip) {
    const fs::path ro = dir / "readonly";
    fs::create_directory(ro);
    WriteBytes(ro / "kept.tvx", OldGameBytes());
    if (privateMounts) {
        if (::mount(ro.c_str(), ro.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, ro.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            *pstrSkip = "a read-only bind mount failed";
            return {};
        }
    } else if (::geteuid() == 0) {
        *pstrSkip = "root without a private mount namespace writes into any folder";
        return {};
    } else {
        fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    }
    return ro / "new.tvx";
}

fs::path FolderToRemove(const fs::path& dir, std::string*) {
    fs::create_directory(dir / "soon-gone");
    return dir / "soon-gone" / "new.tvx";
}
void RemoveFolder(const fs::path& path) { fs::remove_all(path.parent_path()); }

fs::path NewPath(const fs::path& dir, std::string*) { return dir / "became-folder.tvx"; }
void MakeFolder(const fs::path& path) { fs::create_directory(path); }

fs::path GameToOpen(const fs::path& dir, std::string*) {
    WriteBytes(dir / "other.tvx", OldGameBytes());
    return dir / "other.tvx";
}
void Shrink(const fs::path& path) { fs::resize_file(path, 100); }
void Remove(const fs::path& path) { fs::remove(path); }

const CFaultCase kFaults[] = {
    {"SaveToAFullFilesystem", Command::save, FullFilesystem, Nothing, Nothing,
     "Destination disk drive is full.", true, false},
    {"SaveToAReadOnlyFolder", Command::save, ReadOnlyFolder, Nothing, Nothing,
     "Unable to write to %1, it is read-only or opened by someone else.", false, false},
    {"SaveToAFolderRemovedWhileTheDialogWasOpen", Command::save, FolderToRemove, RemoveFolder, Nothing, kNotFound,
     false, false},
    {"SaveOverAPathThatBecameAFolder", Command::save, NewPath, Nothing, MakeFolder,
     "An unexpected error occurred while writing %1.", false, false},
    {"OpenAFileThatShrankAfterTheDialog", Command::open, GameToOpen, Nothing, Shrink, "Unexpected file format.",
     false, false},
    {"OpenAFileThatVanishedAfterTheDialog", Command::open, GameToOpen, Nothing, Remove, kNotFound, false, true},
};

class GameFileFault : public ::testing::TestWithParam<CFaultCase>, protected tolvex::test::CGameSession {
protected:
    void SetUp() override {
        Start();
        testDir = tolvex::test::MakeTempDir("fault");
    }
    void TearDown() override {
        CFile::ClearFaultInjection();
        Stop();
        // Mounts of this test go with it.
        for (const char* mount : {"full", "readonly"})
            ::umount2((testDir / mount).c_str(), MNT_DETACH);
        std::error_code ec;
        fs::permissions(testDir / "readonly", fs::perms::owner_all, ec);
    }
    CTolvexDoc& Doc() { return *static_cast<CTolvexDoc*>(mainFrame->GetActiveDocument()); }

    fs::path testDir;
};

TEST_P(GameFileFault, ShowsTheGamesMessageAndDamagesNothing) {
    const CFaultCase& c = GetParam();
    tolvex::test::ModalAnswerer answers;

    // A game in play: New Game, two moves (so there is a history), the clock
    // stopped at a known reading.
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_NEWGAME));
    AfxPumpMessages();
    ASSERT_TRUE(Doc().MovePiece(1008, DIR_UP));
    ASSERT_TRUE(Doc().MovePiece(1002, DIR_LEFT));
    Doc().StopTimer();
    ASSERT_TRUE(Doc().CanUndo());
    const GameState before = StateOf(Doc());

    std::string skip;
    const fs::path path = c.prepare(testDir, &skip);
    if (path.empty())
        GTEST_SKIP() << skip;
    RecordProperty("private_mounts", privateMounts ? "yes" : "no");
    // The disk as the fault itself leaves it: the game must add nothing to it
    // (no temporary left behind) and take nothing from it (no file cut short).
    auto treeExpected = Tree(testDir);
    auto fault = [&](const std::function<void(const fs::path&)>& change) {
        change(path);
        treeExpected = Tree(testDir);
    };

    answers.Expect([&](QWidget* dialog) {
        fault(c.whileDialog);
        tolvex::test::ChooseFile(dialog, QString::fromStdString(path.string()));
        if (!c.replacePrompt && c.command == Command::save)
            fault(c.afterDialog);
    });
    if (c.replacePrompt)
        answers.Expect([&](QWidget* box) {
            tolvex::test::ClickBoxButton(box, QMessageBox::Yes);
            fault(c.afterDialog);
        });
    if (c.command == Command::open)
        answers.Expect([&](QWidget* box) {
            EXPECT_EQ(tolvex::test::BoxText(box).toStdString(), "Do you want to save current game?");
            tolvex::test::ClickBoxButton(box, QMessageBox::No);
            fault(c.afterDialog);
        });
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    answers.Expect([&](QWidget* box) {
        message = tolvex::test::BoxText(box);
        if (auto* mb = qobject_cast<QMessageBox*>(box))
            icon = mb->icon();
        tolvex::test::ClickBoxButton(box, QMessageBox::Ok);
    });

    if (c.command == Command::save)
        Doc().OnFileSaveGame();
    else
        Doc().OnFileOpenGame();
    CFile::ClearFaultInjection();

    ASSERT_TRUE(answers.AllAnswered()) << answers.Seen().join(" | ").toStdString();
    EXPECT_EQ(answers.Unexpected(), 0) << answers.Seen().join(" | ").toStdString();
    std::string expected = c.message;
    if (const auto at = expected.find("%1"); at != std::string::npos)
        expected.replace(at, 2, path.string());
    EXPECT_EQ(message.toStdString(), expected);
    EXPECT_EQ(icon, QMessageBox::Warning);

    // The game as it was; the history gone only where the game lets it go.
    EXPECT_EQ(StateOf(Doc()), before);
    EXPECT_EQ(bool(Doc().CanUndo()), c.historyKept);

    EXPECT_EQ(Tree(testDir), treeExpected);
}

INSTANTIATE_TEST_SUITE_P(Fault, GameFileFault, ::testing::ValuesIn(kFaults),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace

int main(int argc, char** argv) {
    tolvex::test::UsePrivateHome();
    // TOLVEX_FAULT_NO_MOUNTS=1 takes the way without mounts even as root.
    privateMounts = std::getenv("TOLVEX_FAULT_NO_MOUNTS") == nullptr && TakePrivateMountNamespace();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
