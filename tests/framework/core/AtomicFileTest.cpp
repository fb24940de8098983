// CAtomicFile: a save replaces the target as a whole or not at all.
#include "framework/Archive.h"
#include "framework/AtomicFile.h"
#include "framework/Exception.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = TolvexMakeTestDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_target = m_dir / "game.tvx";
    }
    void TearDown() override { CFile::ClearFaultInjection(); }

    void WriteTarget(const std::string& bytes, fs::perms perms = fs::perms(0644)) {
        std::ofstream(m_target, std::ios::binary) << bytes;
        fs::permissions(m_target, perms);
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in the folder: a failed save leaves no temporary behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static unsigned Mode(const fs::path& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }

    fs::path m_dir;
    fs::path m_target;
};

TEST_F(AtomicFileTest, CommitReplacesTheTargetAndKeepsItsPermissions) {
    WriteTarget("old contents", fs::perms(0640));
    CAtomicFile file;
    ASSERT_TRUE(file.Open(m_target.c_str()));
    EXPECT_EQ(fs::path(file.GetTempPath().GetString()).parent_path(), m_dir);
    file.Write("new", 3);
    EXPECT_EQ(Contents(m_target), "old contents");  // nothing shows before the commit
    file.Commit();
    EXPECT_EQ(Contents(m_target), "new");
    EXPECT_EQ(Mode(m_target), 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"game.tvx"});
}

TEST_F(AtomicFileTest, NewFileTakesTheUmask) {
    const mode_t old = ::umask(027);
    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(m_target.c_str()));
        file.Write("x", 1);
        file.Close();  // closing commits
    }
    ::umask(old);
    EXPECT_EQ(Contents(m_target), "x");
    EXPECT_EQ(Mode(m_target), 0640u);
}

TEST_F(AtomicFileTest, WithoutCommitNothingChanges) {
    WriteTarget("keep me");
    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(m_target.c_str()));
        file.Write("lost", 4);
    }
    EXPECT_EQ(Contents(m_target), "keep me");
    CAtomicFile aborted;
    ASSERT_TRUE(aborted.Open(m_target.c_str()));
    aborted.Write("lost", 4);
    aborted.Abort();
    EXPECT_EQ(Contents(m_target), "keep me");
    EXPECT_EQ(Names(), std::vector<std::string>{"game.tvx"});
}

TEST_F(AtomicFileTest, RefusesTargetsItMustNotReplace) {
    WriteTarget("read only", fs::perms(0444));
    fs::create_directory(m_dir / "folder");
    const std::pair<fs::path, int> rows[] = {
        {m_target, CFileException::accessDenied},
        {m_dir / "folder", CFileException::invalidFile},
        {m_dir / "missing" / "game.tvx", CFileException::fileNotFound},
        {m_target / "x.tvx", CFileException::badPath},
    };
    for (const auto& [path, nCause] : rows) {
        SCOPED_TRACE(path);
        CAtomicFile file;
        CFileException e;
        EXPECT_FALSE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite, &e));
        EXPECT_EQ(e.m_cause, nCause);
    }
    EXPECT_EQ(Contents(m_target), "read only");
    EXPECT_EQ((std::vector<std::string>{"folder", "game.tvx"}), Names());
}

TEST_F(AtomicFileTest, FailedSaveLeavesTheTargetByteForByte) {
    const std::string old(500, 'o');
    struct Row {
        const char* pszName;
        CFile::Fault fault;
        int nErrno;
        int nCause;
    };
    const Row rows[] = {
        {"disk full while writing", CFile::Fault::write, ENOSPC, CFileException::diskFull},
        {"error while committing", CFile::Fault::commit, EIO, CFileException::hardIO},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        WriteTarget(old);
        int nCause = CFileException::none;
        try {
            CAtomicFile file;
            ASSERT_TRUE(file.Open(m_target.c_str()));
            CFile::SetFaultInjection(row.fault, row.nErrno, 100);
            CArchive ar(&file, CArchive::store, 64);
            const std::string bytes(300, 'n');
            ar.Write(bytes.data(), UINT(bytes.size()));
            ar.Close();
            file.Commit();
        } catch (const CFileException& e) {
            nCause = e.m_cause;
        }
        CFile::ClearFaultInjection();
        EXPECT_EQ(nCause, row.nCause);
        EXPECT_EQ(Contents(m_target), old);
        EXPECT_EQ(Names(), std::vector<std::string>{"game.tvx"});
    }
}

TEST_F(AtomicFileTest, ReplacesTheFileBehindASymbolicLink) {
    WriteTarget("old");
    const fs::path link = m_dir / "link.tvx";
    fs::create_symlink(m_target, link);
    CAtomicFile file;
    ASSERT_TRUE(file.Open(link.c_str()));
    file.Write("new", 3);
    file.Commit();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(m_target), "new");
}

}  // namespace
