// Whole small files read with a limit: the buffer follows the file, not the
// limit, so the bounds must hold however the file's size is told: files at,
// under and over the limit, an empty file, and files of /proc, which say they
// are empty and are not.
#include "framework/RegularFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

std::string Pattern(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = char('a' + (i * 7 + i / 251) % 26);
    return text;
}

fs::path WriteAll(const std::string& text) {
    const fs::path path = tolvex::test::TestDir() / "file";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(RegularFile, FilesAtUnderAndOverTheLimit) {
    struct Row {
        std::size_t fileBytes;
        std::size_t limit;
        AfxReadResult result;
        std::size_t kept;
    };
    const Row rows[] = {
        {0, 16, AfxReadResult::read, 0},
        {0, 0, AfxReadResult::read, 0},
        {1, 0, AfxReadResult::tooLarge, 0},
        {15, 16, AfxReadResult::read, 15},
        {16, 16, AfxReadResult::read, 16},
        {17, 16, AfxReadResult::tooLarge, 16},
        {100000, 4096, AfxReadResult::tooLarge, 4096},
        {100000, 99999, AfxReadResult::tooLarge, 99999},
        {100000, 100000, AfxReadResult::read, 100000},
        {100000, 8u << 20, AfxReadResult::read, 100000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.fileBytes) + " bytes, limit " + std::to_string(row.limit));
        const std::string text = Pattern(row.fileBytes);
        const fs::path path = WriteAll(text);
        std::string bytes = "left from before";
        EXPECT_EQ(AfxReadRegularFile(path.c_str(), row.limit, bytes), row.result);
        EXPECT_EQ(bytes, text.substr(0, row.kept));
        fs::remove(path);
    }
}

// /proc says 0 for its files' sizes; what they hold is read all the same, past
// any first guess of the buffer's size, and still cut at the limit.
TEST(RegularFile, FilesThatSayTheyAreEmpty) {
    ASSERT_EQ(fs::file_size("/proc/self/smaps"), 0u) << "this system's /proc tells file sizes";
    std::string whole;
    ASSERT_EQ(AfxReadRegularFile("/proc/self/smaps", 16u << 20, whole), AfxReadResult::read);
    ASSERT_GT(whole.size(), 3u * 4096) << "the test needs a file longer than a few pages";
    EXPECT_EQ(whole.back(), '\n');
    EXPECT_NE(whole.find("Rss:"), std::string::npos);

    std::string status;
    ASSERT_EQ(AfxReadRegularFile("/proc/self/status", 1u << 20, status), AfxReadResult::read);
    EXPECT_EQ(status.rfind("Name:", 0), 0u) << status.substr(0, 40);
    EXPECT_NE(status.find("\nVmHWM:"), std::string::npos);

    std::string cut;
    ASSERT_EQ(AfxReadRegularFile("/proc/self/smaps", 5000, cut), AfxReadResult::tooLarge);
    EXPECT_EQ(cut.size(), 5000u);
    // The first lines name the program's first mapping in both reads.
    EXPECT_EQ(cut.substr(0, cut.find('\n')), whole.substr(0, whole.find('\n')));
}

TEST(RegularFile, WhatIsNotARegularFileIsNotRead) {
    const fs::path folder = tolvex::test::TestDir();
    std::string bytes = "left from before";
    EXPECT_EQ(AfxReadRegularFile((folder / "nothing").c_str(), 16, bytes), AfxReadResult::absent);
    EXPECT_TRUE(bytes.empty());
    bytes = "left from before";
    EXPECT_EQ(AfxReadRegularFile(folder.c_str(), 16, bytes), AfxReadResult::notRegular);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(AfxReadRegularFile(nullptr, 16, bytes), AfxReadResult::absent);
}

}  // namespace
