// CString: formatting, the string table, and the slicing the game uses.
#include "framework/FrameworkStrings.h"
#include "framework/Resources.h"
#include "framework/String.h"
#include "framework/TextSplit.h"
#include "res/ResourceIds.h"
#include "res/Strings.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// Exercises the string class through formatting, slicing, comparing, direct buffer access and the
// string table. Most tests work on local strings alone; the last one first registers the program's
// strings and then a second table, so its steps depend on their order.
TEST(String, FormatsLikePrintf) {
    CString s;
    s.Format("%02d:%02d:%02d", 1, 2, 3);
    EXPECT_EQ(s, "01:02:03");
    s.Format("Steps: %d", -7);
    EXPECT_EQ(s, "Steps: -7");
    s.Format("%s-%s", std::string(3000, 'a').c_str(), "end");  // longer than any small buffer
    // 3000 letters, the hyphen and the 3 letters of "end".
    EXPECT_EQ(s.GetLength(), 3004);
    EXPECT_EQ(s.Right(4), "-end");
}

TEST(String, SlicesClampToTheText) {
    const CString s("C:/games/default.int");
    struct Row {
        CString got;
        const char* expected;
    };
    // The text has 20 characters. A count below 0 acts as 0 and one past the end takes what is
    // there; Mid(-2, 2) starts at 0 and still takes 2.
    const Row rows[] = {
        {s.Left(3), "C:/"},        {s.Left(-1), ""},          {s.Left(99), "C:/games/default.int"},
        {s.Right(11), "default.int"}, {s.Right(99), "C:/games/default.int"}, {s.Right(0), ""},
        {s.Mid(9), "default.int"}, {s.Mid(9, 7), "default"},  {s.Mid(30), ""},
        {s.Mid(-2, 2), "C:"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected);
    EXPECT_EQ(s.Find('/'), 2);
    // The search starts at index 3, so the slash at 2 is passed over and the index returned still
    // counts from the start.
    EXPECT_EQ(s.Find('/', 3), 8);
    EXPECT_EQ(s.Find("default"), 9);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.ReverseFind('/'), 8);
    EXPECT_EQ(CString("none").ReverseFind('/'), -1);
}

TEST(String, ComparesAndConcatenates) {
    CString s("New");
    EXPECT_TRUE(s == "New");
    EXPECT_TRUE("New" == s);
    EXPECT_TRUE(s != CString("new"));
    EXPECT_EQ(s.CompareNoCase("NEW"), 0);
    s += " Game";
    EXPECT_EQ(s + '!', "New Game!");
    EXPECT_EQ("A " + s, "A New Game");
    EXPECT_STREQ(static_cast<const char*>(s), "New Game");
    // Replace changes the string in place and returns the number of replacements.
    EXPECT_EQ(s.Replace("Game", "Round"), 1);
    EXPECT_EQ(s, "New Round");
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
}

TEST(String, BufferTakesTheTextUpToItsEnd) {
    CString s;
    char* p = s.GetBuffer(16);
    std::snprintf(p, 16, "abc");
    // Without an argument the new length is found from the NUL that snprintf wrote.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.GetLength(), 3);
    s.GetBuffer(8);
    // With a length given, the text is cut there: "abc" was kept by GetBuffer and becomes "ab".
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, "ab");
}

TEST(String, LoadsFromTheStringTable) {
    TolvexRegisterStrings();
    CString s("stale");
    EXPECT_TRUE(s.LoadString(IDS_DEFAULT_GAME_FILE));
    EXPECT_EQ(s, "default.int");
    // The framework's own texts have one home, the framework: the game's
    // table does not repeat them, and the framework answers with its own.
    EXPECT_FALSE(s.LoadString(AFX_IDP_FAILED_INVALID_FORMAT));
    EXPECT_EQ(AfxLoadFrameworkString(AFX_IDP_FAILED_INVALID_FORMAT), "Unexpected file format.");
    EXPECT_EQ(AfxLoadFrameworkString(AFX_IDP_FAILED_DISK_FULL), "Destination disk drive is full.");
    EXPECT_FALSE(s.LoadString(57668));  // no entry for context help
    EXPECT_EQ(s, "");

    static const AfxStringEntry kOverride[] = {{IDS_DEFAULT_GAME_FILE, "other.int"}, {1, "one"}};
    AfxRegisterStringTable(kOverride, std::size(kOverride));
    EXPECT_STREQ(AfxFindString(IDS_DEFAULT_GAME_FILE), "other.int");  // the later table wins
    EXPECT_STREQ(AfxFindString(1), "one");
    EXPECT_STREQ(AfxFindString(ID_INDICATOR_TIME), "00:00:00");
    EXPECT_EQ(AfxFindString(2), nullptr);
}

// One rule for every reader that cuts a text: profiles and desktop entries at
// line breaks, search paths at colons.
TEST(String, SplitTakesThePiecesAsGetlineDoes) {
    using Pieces = std::vector<std::string>;
    const struct {
        const char* text;
        Pieces pieces;
    } rows[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},  // no empty piece after the last separator
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"a\r\nb", {"a\r", "b"}},  // a CR stays for the reader to take off
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(AfxSplit(row.text, '\n'), row.pieces);
    }
    EXPECT_EQ(AfxSplit("/usr/local/share::/usr/share:", ':'), (Pieces{"/usr/local/share", "", "/usr/share"}));
}

}  // namespace
