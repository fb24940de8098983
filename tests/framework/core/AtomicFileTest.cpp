// CAtomicFile: a save replaces the target as a whole or not at all.
#include "framework/Archive.h"
#include "framework/AtomicFile.h"
#include "framework/Exception.h"
#include "tests/support/FileNodes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <grp.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        testDir = tolvex::test::TestDir();
        targetPath = testDir / "game.tvx";
    }
    void TearDown() override { CFile::ClearFaultInjection(); }

    void WriteTarget(const std::string& bytes, fs::perms perms = fs::perms(0644)) {
        std::ofstream(targetPath, std::ios::binary) << bytes;
        fs::permissions(targetPath, perms);
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in the folder: a failed save leaves no temporary behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(testDir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static unsigned Mode(const fs::path& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }

    fs::path testDir;
    fs::path targetPath;
};

TEST_F(AtomicFileTest, CommitReplacesTheTargetAndKeepsItsPermissions) {
    WriteTarget("old contents", fs::perms(0640));
    CAtomicFile file;
    ASSERT_TRUE(file.Open(targetPath.c_str()));
    EXPECT_EQ(fs::path(file.GetTempPath().GetString()).parent_path(), testDir);
    file.Write("new", 3);
    EXPECT_EQ(Contents(targetPath), "old contents");  // nothing shows before the commit
    file.Commit();
    EXPECT_EQ(Contents(targetPath), "new");
    EXPECT_EQ(Mode(targetPath), 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"game.tvx"});
}

TEST_F(AtomicFileTest, NewFileTakesTheUmask) {
    const mode_t old = ::umask(027);
    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(targetPath.c_str()));
        file.Write("x", 1);
        file.Close();  // closing commits
    }
    ::umask(old);
    EXPECT_EQ(Contents(targetPath), "x");
    EXPECT_EQ(Mode(targetPath), 0640u);
}

TEST_F(AtomicFileTest, WithoutCommitNothingChanges) {
    WriteTarget("keep me");
    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(targetPath.c_str()));
        file.Write("lost", 4);
    }
    EXPECT_EQ(Contents(targetPath), "keep me");
    CAtomicFile aborted;
    ASSERT_TRUE(aborted.Open(targetPath.c_str()));
    aborted.Write("lost", 4);
    aborted.Abort();
    EXPECT_EQ(Contents(targetPath), "keep me");
    EXPECT_EQ(Names(), std::vector<std::string>{"game.tvx"});
}

TEST_F(AtomicFileTest, RefusesTargetsItMustNotReplace) {
    WriteTarget("read only", fs::perms(0444));
    fs::create_directory(testDir / "folder");
    const std::pair<fs::path, int> rows[] = {
        {targetPath, CFileException::accessDenied},
        {testDir / "folder", CFileException::invalidFile},
        {testDir / "missing" / "game.tvx", CFileException::fileNotFound},
        {targetPath / "x.tvx", CFileException::badPath},
    };
    for (const auto& [path, cause] : rows) {
        SCOPED_TRACE(path);
        CAtomicFile file;
        CFileException e;
        EXPECT_FALSE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite, &e));
        EXPECT_EQ(e.m_cause, cause);
    }
    EXPECT_EQ(Contents(targetPath), "read only");
    EXPECT_EQ((std::vector<std::string>{"folder", "game.tvx"}), Names());
}

TEST_F(AtomicFileTest, FailedSaveLeavesTheTargetByteForByte) {
    const std::string old(500, 'o');
    struct Row {
        const char* name;
        CFile::Fault fault;
        int errorNumber;
        int cause;
    };
    const Row rows[] = {
        {"disk full while writing", CFile::Fault::write, ENOSPC, CFileException::diskFull},
        {"error while committing", CFile::Fault::commit, EIO, CFileException::hardIO},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteTarget(old);
        int cause = CFileException::none;
        try {
            CAtomicFile file;
            ASSERT_TRUE(file.Open(targetPath.c_str()));
            CFile::SetFaultInjection(row.fault, row.errorNumber, 100);
            CArchive ar(&file, CArchive::store, 64);
            const std::string bytes(300, 'n');
            ar.Write(bytes.data(), UINT(bytes.size()));
            ar.Close();
            file.Commit();
        } catch (const CFileException& e) {
            cause = e.m_cause;
        }
        CFile::ClearFaultInjection();
        EXPECT_EQ(cause, row.cause);
        EXPECT_EQ(Contents(targetPath), old);
        EXPECT_EQ(Names(), std::vector<std::string>{"game.tvx"});
    }
}

