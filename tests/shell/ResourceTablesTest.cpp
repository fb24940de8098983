// The game's menu, accelerators, command strings, dialog templates, pictures and
// version information as the frame, the views and the About box read them.
#include "framework/Defs.h"
#include "framework/FrameworkStrings.h"
#include "framework/Geometry.h"
#include "framework/Module.h"
#include "framework/ResourceTables.h"
#include "framework/Resources.h"
#include "framework/Version.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "tests/shell/ShellTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

// Fixture for comparing the game's registered resources with expected tables written out in these
// tests. The lookups read what SetUp registers, so it has to run before a test body. The expected
// values are copies, so a deliberate change to a menu, key, text, dialog or picture has to be made
// here too.
class ResourceTablesTest : public ::testing::Test {
protected:
    void SetUp() override { tolvex::test::UseGameResources(); }
};

// Lets texts be compared by content rather than by address, and turns null into a printable
// marker, since building a std::string from null is undefined. A missing entry and an expected
// nullptr both become "<null>" and so compare equal, as for id 32777.
std::string Text(const char* psz) { return psz != nullptr ? psz : "<null>"; }

TEST_F(ResourceTablesTest, MenuHasTheFourPopupsInOrder) {
    using K = AfxMenuKind;
    // The menu is one flat list: a popup entry opens a level and the next endPopup closes it, so
    // the position of an entry decides which popup owns it. Ids are plain numbers, so the test
    // does not silently follow a constant that gets renumbered.
    const AfxMenuItem expected[] = {
        {K::popup, "&File", 0, 0},
        {K::item, "&New Game\tCtrl+N", 32773, 0},
        {K::item, "&Continue Last Game", 32791, 0},
        {K::item, "&Puzzles...", 32785, 0},
        {K::item, "&Random Puzzle...", 32790, 0},
        {K::item, "&Open...\tCtrl+O", 32774, 0},
        {K::item, "&Save\tCtrl+S", 32775, 0},
        {K::separator, nullptr, 0, 0},
        {K::item, "Recent File", 57616, MF_GRAYED},
        {K::separator, nullptr, 0, 0},
        {K::item, "E&xit", 32777, 0},
        {K::endPopup, nullptr, 0, 0},
        {K::popup, "&Play", 0, 0},
        {K::item, "&Undo\tCtrl+Z", 57643, 0},
        {K::item, "&Redo\tCtrl+A", 57644, 0},
        {K::separator, nullptr, 0, 0},
        {K::item, "Stop", 32771, 0},
        {K::item, "Resume", 32772, 0},
        {K::separator, nullptr, 0, 0},
        {K::item, "&Hint\tH", 32778, 0},
        {K::item, "S&olve", 32779, 0},
        {K::separator, nullptr, 0, 0},
        {K::item, "&Copy Position\tCtrl+C", 57634, 0},
        {K::item, "&Paste Position\tCtrl+V", 57637, 0},
        {K::item, "&Edit Position...", 32795, 0},
        {K::item, "Re&view Game...", 32796, 0},
        {K::endPopup, nullptr, 0, 0},
        {K::popup, "&View", 0, 0},
        {K::item, "&Toolbar", 59392, 0},
        {K::item, "&Status Bar", 59393, 0},
        {K::item, "&Distance to Win", 32780, 0},
        {K::endPopup, nullptr, 0, 0},
        {K::popup, "&Help", 0, 0},
        {K::item, "&Index", 57666, 0},
        {K::item, "&Using Help", 57667, 0},
        {K::separator, nullptr, 0, 0},
        {K::item, "&About Tolvex...", 57664, 0},
        {K::endPopup, nullptr, 0, 0},
    };
    std::size_t count = 0;
    const AfxMenuItem* items = AfxFindMenu(IDR_MAINFRAME, &count);
    ASSERT_NE(items, nullptr);
    // Must stop the test on a mismatch: the loop runs to the table's own count, and a longer table
    // would index past the end of expected.
    ASSERT_EQ(count, std::size(expected));
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_EQ(items[i].kind, expected[i].kind);
        // Only popups and items have their text compared. Separators and popup ends may hold
        // either null or an empty string, but their id and flags must still be 0.
        if (expected[i].kind == K::popup || expected[i].kind == K::item) {
            EXPECT_EQ(Text(items[i].pszText), Text(expected[i].pszText));
        }
        EXPECT_EQ(items[i].nID, expected[i].nID);
        EXPECT_EQ(items[i].nFlags, expected[i].nFlags);
    }
}

