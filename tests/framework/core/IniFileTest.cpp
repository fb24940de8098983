// CIniFile: the profile read once, values that read back exactly, and files
// that are not what they seem (FIFOs, devices, huge or damaged ones).
#include "framework/IniFile.h"
#include "tests/support/FileNodes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Checks CIniFile first on text in memory, then on files. The in-memory tests feed text through
// SetText, look up or edit entries, and compare GetText with the exact bytes expected, so that a
// change to a line that should stay is noticed. The disk tests call Load and Save on regular
// files, FIFOs, devices and links, and check the result returned as well as what the object or the
// disk holds afterwards.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Folds the success flag and output string of GetValue into one result, so that a missing entry
// (nullopt) stays distinct from an empty value ("").
std::optional<std::string> Value(const CIniFile& ini, const char* section, const char* entry) {
    CString str;
    if (!ini.GetValue(section, entry, str)) return std::nullopt;
    return str.str();
}

TEST(IniFile, ReadsEntriesAsTheyAreWritten) {
    struct Row {
        const char* name;
        std::string text;
        const char* section;
        const char* entry;
        std::optional<std::string> value;
    };
    // Blanks around names and values are dropped. One enclosing pair of quotes is removed, but a
    // lone quote stays. The first '=' splits the line, so K=a=b gives a=b. The first match wins
    // even when the section appears again, so K gives 1, not 2 or 3.
    const Row rows[] = {
        {"plain", "[Recent File List]\nFile1=/a/b.tvx\n", "Recent File List", "File1", "/a/b.tvx"},
        {"any case", "[recent FILE list]\nfile1=/a\n", "Recent File List", "File1", "/a"},
        {"blanks around", "  [ S ]  \n  K  =  v w  \n", "S", "K", "v w"},
        {"CR LF", "[S]\r\nK=v\r\n", "S", "K", "v"},
        {"no last line break", "[S]\nK=v", "S", "K", "v"},
        {"quoted", "[S]\nK=\" v \"\n", "S", "K", " v "},
        {"one quote is kept", "[S]\nK=\"v\n", "S", "K", "\"v"},
        {"equals in the value", "[S]\nK=a=b\n", "S", "K", "a=b"},
        {"empty value", "[S]\nK=\n", "S", "K", ""},
        {"bytes that are not UTF-8", "[S]\nK=/lat\xe9.tvx\n", "S", "K", "/lat\xe9.tvx"},
        {"first of two", "[S]\nK=1\nK=2\n[S]\nK=3\n", "S", "K", "1"},
        {"garbage around", "\x01\x02\xff\n[S]\n=x\n\xfe\xfe\nK=v\n[T\n", "S", "K", "v"},
        {"other section", "[T]\nK=v\n", "S", "K", std::nullopt},
        {"before any section", "K=v\n[S]\n", "S", "K", std::nullopt},
        {"a section ends at the next", "[S]\n[T]\nK=v\n", "S", "K", std::nullopt},
        {"empty text", "", "S", "K", std::nullopt},
    };
    // A last line without a line break gains one: "[S]\nK=v" comes back as "[S]\nK=v\n". Empty
    // text stays empty, and the CR of a CR LF is kept in the text though it is not part of the
    // value.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CIniFile ini;
        ini.SetText(row.text);
        EXPECT_EQ(Value(ini, row.section, row.entry), row.value);
        // What it does not change it writes back byte for byte.
        EXPECT_EQ(ini.GetText(), row.text.empty() || row.text.back() == '\n' ? row.text : row.text + "\n");
    }
}

TEST(IniFile, EveryValueItTakesReadsBackExactly) {
    // Blanks at the ends and a value's own quotes are the hard cases: stored bare, "in quotes"
    // would lose its quotes when read, as the quoted row above shows.
    const std::string values[] = {
        "/plain/path.tvx", "/trailing space ", " leading space", "  ", "\"in quotes\"", "\"", "\"half",
        "/lat\xe9.tvx",    "a=b",              "[not a section]", ";not a comment", "#", "", "\xff\xfe",
    };
    CIniFile ini;
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const std::string entry = "File" + std::to_string(i);
        EXPECT_EQ(ini.SetValue("Recent File List", entry.c_str(), values[i].c_str()), CIniFile::Edit::changed);
    }
    // A second object parses the written text, so the values must survive in the text itself and
    // not just in the first object.
    CIniFile again;
    again.SetText(ini.GetText());
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(values[i]);
        EXPECT_EQ(Value(again, "Recent File List", ("File" + std::to_string(i)).c_str()), values[i]);
    }
}

