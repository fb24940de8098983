// The application's profile as the recent-file list uses it: read once at
// start-up, written at the end, and never a way for a file name or a
// masked profile to hang the start, inject settings or replace what is not a
// regular file.
#include "framework/RecentFileList.h"
#include "tests/framework/gui/FrameworkFixture.h"
#include "tests/support/FileNodes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using ProfileTest = FrameworkTest;

std::vector<std::string> RecentFiles(const CWinApp& app) {
    std::vector<std::string> names;
    for (int i = 0; i < app.m_pRecentFileList->GetCount(); ++i) names.push_back((*app.m_pRecentFileList)[i].str());
    return names;
}

// In place of the profile: a FIFO, a link to one, a link to a private device
// node (root only), a folder. The start does not wait on any of them, and the
// end writes over none of them.
TEST_F(ProfileTest, AProfileThatIsNoRegularFileNeitherHoldsTheStartNorIsWrittenOver) {
    const fs::path profile = App().m_strProfileName.str();
    const fs::path game = testDir / "game.tst";
    std::ofstream(game) << "1234";
    using tolvex::test::NodeKind;
    const tolvex::test::CNodeCase cases[] = {
        {"fifo", NodeKind::fifo, false},
        {"link to a fifo", NodeKind::fifo, true},
        {"link to a device", NodeKind::device, true},
        {"folder", NodeKind::folder, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(profile);
        const fs::path node = tolvex::test::MakeNodeCase(c, profile, testDir);
        if (node.empty()) {
            EXPECT_NE(::geteuid(), 0u) << "cannot make the node";
            continue;
        }
        const auto before = tolvex::test::IdentityOf(node);

        ::alarm(30);  // a start that waits on the profile ends the test here
        Restart();
        ::alarm(0);
        EXPECT_TRUE(RecentFiles(App()).empty());
        ASSERT_NE(App().OpenDocumentFile(game.c_str()), nullptr);
        EXPECT_EQ(RecentFiles(App()), std::vector<std::string>{game.string()});
        Restart();  // the end would write the list

        EXPECT_EQ(tolvex::test::IdentityOf(node), before);
        EXPECT_EQ(fs::is_symlink(profile), c.link);
        fs::remove_all(profile);
        fs::remove(node);
    }
}

// Every name the profile can hold comes back exactly, trailing spaces and
// bytes that are not UTF-8 included; a name with a line break stays out of
// the list, so it cannot cut an entry or add a section.
TEST_F(ProfileTest, RecentFileNamesComeBackExactlyOrStayOut) {
    const std::string names[] = {
        "line\n[Injected]\nFile1=break.tst",
        " spaces around ",
        "\"quoted\"",
        "lat\xe9.tst",
    };
    for (const std::string& name : names) {
        const fs::path path = testDir / name;
        std::ofstream(path) << "abcd";
        ASSERT_NE(App().OpenDocumentFile(path.c_str()), nullptr) << name;
    }
    const std::vector<std::string> expected = {
        (testDir / names[3]).string(), (testDir / names[2]).string(), (testDir / names[1]).string()};
    EXPECT_EQ(RecentFiles(App()), expected);
    Restart();
    EXPECT_EQ(RecentFiles(App()), expected);
    const std::string ini = ReadAll(App().m_strProfileName.str());
    EXPECT_EQ(ini.find("Injected"), std::string::npos) << ini;
    EXPECT_EQ(std::count(ini.begin(), ini.end(), '['), 1) << ini;
    Restart();  // and again, unchanged
    EXPECT_EQ(RecentFiles(App()), expected);
    EXPECT_EQ(ReadAll(App().m_strProfileName.str()), ini);
}

// A profile damaged or far too large: its first entries are used, and the
// file is left as it is rather than cut down to what was read.
TEST_F(ProfileTest, AHugeProfileIsReadInPartAndLeftAsItIs) {
    const fs::path profile = App().m_strProfileName.str();
    {
        std::ofstream out(profile, std::ios::binary);
        out << "[Recent File List]\nFile1=" << (testDir / "first.tst").string() << "\n";
        for (int i = 0; i < 20000; ++i) out << "garbage \x01\xff line " << i << "\n";
    }
    const std::string before = ReadAll(profile);
    Restart();
    EXPECT_EQ(RecentFiles(App()), std::vector<std::string>{(testDir / "first.tst").string()});
    const fs::path game = testDir / "game.tst";
    std::ofstream(game) << "1234";
    ASSERT_NE(App().OpenDocumentFile(game.c_str()), nullptr);
    Restart();
    EXPECT_EQ(ReadAll(profile), before);
}

// A relative XDG_CONFIG_HOME is not a base folder: the profile stays in the
// home folder's .config, not below the current folder.
TEST_F(ProfileTest, ARelativeConfigHomeIsIgnored) {
    const std::string saved = std::getenv("XDG_CONFIG_HOME");
    const fs::path cwd = fs::current_path();
    fs::current_path(testDir);
    ::setenv("XDG_CONFIG_HOME", "relative-config", 1);
    Restart();
    const fs::path game = testDir / "game.tst";
    std::ofstream(game) << "1234";
    ASSERT_NE(App().OpenDocumentFile(game.c_str()), nullptr);
    const std::string profile = App().m_strProfileName.str();
    Restart();
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    fs::current_path(cwd);
    EXPECT_EQ(fs::path(profile).parent_path(), fs::path(std::getenv("HOME")) / ".config");
    EXPECT_TRUE(fs::is_regular_file(profile));
    EXPECT_FALSE(fs::exists(testDir / "relative-config"));
    fs::remove(profile);
}

}  // namespace
