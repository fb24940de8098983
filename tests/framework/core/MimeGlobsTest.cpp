// The desktop's file types by name, from the glob files of its MIME folders:
// the lines as update-mime-database writes them, the folders' ranks, and a
// glob file that is a FIFO or a device, which is passed by without waiting.
#include "framework/MimeGlobs.h"
#include "tests/support/FileNodes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void WriteAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(MimeGlobs, LinesAreReadAsTheDatabaseWritesThem) {
    struct Row {
        const char* line;
        bool pattern;
        int weight;
        const char* type;
        const char* glob;
        bool caseSensitive;
    };
    const Row rows[] = {
        {"80:text/html:*.html", true, 80, "text/html", "*.html", false},
        {"50:text/x-c++src:*.C:cs", true, 50, "text/x-c++src", "*.C", true},
        {"50:application/x-core:core:cs", true, 50, "application/x-core", "core", true},
        {"50:application/x-tolvex-document:*.tvx", true, 50, "application/x-tolvex-document", "*.tvx", false},
        {"50:application/x-other:__NOGLOBS__", true, 50, "application/x-other", "__NOGLOBS__", false},
        {"text/plain:*.txt", true, 50, "text/plain", "*.txt", false},  // the older globs file
        {"# update-mime-database made this file", false, 0, "", "", false},
        {"", false, 0, "", "", false},
        {"80:text/html:", false, 0, "", "", false},
        {"80:nonsense:*.x", false, 0, "", "", false},
        {"junk", false, 0, "", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        std::vector<CMimeGlob> globs;
        AfxForEachMimeGlob(std::string(row.line) + "\n", [&globs](const CMimeGlob& glob) { globs.push_back(glob); });
        ASSERT_EQ(globs.size(), row.pattern ? 1u : 0u);
        if (!row.pattern) continue;
        EXPECT_EQ(globs[0].nWeight, row.weight);
        EXPECT_EQ(globs[0].strType, row.type);
        EXPECT_EQ(globs[0].strPattern, row.glob);
        EXPECT_EQ(globs[0].bCaseSensitive, row.caseSensitive);
    }
}

// A whole text, line after line: nothing of one line (its flag, its weight)
// carries over to the next, CR LF ends a line too, and the last line needs no
// newline.
TEST(MimeGlobs, EachLineOfATextStandsOnItsOwn) {
    std::vector<CMimeGlob> globs;
    AfxForEachMimeGlob("80:text/x-a:*.A:cs\r\n# a comment\n\ntext/x-b:*.b\n30:text/x-c:*.c:x,cs\n20:text/x-d:*.d",
                       [&globs](const CMimeGlob& glob) { globs.push_back(glob); });
    ASSERT_EQ(globs.size(), 4u);
    const struct {
        int weight;
        const char* type;
        const char* pattern;
        bool caseSensitive;
    } expected[] = {{80, "text/x-a", "*.A", true}, {50, "text/x-b", "*.b", false},
                    {30, "text/x-c", "*.c", true}, {20, "text/x-d", "*.d", false}};
    for (std::size_t i = 0; i < globs.size(); ++i) {
        SCOPED_TRACE(expected[i].type);
        EXPECT_EQ(globs[i].nWeight, expected[i].weight);
        EXPECT_EQ(globs[i].strType, expected[i].type);
        EXPECT_EQ(globs[i].strPattern, expected[i].pattern);
        EXPECT_EQ(globs[i].bCaseSensitive, expected[i].caseSensitive);
    }
}

TEST(MimeGlobs, TypesComeFromEveryFolderTheFirstRankingHighest) {
    const fs::path dir = tolvex::test::TestDir();
    const fs::path user = dir / "user/mime", system = dir / "system/mime", old = dir / "old/mime";
    WriteAll(user / "globs2", "# made by update-mime-database\n"
                              "50:application/x-mine:*.tvx\n"
                              "50:application/x-silenced:__NOGLOBS__\n"
                              "50:application/x-silenced:*.new\n");
    WriteAll(system / "globs2", "50:application/x-other:*.TVX\n"
                                "50:application/x-exact:*.Tvx:cs\n"
                                "50:application/x-silenced:*.tvx\n"
                                "50:application/x-mine:*.tvx\n");
    WriteAll(old / "globs", "application/x-old:*.tvx\n");
    const std::vector<std::string> folders = {user.string(), system.string(), old.string(),
                                              (dir / "missing/mime").string()};
    // Case-insensitive unless marked; a type said once; __NOGLOBS__ drops the
    // patterns of the folders below, not the folder's own.
    EXPECT_EQ(AfxMimeTypesOfFileName(folders, "file.tvx"),
              (std::vector<std::string>{"application/x-mine", "application/x-other", "application/x-old"}));
    EXPECT_EQ(AfxMimeTypesOfFileName(folders, "file.Tvx"),
              (std::vector<std::string>{"application/x-mine", "application/x-other", "application/x-exact",
                                        "application/x-old"}));
    EXPECT_EQ(AfxMimeTypesOfFileName(folders, "file.new"), (std::vector<std::string>{"application/x-silenced"}));
    EXPECT_EQ(AfxMimeTypesOfFileName(folders, "file.none"), (std::vector<std::string>{}));
}

// A glob file that is a FIFO (or a link to one, or to a device) is no
// database: it is not opened, so nothing waits for a writer.
TEST(MimeGlobs, AGlobFileThatIsNoRegularFileIsPassedByWithoutWaiting) {
    const fs::path dir = tolvex::test::TestDir();
    using tolvex::test::NodeKind;
    const tolvex::test::CNodeCase cases[] = {
        {"fifo", NodeKind::fifo, false},
        {"link to a fifo", NodeKind::fifo, true},
        {"link to a device", NodeKind::device, true},
    };
    WriteAll(dir / "system/mime/globs2", "50:application/x-other:*.tvx\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path user = dir / c.name / "mime";
        fs::create_directories(user);
        const fs::path node = tolvex::test::MakeNodeCase(c, user / "globs2", dir);
        if (node.empty()) {
            EXPECT_NE(::geteuid(), 0u) << "cannot make the node";
            continue;
        }
        ::alarm(30);  // a read that waits on the FIFO ends the test here
        EXPECT_EQ(AfxMimeTypesOfFileName({user.string(), (dir / "system/mime").string()}, "file.tvx"),
                  (std::vector<std::string>{"application/x-other"}));
        ::alarm(0);
    }
}

}  // namespace