TEST_F(AtomicFileTest, ReplacesTheFileBehindASymbolicLink) {
    WriteTarget("old");
    const fs::path link = testDir / "link.tvx";
    fs::create_symlink(targetPath, link);
    CAtomicFile file;
    ASSERT_TRUE(file.Open(link.c_str()));
    file.Write("new", 3);
    file.Commit();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(targetPath), "new");
}

// Links that name nothing yet, or name the file through other links and
// relative paths: the file they end at is written, every link stays.
TEST_F(AtomicFileTest, ALinkIsNeverReplacedWhereverItPoints) {
    fs::create_directory(testDir / "real");
    fs::create_directory(testDir / "links");
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it names
        std::string saved;                                    // the link saved through
        std::string file;                                     // the file that gets the bytes
    };
    const Row rows[] = {
        {"dangling", {{"links/new.tvx", "../real/new.tvx"}}, "links/new.tvx", "real/new.tvx"},
        {"chain", {{"links/b.tvx", "a.tvx"}, {"links/a.tvx", "../real/chain.tvx"}}, "links/b.tvx", "real/chain.tvx"},
        {"absolute", {{"links/abs.tvx", (testDir / "real/abs.tvx").string()}}, "links/abs.tvx", "real/abs.tvx"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& [link, target] : row.links) fs::create_symlink(target, testDir / link);
        CAtomicFile file;
        ASSERT_TRUE(file.Open((testDir / row.saved).c_str()));
        file.Write("saved", 5);
        file.Commit();
        EXPECT_EQ(Contents(testDir / row.file), "saved");
        for (const auto& [link, target] : row.links) {
            EXPECT_TRUE(fs::is_symlink(testDir / link)) << link;
            EXPECT_EQ(fs::read_symlink(testDir / link).string(), target);
        }
    }
    // A loop of links is refused, nothing written.
    fs::create_symlink("loop2.tvx", testDir / "links/loop1.tvx");
    fs::create_symlink("loop1.tvx", testDir / "links/loop2.tvx");
    CAtomicFile loop;
    CFileException e;
    EXPECT_FALSE(loop.Open((testDir / "links/loop1.tvx").c_str(), CFile::modeCreate | CFile::modeWrite, &e));
    EXPECT_EQ(e.m_cause, CFileException::badPath);
}

// A save writes a regular file or creates one, and nothing else: a device,
// a FIFO, a socket or a folder stays what it is, named directly or through a
// link, and no temporary is left beside it. (Only private nodes of this
// test's own folder; a device node needs root.)
TEST_F(AtomicFileTest, WritesOverNothingButARegularFile) {
    using tolvex::test::NodeKind;
    const std::pair<const char*, NodeKind> kinds[] = {
        {"device", NodeKind::device},
        {"fifo", NodeKind::fifo},
        {"socket", NodeKind::socket},
        {"folder", NodeKind::folder},
    };
    int tried = 0;
    for (const auto& [name, kind] : kinds) {
        SCOPED_TRACE(name);
        const fs::path node = testDir / name;
        if (!tolvex::test::MakeNode(kind, node)) {
            EXPECT_TRUE(kind == NodeKind::device && ::geteuid() != 0) << "cannot make the node";
            continue;
        }
        ++tried;
        const auto before = tolvex::test::IdentityOf(node);
        const fs::path link = testDir / (std::string(name) + "-link");
        fs::create_symlink(node.filename(), link);
        for (const fs::path& path : {node, link}) {
            SCOPED_TRACE(path.filename());
            CAtomicFile file;
            CFileException e;
            EXPECT_FALSE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite, &e));
            EXPECT_EQ(e.m_cause, CFileException::invalidFile);
            EXPECT_FALSE(CAtomicFile::IsWritableFile(path.c_str()));
        }
        EXPECT_EQ(tolvex::test::IdentityOf(node), before);
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_GE(tried, 3);
    for (const std::string& name : Names()) EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
}