TEST(IniFile, RefusesWhatItCannotHoldAndChangesNothing) {
    const std::string text = "[Recent File List]\nFile1=/a\n";
    struct Row {
        const char* section;
        const char* entry;
        const char* value;
    };
    // Written as it stands, the first value would end its line and start a new section. Names are
    // refused for what reading would make of them: File=2 splits at the '=', [File2 looks like a
    // section heading, and the blank before File2 would be trimmed.
    const Row rows[] = {
        {"Recent File List", "File1", "/a\n[Injected]\nFile1=/b"},
        {"Recent File List", "File2", "/carriage\rreturn"},
        {"Recent File List", "File2", "/tab\there"},
        {"Recent File List", "File2", "/delete\x7f"},
        {"Recent File List", "File=2", "/x"},
        {"Recent File List", "[File2", "/x"},
        {"Recent File List", " File2", "/x"},
        {"Recent File List", "", "/x"},
        {"Recent]File List", "File2", "/x"},
        {"Recent\nFile List", "File2", "/x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        CIniFile ini;
        ini.SetText(text);
        EXPECT_EQ(ini.SetValue(row.section, row.entry, row.value), CIniFile::Edit::refused);
        EXPECT_EQ(ini.GetText(), text);
    }
    EXPECT_FALSE(CIniFile::CanHold("/a\nb"));
    EXPECT_TRUE(CIniFile::CanHold("/a b \xe9"));
}

TEST(IniFile, EditsTouchOnlyTheirOwnLines) {
    const std::string text =
        "; kept comment\n"
        "[Other]\n"
        "Key=kept\n"
        "\n"
        "[Recent File List]\n"
        "File1=/one\n"
        "File2=/two\n"
        "\n"
        "[Last]\n"
        "X=y\n";
    struct Row {
        const char* name;
        const char* section;
        const char* entry;
        // Null removes: a null value drops the entry, and a null entry as well drops the whole
        // section.
        const char* value;
        CIniFile::Edit edit;
        std::string expected;
    };
    // A new entry goes right after the last one, before the blank line that parts the sections.
    // Removing a section takes one of the blank lines around it too, so a single one remains
    // between Key=kept and [Last].
    const Row rows[] = {
        {"same value", "recent file list", "FILE1", "/one", CIniFile::Edit::unchanged, text},
        {"new value", "Recent File List", "File1", "/uno", CIniFile::Edit::changed,
         "; kept comment\n[Other]\nKey=kept\n\n[Recent File List]\nFile1=/uno\nFile2=/two\n\n[Last]\nX=y\n"},
        {"new entry", "Recent File List", "File3", "/three", CIniFile::Edit::changed,
         "; kept comment\n[Other]\nKey=kept\n\n[Recent File List]\nFile1=/one\nFile2=/two\nFile3=/three\n\n"
         "[Last]\nX=y\n"},
        {"entry removed", "Recent File List", "File1", nullptr, CIniFile::Edit::changed,
         "; kept comment\n[Other]\nKey=kept\n\n[Recent File List]\nFile2=/two\n\n[Last]\nX=y\n"},
        {"missing entry removed", "Recent File List", "File9", nullptr, CIniFile::Edit::unchanged, text},
        {"section removed", "Recent File List", nullptr, nullptr, CIniFile::Edit::changed,
         "; kept comment\n[Other]\nKey=kept\n\n[Last]\nX=y\n"},
        {"new section", "New", "K", "v", CIniFile::Edit::changed, text + "\n[New]\nK=v\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CIniFile ini;
        ini.SetText(text);
        EXPECT_EQ(ini.SetValue(row.section, row.entry, row.value), row.edit);
        EXPECT_EQ(ini.GetText(), row.expected);
    }
}

class IniFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        testDir = tolvex::test::TestDir();
    }
    fs::path testDir;
};

