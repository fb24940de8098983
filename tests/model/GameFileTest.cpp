// The 210-byte game file: the worked example, the trailer, round trips, and
// the files a reader refuses without changing anything.
#include "framework/AtomicFile.h"
#include "model/Position.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace model_test;

// Stores the low byte first, as the file does: 1005 is 0x3ED and becomes ED 03 00 00. The cast to
// DWORD lets a negative value through as its two's complement, so -1 becomes four FF bytes. The
// index is not checked, so offset + 4 must not pass the end of bytes.
void PutInt(Bytes& bytes, std::size_t offset, int value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = BYTE(DWORD(value) >> (8 * i));
}

// The starting position with the clock at 00:00:00 and 0 steps, byte by byte.
Bytes StartImage() {
    // A record is three 4-byte integers, id, x and y, so the ten records fill bytes 0 to 119.
    Bytes bytes = {
        0xED, 0x03, 0, 0, 0x01, 0, 0, 0, 0x03, 0, 0, 0,  // big square: 1005 at (1, 3)
        0xEB, 0x03, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0,  // SS0: 1003 at (1, 1)
        0xE8, 0x03, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0, 0,  // SS1: 1000 at (2, 1)
        0xEA, 0x03, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0,  // SS2: 1002 at (1, 2)
        0xE9, 0x03, 0, 0, 0x02, 0, 0, 0, 0x02, 0, 0, 0,  // SS3: 1001 at (2, 2)
        0xF0, 0x03, 0, 0, 0x00, 0, 0, 0, 0x01, 0, 0, 0,  // VR0: 1008 at (0, 1)
        0xEF, 0x03, 0, 0, 0x03, 0, 0, 0, 0x01, 0, 0, 0,  // VR1: 1007 at (3, 1)
        0xF1, 0x03, 0, 0, 0x00, 0, 0, 0, 0x03, 0, 0, 0,  // VR2: 1009 at (0, 3)
        0xEE, 0x03, 0, 0, 0x03, 0, 0, 0, 0x03, 0, 0, 0,  // VR3: 1006 at (3, 3)
        0xEC, 0x03, 0, 0, 0x01, 0, 0, 0, 0x00, 0, 0, 0,  // HR: 1004 at (1, 0)
    };
    // The zeros added here are the 20 grid cells of 4 bytes each (120 to 199), all occupied for
    // now, and the 10-byte trailer (200 to 209).
    bytes.resize(GAME_FILE_SIZE, 0);
    // Cells are stored column by column, five to a column: cell (x, y) is at 120 + 4 * (5x + y),
    // which puts (3, 0) at 180.
    bytes[120] = 0x01;  // (0, 0) free
    bytes[180] = 0x01;  // (3, 0) free
    return bytes;
}

// The position a reader must leave alone: a few moves from the start, with a
// clock and a step count.
struct State {
    Places places;
    // The grid belongs to the CLayout class and not to one layout, so it is kept here beside the
    // places.
    Grid grid;
    BOOL won;
    Trailer trailer;
    bool operator==(const State&) const = default;
};

class GameFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: 1008 going up from (0, 1) frees (0, 2), the cell that 1002 then
        // enters from (1, 2).
        ASSERT_EQ(layout.Move(1008, DIR_UP), 1);
        ASSERT_EQ(layout.Move(1002, DIR_LEFT), 1);
        defaultTrailer = {2, 30, 45, 17};
    }
    // Reads the class-wide grid, which constructing any CLayout resets. A test that builds a
    // second layout must take its snapshot first.
    State Now() { return {PlacesNow(layout), GridNow(), layout.m_bWon, defaultTrailer}; }

    CLayout layout;
    Trailer defaultTrailer;
};

TEST_F(GameFileTest, StartingPositionIsTheWorkedExample) {
    // Constructing this layout puts the shared grid back to the start, undoing what the moves in
    // SetUp did to it.
    CLayout start;
    EXPECT_EQ(StoreGame(start, {}), StartImage());
}

TEST_F(GameFileTest, TrailerHoldsClockThenSteps) {
    const Bytes bytes = StoreGame(layout, {1, 2, 3, 45});
    ASSERT_EQ(bytes.size(), GAME_FILE_SIZE);
    // Three 2-byte clock values and a 4-byte step count make up the last ten bytes; 45 steps are
    // 2D 00 00 00.
    EXPECT_EQ(Bytes(bytes.end() - 10, bytes.end()), (Bytes{0x01, 0, 0x02, 0, 0x03, 0, 0x2D, 0, 0, 0}));
}

TEST_F(GameFileTest, ReadingTheStartImageRestoresTheStart) {
    EXPECT_EQ(LoadGame(layout, defaultTrailer, StartImage()), CArchiveException::none);
    EXPECT_EQ(PlacesNow(layout), kStart);
    EXPECT_EQ(GridNow(), GridOf(kStart));
    EXPECT_EQ(layout.m_bWon, 0);
    EXPECT_EQ(defaultTrailer, Trailer{});
}

