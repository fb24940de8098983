// CFile: opening, reading and writing, and the cause given for each failure.
#include "framework/Exception.h"
#include "framework/File.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Runs CFile against real files, a folder and a FIFO, and checks both the bytes that pass through
// and the cause reported when an operation fails. SetUp fetches the test folder before a test body
// runs, and WriteFile puts prepared content there. Failures arrive in two ways: Open fills in the
// exception object it is handed and returns false, while the opening constructor, Read and Write
// throw. Errors that are hard to provoke on a real disk are set through fault injection, on the
// class and not on one object.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        testDir = tolvex::test::TestDir();
    }
    // A fault left over from a test that stopped early would otherwise strike a later test in the
    // same process.
    void TearDown() override { CFile::ClearFaultInjection(); }

    fs::path WriteFile(const char* name, const std::string& bytes) {
        const fs::path path = testDir / name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path testDir;
};

TEST(FileException, ClassifiesErrno) {
    const std::pair<int, int> rows[] = {
        {ENOENT, CFileException::fileNotFound},   {ENOTDIR, CFileException::badPath},
        {ENAMETOOLONG, CFileException::badPath},  {EACCES, CFileException::accessDenied},
        {EPERM, CFileException::accessDenied},    {EROFS, CFileException::accessDenied},
        {ENOSPC, CFileException::diskFull},       {EDQUOT, CFileException::diskFull},
        {EMFILE, CFileException::tooManyOpenFiles}, {ENFILE, CFileException::tooManyOpenFiles},
        {EISDIR, CFileException::invalidFile},    {EIO, CFileException::hardIO},
        {EAGAIN, CFileException::sharingViolation}, {EWOULDBLOCK, CFileException::sharingViolation},
        {ENOLCK, CFileException::lockViolation},  {EINVAL, CFileException::genericException},
        {EBADF, CFileException::genericException},
    };
    for (const auto& [errorNumber, cause] : rows)
        EXPECT_EQ(CFileException::ErrnoToCause(errorNumber), cause) << "errno " << errorNumber;
}

TEST_F(FileTest, ReadsWhatWasWritten) {
    const fs::path path = testDir / "game.tvx";
    CFile out;
    ASSERT_TRUE(out.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite));
    out.Write("abcdef", 6);
    EXPECT_EQ(out.GetLength(), 6u);
    out.Close();
    EXPECT_FALSE(out.IsOpen());

    CFile in(path.c_str(), CFile::modeRead);
    EXPECT_EQ(in.GetFilePath(), CString(path.c_str()));
    EXPECT_EQ(in.GetFileName(), "game.tvx");
    EXPECT_EQ(in.GetLength(), 6u);
    // Two zero bytes remain after the six that are read, which ends the string for EXPECT_STREQ.
    char buf[8] = {};
    EXPECT_EQ(in.Read(buf, 4), 4u);
    EXPECT_EQ(in.GetPosition(), 4u);
    EXPECT_EQ(in.Read(buf + 4, 4), 2u);  // short only at the end
    EXPECT_STREQ(buf, "abcdef");
    EXPECT_EQ(in.Read(buf, 4), 0u);
}

TEST_F(FileTest, CreateTruncatesAnExistingFile) {
    const fs::path path = WriteFile("old.tvx", "0123456789");
    // Without truncation the two bytes would overwrite the start and leave the file 10 bytes long.
    CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    out.Write("xy", 2);
    out.Close();
    EXPECT_EQ(fs::file_size(path), 2u);
}

TEST_F(FileTest, OpenFailuresCarryTheirCause) {
    WriteFile("plain", "x");
    fs::create_directory(testDir / "folder");
    const fs::path fifo = testDir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Row {
        fs::path path;
        UINT flags;
        int cause;
    };
    // A missing folder gives the same cause as a missing file (ENOENT), whereas a plain file used
    // as a folder gives badPath (ENOTDIR).
    const Row rows[] = {
        {testDir / "missing.tvx", CFile::modeRead, CFileException::fileNotFound},
        {testDir / "nofolder" / "x.tvx", CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound},
        {testDir / "plain" / "x.tvx", CFile::modeRead, CFileException::badPath},
        {testDir / "folder", CFile::modeRead, CFileException::invalidFile},
        {testDir / "folder", CFile::modeCreate | CFile::modeWrite, CFileException::invalidFile},
        // A FIFO without a writer would block a plain open.
        {fifo, CFile::modeRead, CFileException::invalidFile},
        {"/dev/null", CFile::modeRead, CFileException::invalidFile},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        CFile file;
        // A fresh object for each row, so that no cause or file name carries over from the row
        // before.
        CFileException e;
        EXPECT_FALSE(file.Open(row.path.c_str(), row.flags, &e));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(e.m_cause, row.cause);
        EXPECT_EQ(e.m_strFileName, CString(row.path.c_str()));
    }
}

TEST_F(FileTest, OpeningConstructorRaisesTheCause) {
    const fs::path path = testDir / "missing.tvx";
    try {
        CFile file(path.c_str(), CFile::modeRead);
        FAIL() << "opened a missing file";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e.m_lOsError, ENOENT);
        EXPECT_EQ(e.m_strFileName, CString(path.c_str()));
    }
}

TEST_F(FileTest, InjectedFaultsActLikeTheDisk) {
    const fs::path path = WriteFile("data", "0123456789");

    CFile::SetFaultInjection(CFile::Fault::open, EMFILE);
    CFileException e;
    CFile file;
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::tooManyOpenFiles);
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));  // the open fault happens once

    // The third argument is the number of bytes let through first. The read asks for 10 and meets
    // the fault after 3, and it must throw rather than return a short count.
    CFile::SetFaultInjection(CFile::Fault::read, EIO, 3);
    char buf[10];
    try {
        file.Read(buf, 10);
        FAIL() << "read past the fault";
    } catch (const CFileException& ex) {
        EXPECT_EQ(ex.m_cause, CFileException::hardIO);
    }
    file.Close();

    CFile::SetFaultInjection(CFile::Fault::write, ENOSPC, 5);
    // modeCreate empties the ten-byte file, so the final size counts new bytes only.
    CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    out.Write("abc", 3);
    try {
        // Three of the five allowed bytes are used up, so only "de" still fits and the call
        // throws, with "abcde" on disk.
        out.Write("defgh", 5);
        FAIL() << "wrote past a full disk";
    } catch (const CFileException& ex) {
        EXPECT_EQ(ex.m_cause, CFileException::diskFull);
        EXPECT_EQ(ex.m_lOsError, ENOSPC);
    }
    out.Close();
    EXPECT_EQ(fs::file_size(path), 5u);  // what fitted is on disk
}

}  // namespace