// The decision to save without asking for a name and the save itself agree:
// what IsWritableFile calls writable opens, what it refuses is refused.
TEST_F(AtomicFileTest, TheWritableTestAndTheSaveAgree) {
    struct Row {
        const char* name;
        unsigned mode;
        bool writable;
    };
    const Row rows[] = {
        {"owner may write", 0644, true},
        {"group may write", 0464, ::geteuid() == 0},  // root may write what any write bit allows
        {"nobody may write", 0444, false},            // also for root
        {"no bits at all", 0000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteTarget("old", fs::perms(row.mode));
        EXPECT_EQ(bool(CAtomicFile::IsWritableFile(targetPath.c_str())), row.writable);
        CAtomicFile file;
        CFileException e;
        EXPECT_EQ(bool(file.Open(targetPath.c_str(), CFile::modeCreate | CFile::modeWrite, &e)), row.writable);
        if (!row.writable) {
            EXPECT_EQ(e.m_cause, CFileException::accessDenied);
        }
        file.Abort();
        fs::permissions(targetPath, fs::perms(0644));
        EXPECT_EQ(Contents(targetPath), "old");
    }
}

TEST_F(AtomicFileTest, AFileWithOtherHardLinksIsWrittenInPlace) {
    WriteTarget("old contents, longer than the new", fs::perms(0640));
    const fs::path other = testDir / "other-name.tvx";
    fs::create_hard_link(targetPath, other);
    struct stat before {};
    ::stat(targetPath.c_str(), &before);
    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(targetPath.c_str()));
        EXPECT_TRUE(file.IsInPlace());
        file.Write("new", 3);
        EXPECT_EQ(Contents(targetPath), "old contents, longer than the new");  // nothing before the commit
        file.Commit();
    }
    struct stat after {};
    ::stat(targetPath.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(Contents(other), "new");
    EXPECT_EQ(Mode(targetPath), 0640u);

    // An aborted or failed save in place leaves the file as it was.
    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(targetPath.c_str()));
        file.Write("lost", 4);
    }
    CFile::SetFaultInjection(CFile::Fault::commit, EIO);
    CAtomicFile failing;
    ASSERT_TRUE(failing.Open(targetPath.c_str()));
    failing.Write("lost", 4);
    EXPECT_THROW(failing.Commit(), CFileException);
    EXPECT_EQ(Contents(other), "new");
    EXPECT_EQ((std::vector<std::string>{"game.tvx", "other-name.tvx"}), Names());
}