TEST_F(GameFileTest, RoundTripThroughAFileOnDisk) {
    const State saved = Now();
    const auto path = tolvex::test::TestDir() / "game.tvx";
    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(path.c_str()));
        CArchive ar(&file, CArchive::store);
        layout.Serialize(ar);
        ar << defaultTrailer.hours << defaultTrailer.minutes << defaultTrailer.seconds << defaultTrailer.steps;
        ar.Close();
        file.Commit();
    }
    EXPECT_EQ(std::filesystem::file_size(path), GAME_FILE_SIZE);

    CLayout other;  // back to the start, the grid with it
    Trailer trailer;
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    ar.RequireAvailable(GAME_FILE_SIZE);
    other.Serialize(ar);
    ar >> trailer.hours >> trailer.minutes >> trailer.seconds >> trailer.steps;
    EXPECT_EQ(PlacesNow(other), saved.places);
    EXPECT_EQ(GridNow(), saved.grid);
    EXPECT_EQ(trailer, saved.trailer);
}

TEST_F(GameFileTest, BytesAfterTheImageAreIgnored) {
    Bytes bytes = StoreGame(layout, defaultTrailer);
    const State saved = Now();
    bytes.insert(bytes.end(), {0xFF, 0x00, 0x13});
    CLayout other;
    Trailer trailer;
    EXPECT_EQ(LoadGame(other, trailer, bytes), CArchiveException::none);
    EXPECT_EQ(PlacesNow(other), saved.places);
    EXPECT_EQ(GridNow(), saved.grid);
    EXPECT_EQ(trailer, saved.trailer);
}

TEST_F(GameFileTest, SerializeClearsTheWonFlagAndStoresNoFlag) {
    const Places belowExit = {{
        {1005, 1, 1}, {1003, 1, 4}, {1000, 2, 4}, {1002, 0, 4}, {1001, 3, 4},
        {1008, 0, 0}, {1007, 3, 0}, {1009, 0, 2}, {1006, 3, 2}, {1004, 1, 3},
    }};
    SetPosition(layout, belowExit);
    // The first move up takes the big square from (1, 1) to (1, 0); the second takes it out and
    // leaves its coordinates at (1, 0).
    layout.Move(1005, DIR_UP);
    ASSERT_EQ(layout.Move(1005, DIR_UP), 1);
    ASSERT_EQ(layout.m_bWon, 1);
    // Storing goes through Serialize too, and that alone clears both flags of the layout being
    // saved.
    const Bytes bytes = StoreGame(layout, defaultTrailer);
    EXPECT_EQ(layout.m_bWon, 0);
    EXPECT_EQ(layout.m_bigSqure.m_bOut, 0);

    CLayout other;
    Places atExit = belowExit;
    // Matches where the big square stood when it left, so only the flags could tell the two
    // layouts apart.
    atExit[0].y = 0;
    SetPosition(other, atExit);
    EXPECT_EQ(StoreGame(other, defaultTrailer), bytes);  // the same position that never left

    // Both flags are raised by hand to show that loading clears them as well.
    other.m_bWon = 1;
    other.m_bigSqure.m_bOut = 1;
    Trailer trailer;
    EXPECT_EQ(LoadGame(other, trailer, bytes), CArchiveException::none);
    EXPECT_EQ(other.m_bWon, 0);
    EXPECT_EQ(other.m_bigSqure.m_bOut, 0);
}

TEST_F(GameFileTest, AcceptsAnyNonzeroFreeValueAndPermutedIds) {
    Bytes bytes = StartImage();
    PutInt(bytes, 120, 2);           // (0, 0) free as 2
    PutInt(bytes, 180, -1);          // (3, 0) free as -1
    PutInt(bytes, 12, 1000);         // SS0 and SS1 swap ids
    PutInt(bytes, 24, 1003);
    EXPECT_EQ(LoadGame(layout, defaultTrailer, bytes), CArchiveException::none);
    EXPECT_EQ(CLayout::GetCell(0, 0), 2);
    EXPECT_TRUE(CLayout::IsCellFree(3, 0));
    EXPECT_EQ(layout.m_smallSqure[0].m_nID, 1000);
    EXPECT_EQ(layout.m_smallSqure[1].m_nID, 1003);
}

struct BadFile {
    std::string name;
    // The cause LoadGame must return once damage has been applied to a fresh start image.
    int cause;
    std::function<void(Bytes&)> damage;
};