// Entries are compared by position, so their order counts as well as their content. With FVIRTKEY
// the key is a virtual key code, which for letters equals the capital's character code; hence 'N'
// and not 'n'. Several keys may share a command: Ctrl+Z and Alt+Backspace both send 57643.
TEST_F(ResourceTablesTest, AcceleratorsSendTheFrameworkCommands) {
    // Ctrl+N and Ctrl+S send the framework's new and save, not New Game and Save
    // Game; the copy, cut, paste and pane keys send commands nobody serves.
    const AfxAccelerator expected[] = {
        {FVIRTKEY | FCONTROL, 'N', 57600},      {FVIRTKEY | FCONTROL, 'O', 57601},
        {FVIRTKEY | FCONTROL, 'S', 57603},      {FVIRTKEY | FCONTROL, 'Z', 57643},
        {FVIRTKEY | FALT, VK_BACK, 57643},      {FVIRTKEY | FCONTROL, 'A', 57644},
        {FVIRTKEY | FCONTROL, 'C', 57634},      {FVIRTKEY | FCONTROL, VK_INSERT, 57634},
        {FVIRTKEY | FCONTROL, 'V', 57637},      {FVIRTKEY | FSHIFT, VK_INSERT, 57637},
        {FVIRTKEY | FCONTROL, 'X', 57635},      {FVIRTKEY | FSHIFT, VK_DELETE, 57635},
        {FVIRTKEY, VK_F6, 57680},               {FVIRTKEY | FSHIFT, VK_F6, 57681},
        {FVIRTKEY, 'H', 32778},  // Hint
    };
    std::size_t count = 0;
    const AfxAccelerator* entries = AfxFindAccelerators(IDR_MAINFRAME, &count);
    ASSERT_NE(entries, nullptr);
    // As with the menu, the counts must agree before expected is indexed by the table's count.
    ASSERT_EQ(count, std::size(expected));
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(entries[i].fVirt, expected[i].fVirt);
        EXPECT_EQ(entries[i].key, expected[i].key);
        EXPECT_EQ(entries[i].cmd, expected[i].cmd);
    }
}

TEST_F(ResourceTablesTest, CommandStringsGivePromptAndTip) {
    // A text holds the status bar prompt, then a newline, then the toolbar tip. Entries without a
    // newline, such as "Steps: 0", are plain texts used whole.
    const struct {
        UINT id;
        const char* text;  // nullptr: no entry
    } cases[] = {
        {32773, "Start a New Game\nNew Game"},
        {32774, "Open an Existing Game File\nOpen Game"},
        {32775, "Save Current Game to Disk\nSave Game"},
        {57643, "Undo the last action\nUndo"},
        {57644, "Redo the previously undone action\nRedo"},
        {32771, "Stop the timer\nStop"},
        {32772, "Resume the timer\nResume"},
        {57344, "Tolvex"},
        {59142, "Steps: 0"},
        {59143, "00:00:00"},
        {32778, "Play one step\nHint"},
        {32779, "Play the way out\nSolve"},
        {32780, "Steps left to win\nDistance to Win"},
        {61205, "No way out here."},
        {61206, "To win: %d"},
        {61207, "No way out"},
        {129, "default.int"},
        {61204, "Do you want to save current game?"},
        {32777, nullptr},  // Exit has no prompt
        {57668, nullptr},  // the context-help button has no tip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Text(AfxFindString(c.id)), Text(c.text));
    }
    // Every menu item but Exit shows a prompt; the About button's tip is "About".
    for (UINT id : {59392u, 59393u, 57666u, 57667u, 57616u, 32778u, 32779u, 32780u}) {
        const char* psz = AfxFindString(id);
        // Stops here on a missing string because strlen must not be given null. For these ids only
        // a non-empty text is required, so their wording can change freely.
        ASSERT_NE(psz, nullptr) << id;
        EXPECT_GT(std::strlen(psz), 0u) << id;
    }
    const std::string about = Text(AfxFindString(57664));
    // Needed before the substr: npos + 1 wraps round to 0, so a text that was just "About" with no
    // prompt would otherwise pass as a tip.
    ASSERT_NE(about.find('\n'), std::string::npos);
    EXPECT_EQ(about.substr(about.find('\n') + 1), "About");
    // The framework's own texts (the idle prompt, the failed start) have one
    // home, the framework: the game's tables do not repeat them.
    const std::pair<UINT, const char*> frameworkTexts[] = {{57345, "Ready"}, {61700, "Failed to create empty document."}};
    for (const auto& [id, text] : frameworkTexts) {
        SCOPED_TRACE(id);
        // The two lookups are kept apart: the game's table must return null for the id while the
        // framework's own loader still finds the text.
        EXPECT_EQ(AfxFindString(id), nullptr);
        EXPECT_EQ(AfxLoadFrameworkString(id), text);
    }
}