// Runs body in a child process in folder dir with another user's ids (root
// only), so that the body reaches the folder without passing those above it;
// true when the body returned true there.
bool RunAsUser(const fs::path& dir, uid_t uid, gid_t gid, const std::function<bool()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0 || ::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

constexpr uid_t kOtherUser = 54321;
constexpr gid_t kOtherGroup = 54322;

// A writable game file in a folder that takes no new file (a shared folder)
// is written in place rather than refused.
TEST_F(AtomicFileTest, AFolderThatTakesNoNewFileStillHasItsFileRewritten) {
    WriteTarget("old", fs::perms(0644));
    auto save = [] {
        CAtomicFile file;
        if (!file.Open("game.tvx") || !file.IsInPlace()) return false;
        file.Write("new", 3);
        file.Commit();
        return true;
    };
    if (::geteuid() == 0) {
        // Root writes into any folder: a user of no account saves instead.
        ASSERT_EQ(::chown(targetPath.c_str(), kOtherUser, kOtherGroup), 0);
        fs::permissions(testDir, fs::perms(0755));
        EXPECT_TRUE(RunAsUser(testDir, kOtherUser, kOtherGroup, save));
    } else {
        fs::permissions(testDir, fs::perms(0555));
        const fs::path cwd = fs::current_path();
        fs::current_path(testDir);
        EXPECT_TRUE(save());
        fs::current_path(cwd);
        fs::permissions(testDir, fs::perms(0755));
    }
    EXPECT_EQ(Contents(targetPath), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{"game.tvx"});
}

// Saved by root, another user's file stays that user's, with its group and
// mode; where the owner cannot be kept by a new file, the old one is
// rewritten.
TEST_F(AtomicFileTest, AReplacedFileKeepsItsOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    WriteTarget("old", fs::perms(0640));
    ASSERT_EQ(::chown(targetPath.c_str(), kOtherUser, kOtherGroup), 0);
    struct stat before {};
    ::stat(targetPath.c_str(), &before);
    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(targetPath.c_str()));
        EXPECT_FALSE(file.IsInPlace());
        file.Write("by root", 7);
        file.Commit();
    }
    struct stat after {};
    ::stat(targetPath.c_str(), &after);
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not rewritten
    EXPECT_EQ(after.st_uid, kOtherUser);
    EXPECT_EQ(after.st_gid, kOtherGroup);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(Contents(targetPath), "by root");

    // A user who may write the file and its folder but cannot give a new file
    // the owner: the file is rewritten and keeps its owner.
    fs::permissions(targetPath, fs::perms(0666));
    fs::permissions(testDir, fs::perms(0777));
    EXPECT_TRUE(RunAsUser(testDir, kOtherUser + 10, kOtherGroup + 10, [] {
        CAtomicFile file;
        if (!file.Open("game.tvx") || !file.IsInPlace()) return false;
        file.Write("by another", 10);
        file.Commit();
        return true;
    }));
    ::stat(targetPath.c_str(), &after);
    EXPECT_EQ(after.st_uid, kOtherUser);
    EXPECT_EQ(after.st_gid, kOtherGroup);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(Contents(targetPath), "by another");
    EXPECT_EQ(Names(), std::vector<std::string>{"game.tvx"});
}

// A save killed before its commit leaves its temporary; the next save of the
// same file removes it, and only such leftovers: not another file's, not
// names that merely look alike, not the temporary of a save still running.
TEST_F(AtomicFileTest, TheNextSaveRemovesAKilledSavesTemporary) {
    WriteTarget("old");
    const pid_t pid = ::fork();
    if (pid == 0) {
        CAtomicFile file;
        if (file.Open(targetPath.c_str())) file.Write("half", 4);
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 2u);
    const std::string leftover = names[0];
    EXPECT_EQ(leftover.rfind(".game.tvx.saving-", 0), 0u) << leftover;
    EXPECT_EQ(Contents(targetPath), "old");

    const std::vector<std::string> kept = {
        ".game.tvx.saving-abc12",    // one letter short
        ".game.tvx.saving-abc12!",   // not a letter
        ".game.tvx.XyZ123",          // another program's naming
        ".other.tvx.saving-AbC123",  // another file's
        "game.tvx.saving-AbC123",    // not hidden
    };
    for (const std::string& name : kept) std::ofstream(testDir / name) << "keep";
    fs::create_symlink("game.tvx", testDir / ".game.tvx.saving-Link00");

    CAtomicFile running;  // a save in progress holds its temporary
    ASSERT_TRUE(running.Open(targetPath.c_str()));
    const std::string runningTemp = fs::path(running.GetTempPath().GetString()).filename();

    CAtomicFile file;
    ASSERT_TRUE(file.Open(targetPath.c_str()));
    file.Write("new", 3);
    file.Commit();
    EXPECT_EQ(Contents(targetPath), "new");
    names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), leftover), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), runningTemp), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), ".game.tvx.saving-Link00"), 1);
    for (const std::string& name : kept) EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    running.Write("last", 4);
    running.Commit();
    EXPECT_EQ(Contents(targetPath), "last");
}

}  // namespace