// Only a regular file is read, and no more of it than the first 64 KiB; a
// FIFO does not hold the start, a device is not even opened.
TEST_F(IniFileOnDisk, ReadsOnlyARegularFileAndOnlyItsBeginning) {
    const fs::path regular = testDir / "regular.INI";
    std::ofstream(regular) << "[Recent File List]\nFile1=/a.tvx\n";
    using tolvex::test::MakeNode;
    using tolvex::test::NodeKind;
    const fs::path fifo = testDir / "fifo.INI";
    ASSERT_TRUE(MakeNode(NodeKind::fifo, fifo));
    // The target is relative to the link's own folder, so it leads to the FIFO made above; Load
    // must judge the target and not the link.
    fs::create_symlink("fifo.INI", testDir / "link-to-fifo.INI");
    ASSERT_TRUE(MakeNode(NodeKind::folder, testDir / "folder.INI"));
    const fs::path device = testDir / "device.INI";
    const bool isDevice = MakeNode(NodeKind::device, device);
    // 5 MB, the entries at the top.
    const fs::path huge = testDir / "huge.INI";
    {
        std::ofstream out(huge, std::ios::binary);
        out << "[Recent File List]\nFile1=/first.tvx\n";
        // Each line is 2 + 98 + 1 = 101 bytes, so 50,000 of them put [Late] about 5 MB in, far
        // beyond the part that is read.
        const std::string filler = "; " + std::string(98, 'x') + "\n";
        for (int i = 0; i < 50000; ++i) out << filler;
        out << "[Late]\nK=v\n";
    }
    const fs::path unreadable = testDir / "unreadable.INI";
    std::ofstream(unreadable) << "[Recent File List]\nFile1=/secret\n";
    fs::permissions(unreadable, fs::perms::none);

    struct Row {
        fs::path path;
        CIniFile::State state;
        std::optional<std::string> file1;
    };
    std::vector<Row> rows = {
        {testDir / "absent.INI", CIniFile::State::absent, std::nullopt},
        {regular, CIniFile::State::read, "/a.tvx"},
        {fifo, CIniFile::State::notRegular, std::nullopt},
        {testDir / "link-to-fifo.INI", CIniFile::State::notRegular, std::nullopt},
        {testDir / "folder.INI", CIniFile::State::notRegular, std::nullopt},
        {huge, CIniFile::State::tooLarge, "/first.tvx"},
    };
    if (isDevice) rows.push_back({device, CIniFile::State::notRegular, std::nullopt});
    // Root can read a file whatever its permission bits say, so the row holds only for other
    // users.
    if (::geteuid() != 0) rows.push_back({unreadable, CIniFile::State::unreadable, std::nullopt});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path.filename());
        CIniFile ini;
        // Load must discard this earlier text even when it reads nothing; otherwise File1 would
        // still give "/from before".
        ini.SetText("[Recent File List]\nFile1=/from before\n");
        EXPECT_EQ(ini.Load(row.path.c_str()), row.state);
        EXPECT_EQ(Value(ini, "Recent File List", "File1"), row.file1);
        // A file read only in part must not be saved over, since the rest would be lost; an absent
        // one has nothing to lose.
        EXPECT_EQ(bool(ini.CanSave()), row.state == CIniFile::State::absent || row.state == CIniFile::State::read);
        if (row.state == CIniFile::State::tooLarge) {
            EXPECT_LE(ini.GetText().size(), CIniFile::kMaxBytes);
            EXPECT_EQ(Value(ini, "Late", "K"), std::nullopt);
        }
    }
}

// Save writes a regular file (creating the folders it needs) or nothing: a
// profile masked by a link to a device or a FIFO stays masked.
TEST_F(IniFileOnDisk, SavesARegularFileOrNothing) {
    CIniFile ini;
    // The trailing blank forces quotes in the saved line, since a bare value would lose it when
    // read.
    ASSERT_EQ(ini.SetValue("Recent File List", "File1", "/a.tvx "), CIniFile::Edit::changed);
    const fs::path path = testDir / "new/folders/tolvex.INI";
    ASSERT_TRUE(ini.Save(path.c_str()));
    EXPECT_EQ(ReadAll(path), "[Recent File List]\nFile1=\"/a.tvx \"\n");
    EXPECT_EQ(fs::status(testDir / "new").permissions(), fs::perms::owner_all);

    using tolvex::test::NodeKind;
    for (const tolvex::test::CNodeCase& c : {tolvex::test::CNodeCase{"fifo", NodeKind::fifo, true},
                                             tolvex::test::CNodeCase{"device", NodeKind::device, true}}) {
        SCOPED_TRACE(c.name);
        const fs::path masked = testDir / (std::string(c.name) + ".INI");
        const fs::path node = tolvex::test::MakeNodeCase(c, masked, testDir);
        if (node.empty()) {
            // An empty path means the node could not be made, which is accepted for ordinary users
            // but is a failure for root.
            EXPECT_NE(::geteuid(), 0u) << "cannot make the node";
            continue;
        }
        const auto before = tolvex::test::IdentityOf(node);
        EXPECT_FALSE(ini.Save(masked.c_str()));
        EXPECT_EQ(tolvex::test::IdentityOf(node), before);
        // Renaming a new file over the name would leave the target as it was but replace the link,
        // so the link is checked as well.
        EXPECT_TRUE(fs::is_symlink(masked));
    }
}

}  // namespace
