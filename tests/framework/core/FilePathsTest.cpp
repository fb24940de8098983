// The framework's path questions answered from the system's own calls: the
// full form of a path as the C++ library's lexical rules give it, and which
// paths name one file.
#include "framework/FilePaths.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(FilePaths, FullPathIsTheAbsoluteLexicallyNormalForm) {
    // The expected value is computed, not listed: "/home/pat/docs/../../sam/game.tvx" becomes
    // "/home/sam/game.tvx", "/home/pat/.." keeps a closing slash as "/home/", and "/.." stops at
    // "/". Names such as "..." and "..x" are ordinary and stay.
    const char* paths[] = {
        "/home/pat/game.tvx", "/home//pat///game.tvx", "/home/./pat/./game.tvx", "/home/pat/../sam/game.tvx",
        "/home/pat/docs/../../sam/game.tvx", "/..", "/../game.tvx", "/home/pat/", "/home/pat/.",
        "/home/pat/..", "/home/pat/../", "/", "/.", "/home/pat/...", "/home/pat/..x/.x",
        "game.tvx", "./game.tvx", "docs/../game.tvx", "../game.tvx", "../../../../../../../../../../game.tvx",
        "docs/", ".", "..",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // Both sides start relative rows from the current folder, so the test must not change it
        // in between; the lexical form needs none of these paths to exist.
        EXPECT_EQ(std::string(AfxFullPath(path).GetString()), fs::absolute(path).lexically_normal().string());
    }
    // Null cannot be a row above, since fs::path cannot be built from a null pointer.
    EXPECT_TRUE(AfxFullPath("").IsEmpty());
    EXPECT_TRUE(AfxFullPath(nullptr).IsEmpty());
}

TEST(FilePaths, SameFileHoweverReachedAndRegularFilesOnly) {
    const fs::path dir = tolvex::test::TestDir();
    const fs::path game = dir / "game.tvx", other = dir / "other.tvx", folder = dir / "folder";
    std::ofstream(game) << "a";
    std::ofstream(other) << "a";
    // The folder must exist for "folder/../game.tvx" to resolve on disk.
    fs::create_directory(folder);
    fs::create_symlink(game, dir / "link.tvx");
    fs::create_hard_link(game, dir / "hard.tvx");
    // Nobody writes to this FIFO, so a check that opened it for reading in blocking mode would
    // hang.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);

    // The last row shows that equal names are not enough: the file must exist.
    const struct {
        fs::path first, second;
        bool same;
    } pairs[] = {
        {game, game, true},
        {game, dir / "link.tvx", true},
        {game, dir / "hard.tvx", true},
        {game, dir / "folder/../game.tvx", true},
        {game, other, false},  // the same bytes, another file
        {game, dir / "missing.tvx", false},
        {dir / "missing.tvx", dir / "missing.tvx", false},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.first.string() + " / " + pair.second.string());
        EXPECT_EQ(AfxIsSameFile(pair.first.c_str(), pair.second.c_str()), pair.same);
    }
    EXPECT_FALSE(AfxIsSameFile(game.c_str(), nullptr));

    EXPECT_TRUE(AfxIsRegularFile(game.c_str()));
    // The link is followed, so its target decides.
    EXPECT_TRUE(AfxIsRegularFile((dir / "link.tvx").c_str()));
    EXPECT_FALSE(AfxIsRegularFile(folder.c_str()));
    EXPECT_FALSE(AfxIsRegularFile((dir / "fifo").c_str()));
    EXPECT_FALSE(AfxIsRegularFile((dir / "missing.tvx").c_str()));
    EXPECT_FALSE(AfxIsRegularFile(nullptr));
}

}  // namespace