TEST_F(ResourceTablesTest, BoardFormHoldsTenOwnerDrawnPiecesAndSevenLines) {
    const AfxDialogTemplate* form = AfxFindDialog(IDD_TOLVEX_FORM);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->cx, 240);
    EXPECT_EQ(form->cy, 280);
    // WS_VISIBLE is in the mask but not in the expected value, so the template must have a border,
    // be a child and not be visible on creation.
    EXPECT_EQ(form->dwStyle & (WS_CHILD | WS_BORDER | WS_VISIBLE), WS_CHILD | WS_BORDER);
    // Ten pieces and seven lines make 17. Together with the two counts after the loop this leaves
    // no room for an item outside both id ranges.
    ASSERT_EQ(form->nItems, 17u);
    int buttons = 0;
    int lines = 0;
    for (std::size_t i = 0; i < form->nItems; ++i) {
        const AfxDialogItem& item = form->pItems[i];
        if (item.nID >= 1000 && item.nID <= 1009) {
            ++buttons;
            EXPECT_EQ(item.cls, AfxControlClass::button);
            // The low four bits hold one button type as a number, not separate flags, so they are
            // masked out and compared for equality. Other style bits are left unchecked.
            EXPECT_EQ(item.dwStyle & 0xF, BS_OWNERDRAW) << item.nID;
        } else if (item.nID >= 1014 && item.nID <= 1020) {
            ++lines;
            EXPECT_EQ(item.cls, AfxControlClass::staticFrame);
            EXPECT_EQ(item.dwStyle & 0xF, SS_BLACKFRAME) << item.nID;
        }
    }
    EXPECT_EQ(buttons, 10);
    EXPECT_EQ(lines, 7);
    // The big square stands at the bottom in the middle, the starting position.
    const AfxDialogItem& big = form->pItems[5];
    EXPECT_EQ(big.nID, 1005u);
    EXPECT_EQ(Text(big.pszText), "BS");
    // The template stores position and size, while CRect takes edges: x 80 plus width 80 gives
    // right 160, and y 160 plus height 80 gives bottom 240. On a form 240 wide that leaves 80 on
    // both sides.
    EXPECT_EQ(CRect(big.x, big.y, big.x + big.cx, big.y + big.cy), CRect(80, 160, 160, 240));

    const AfxDialogTemplate* logo = AfxFindDialog(IDD_LOGO_FORM);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->cx, 240);
    EXPECT_EQ(logo->cy, 280);
    EXPECT_EQ(logo->nItems, 0u);
}

TEST_F(ResourceTablesTest, PicturesAreCompiledInAtTheirSizes) {
    // The kind is part of the key: 128 names both a 144 by 15 bitmap and a 32 by 32 icon.
    const struct {
        AfxImageKind kind;
        UINT id;
        int cx, cy;
    } cases[] = {
        {AfxImageKind::bitmap, 128, 144, 15}, {AfxImageKind::bitmap, 135, 48, 48},
        {AfxImageKind::bitmap, 136, 48, 48},  {AfxImageKind::bitmap, 137, 48, 48},
        {AfxImageKind::bitmap, 138, 48, 48},  {AfxImageKind::bitmap, 139, 320, 240},
        {AfxImageKind::cursor, 133, 32, 32},  {AfxImageKind::icon, 128, 32, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts at -1 so that the zeros expected for the cursor must really have been written by
        // the lookup.
        int x = -1, y = -1;
        const char* path = AfxFindImage(c.kind, c.id, &x, &y);
        ASSERT_NE(path, nullptr);
        const QImage image(QString::fromUtf8(path));
        // QImage gives a null image when the path cannot be opened or decoded, so this proves that
        // the data is there and readable, not just listed.
        ASSERT_FALSE(image.isNull()) << path;
        EXPECT_EQ(image.width(), c.cx);
        EXPECT_EQ(image.height(), c.cy);
        if (c.kind == AfxImageKind::cursor) {
            EXPECT_EQ(x, 0);
            EXPECT_EQ(y, 0);
        }
    }
}

TEST_F(ResourceTablesTest, VersionInformationOfTheProgram) {
    char szPath[1024] = "";
    // A null module means the running program, so the version information is looked up through the
    // path of the test executable itself.
    ASSERT_GT(GetModuleFileNameA(nullptr, szPath, sizeof(szPath)), 0u);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(szPath, &handle);
    ASSERT_GT(size, 0u);
    // The block must outlive the queries below, because VerQueryValueA hands back pointers into it
    // rather than copies.
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(szPath, handle, size, block.data()));

    void* value = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &len));
    // The copy below takes four bytes, so the value must be at least that long.
    ASSERT_GE(len, 4u);
    DWORD translation = 0;
    std::memcpy(&translation, value, 4);
    // The value is two 16-bit words, language 0x0409 first and code page 0x04B0 second. Read as
    // one little-endian DWORD the second word lands on top, giving 0x04B00409, while the string
    // paths below spell the language first: 040904b0.
    EXPECT_EQ(translation, 0x04B00409u);

    const struct {
        const char* subBlock;
        const char* value;
    } cases[] = {
        {"\\StringFileInfo\\040904b0\\ProductVersion", "1.00.001"},
        {"\\StringFileInfo\\040904b0\\FileVersion", "1.00.001"},
        {"\\StringFileInfo\\040904b0\\FileDescription", "Tolvex Puzzle"},
        {"\\StringFileInfo\\040904b0\\LegalCopyright", "(C) 2026 Tolvex developers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subBlock);
        // Cleared for each query so that a pointer left from the previous one cannot pass for this
        // one's result.
        value = nullptr;
        ASSERT_TRUE(VerQueryValueA(block.data(), c.subBlock, &value, &len));
        EXPECT_EQ(Text(static_cast<const char*>(value)), c.value);
    }
}

}  // namespace