std::vector<BadFile> BadFiles() {
    std::vector<BadFile> rows;
    // One row for each length from 0 to 209. The lambda copies n because it runs after this loop
    // has ended.
    for (std::size_t n = 0; n < GAME_FILE_SIZE; ++n)
        rows.push_back({"length " + std::to_string(n), CArchiveException::endOfFile,
                        [n](Bytes& b) { b.resize(n); }});
    auto bad = [&rows](std::string name, std::function<void(Bytes&)> damage) {
        rows.push_back({std::move(name), CArchiveException::badSchema, std::move(damage)});
    };
    // Records: 0 big square, 1-4 small squares, 5-8 vertical, 9 horizontal;
    // x at 12 k + 4, y at 12 k + 8.
    bad("big square x 3", [](Bytes& b) { PutInt(b, 4, 3); });
    // The board is 4 wide and 5 high, so a 2 x 2 piece may have x 0 to 2 and y 0 to 3; y 4 would
    // need a row 5.
    bad("big square y 4", [](Bytes& b) { PutInt(b, 8, 4); });
    bad("big square x -1", [](Bytes& b) { PutInt(b, 4, -1); });
    bad("small square x 4", [](Bytes& b) { PutInt(b, 12 + 4, 4); });
    bad("small square y 5", [](Bytes& b) { PutInt(b, 24 + 8, 5); });
    bad("small square y -1", [](Bytes& b) { PutInt(b, 36 + 8, -1); });
    bad("vertical rectangle y 4", [](Bytes& b) { PutInt(b, 60 + 8, 4); });
    bad("vertical rectangle x 4", [](Bytes& b) { PutInt(b, 72 + 4, 4); });
    bad("horizontal rectangle x 3", [](Bytes& b) { PutInt(b, 108 + 4, 3); });
    bad("horizontal rectangle y 5", [](Bytes& b) { PutInt(b, 108 + 8, 5); });
    // Adding the piece's width to this x would overflow an int.
    bad("huge x", [](Bytes& b) { PutInt(b, 4, 0x7FFFFFFF); });
    bad("repeated id", [](Bytes& b) { PutInt(b, 12, 1000); });
    // Ids that stand at a place of another kind (the starting position's ids
    // swapped between two places).
    bad("big square answers to 1000", [](Bytes& b) { PutInt(b, 0, 1000), PutInt(b, 24, 1005); });
    // Both ids still occur exactly once, so looking for repeated ids would not catch this; the id
    // has to suit the kind of record.
    bad("horizontal rectangle answers to 1008", [](Bytes& b) { PutInt(b, 108, 1008), PutInt(b, 60, 1004); });
    bad("small square answers to 1006", [](Bytes& b) { PutInt(b, 48, 1006), PutInt(b, 96, 1001); });
    bad("id 999", [](Bytes& b) { PutInt(b, 12, 999); });
    bad("id 1010", [](Bytes& b) { PutInt(b, 108, 1010); });
    // The grid is changed along with the piece so that the cells under the pieces still read 0 and
    // the others nonzero. Only the overlap is left to refuse.
    bad("two pieces on one cell", [](Bytes& b) {
        PutInt(b, 12 + 4, 2);        // SS0 onto SS1 at (2, 1)
        PutInt(b, 120 + 4 * 6, 1);   // its old cell (1, 1) marked free
    });
    bad("free cell marked occupied", [](Bytes& b) { PutInt(b, 120, 0); });
    bad("covered cell marked free", [](Bytes& b) { PutInt(b, 120 + 4 * CellIndex(1, 1), 1); });
    // Any nonzero value means free, so 2 on a cell of the big square is as wrong as 1.
    bad("covered cell holds 2", [](Bytes& b) { PutInt(b, 120 + 4 * CellIndex(2, 4), 2); });
    return rows;
}

TEST_F(GameFileTest, RefusedFilesChangeNothing) {
    for (const BadFile& row : BadFiles()) {
        SCOPED_TRACE(row.name);
        Bytes bytes = StartImage();
        row.damage(bytes);
        const State before = Now();
        EXPECT_EQ(LoadGame(layout, defaultTrailer, bytes), row.cause);
        EXPECT_EQ(Now(), before);
        // The check on the bytes alone (the kept game's) refuses what the reader refuses.
        EXPECT_FALSE(IsValidGameFile(bytes.data(), bytes.size()));
    }
    const Bytes start = StartImage();
    EXPECT_TRUE(IsValidGameFile(start.data(), start.size()));
}

}  // namespace

// A game file's position read from its bytes alone: the same position the
// layout takes, refused as the layout refuses, and the grid in play untouched.
TEST_F(GameFileTest, PositionOfAGameImage) {
    const Grid gridInPlay = GridNow();
    const Bytes bytes = StoreGame(layout, defaultTrailer);
    SetGrid(gridInPlay);
    CPosition pos;
    ASSERT_TRUE(CPosition::FromGameImage(bytes.data(), UINT(bytes.size()), pos));
    EXPECT_EQ(pos, CPosition::FromLayout(layout));
    EXPECT_EQ(GridNow(), gridInPlay);

    ASSERT_TRUE(CPosition::FromGameImage(StartImage().data(), GAME_LAYOUT_SIZE, pos));
    EXPECT_EQ(pos, CPosition());

    const CPosition before = pos;
    EXPECT_FALSE(CPosition::FromGameImage(bytes.data(), GAME_LAYOUT_SIZE - 1, pos)) << "a short image";
    Bytes overlapping = bytes;
    overlapping[4] = 2;  // the big square's x: onto the right-hand rectangles
    EXPECT_FALSE(CPosition::FromGameImage(overlapping.data(), UINT(overlapping.size()), pos));
    EXPECT_EQ(pos, before);
}
