// The position code: good codes read into the position and the file bytes
// they stand for, every position of the piece set written and read back, and
// a table of bad codes, each refused with what is wrong and nothing changed.
#include "model/PositionCode.h"
#include "model/PositionKey.h"
#include "model/Solver.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace model_test;
using namespace position_key;

// Two of the twenty cells are free here, row 2 column 2 and row 5 column 4. Many of the bad codes
// below are this string with a few characters changed, so a new value here would not carry over to
// them.
constexpr const char* kHardest = "SSVS/V.vV/vHHv/VBBS/vBB.";
constexpr const char* kStartCode = ".HH./VSSV/vSSv/VBBV/vBBv";

// EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a value.
// After a failed read the caller still gets a position, and if the read left it alone that is the
// starting one, so the failure shows here and not necessarily in the caller's comparison.
CPosition Read(const char* code) {
    CPosition pos;
    CCodeFault fault;
    EXPECT_TRUE(ReadPositionCode(code, pos, &fault)) << code << ": " << PositionCodeMessage(fault).GetString();
    return pos;
}

// Binary mode keeps the bytes free of line-end translation. A file that cannot be opened gives an
// empty vector instead of an error, so the caller has to check the size.
Bytes ReadSourceBytes(const char* relative) {
    std::ifstream in(std::string(TOLVEX_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PositionCode, HardestAndStartingPositions) {
    const CSolver& solver = CSolver::Get();
    EXPECT_EQ(solver.GetDistance(Read(kHardest)), 127);
    EXPECT_EQ(PositionCode(Read(kHardest)), kHardest);

    // New Game's position, read from its file, has its own code, and the code
    // gives back the file's bytes.
    const Bytes startFile = ReadSourceBytes("data/default.int");
    ASSERT_EQ(startFile.size(), GAME_FILE_SIZE);
    CLayout layout;
    Trailer trailer;
    // The trailer is kept because a code holds only the pieces: the clock and step count must come
    // from the file for the stored bytes to match it later.
    ASSERT_EQ(LoadGame(layout, trailer, startFile), CArchiveException::none);
    EXPECT_EQ(PositionCode(CPosition::FromLayout(layout)), kStartCode);
    EXPECT_EQ(Read(kStartCode), CPosition());
    // A new layout takes its pieces from the code alone, so the byte comparison cannot pass on
    // what was loaded into the first one. Constructing it also resets the grid both layouts share.
    CLayout fromCode;
    Read(kStartCode).ToLayout(fromCode);
    EXPECT_EQ(StoreGame(fromCode, trailer), startFile);
}

TEST(PositionCode, WhiteSpaceAroundAndInPlaceOfSlashes) {
    const CPosition hardest = Read(kHardest);
    // Slashes and white space mix freely as row breaks: a slash with blanks around it, two blanks,
    // or a carriage return with a line feed each count as one break. Two slashes in a row do not,
    // as the table of bad codes shows.
    const char* const spellings[] = {
        "  SSVS/V.vV/vHHv/VBBS/vBB.\n",
        "SSVS V.vV vHHv VBBS vBB.",
        "SSVS\nV.vV\nvHHv\nVBBS\nvBB.\n",
        "\tSSVS\r\nV.vV\r\nvHHv\r\nVBBS\r\nvBB.\r\n",
        "SSVS / V.vV /vHHv/ VBBS  vBB.",
    };
    for (const char* code : spellings)
        EXPECT_EQ(Read(code), hardest) << code;
}

// However the pieces of one kind were shuffled by play, the code names the
// cells; reading it gives the kind's ids in board order, so a code always
// gives one position, and every position comes back from its code.
TEST(PositionCode, EveryPositionComesBackFromItsCode) {
    const CSolver& solver = CSolver::Get();
    // ASSERT ends the test at the first mismatch, which avoids a message for each of the thousands
    // of positions.
    for (int i = 0; i < solver.GetCount(); ++i) {
        const CPosition pos = solver.GetPosition(i);
        const std::string code = PositionCode(pos);
        CPosition read;
        ASSERT_TRUE(ReadPositionCode(code, read)) << code;
        ASSERT_EQ(read, pos) << code;
    }
    // Two small squares of the start swapped by play: the ids followed the pieces.
    CPosition played;
    // List places 1 and 4 hold ids 1003 and 1001. The code writes S for both, so the swap leaves
    // no trace in it, and reading deals the ids out in board order again.
    std::swap(played.m_pieces[1].nID, played.m_pieces[4].nID);
    EXPECT_EQ(PositionCode(played), kStartCode);
    EXPECT_EQ(Read(PositionCode(played).c_str()), CPosition());
}

TEST(PositionCode, BadCodesSayWhatIsWrongAndChangeNothing) {
    // Rows and columns count from 1, and 0 marks a figure that the kind of fault does not use. The
    // count is what was found: rows, cells in the row, or pieces of the kind.
    struct Row {
        const char* code;
        CCodeFault::EKind kind;
        int row;
        int column;
        int count;
        int pieceCode;
        const char* message;
    };
    // Several codes have more than one fault and pin which is reported. Commas for slashes give a
    // letter fault, not a row count. "SSVSV.vV/vHHv/VBBS/vBB./" splits into five rows, the last
    // one empty, so the number of rows passes and row 1 with 8 cells is named. Of two broken
    // pieces the first in board order is named. Wrong counts go big, horizontal, vertical, small:
    // the code without pieces reports the big square.
    const Row rows[] = {
        {"", CCodeFault::EMPTY, 0, 0, 0, 0, "The position code is empty."},
        {" \n\t ", CCodeFault::EMPTY, 0, 0, 0, 0, "The position code is empty."},
        {"SSVS/V.vV/vHHv/VBBS/vBBx", CCodeFault::LETTER, 5, 4, 0, 0,
         "The position code has 'x' in row 5, column 4: a code uses only B, H, V, v, S and . (a free cell)."},
        {"sSVS/V.vV/vHHv/VBBS/vBB.", CCodeFault::LETTER, 1, 1, 0, 0,
         "The position code has 's' in row 1, column 1: a code uses only B, H, V, v, S and . (a free cell)."},
        {"SSVS,V.vV,vHHv,VBBS,vBB.", CCodeFault::LETTER, 1, 5, 0, 0,
         "The position code has ',' in row 1, column 5: a code uses only B, H, V, v, S and . (a free cell)."},
        {"SSVS/V\xc2\xb7vV/vHHv/VBBS/vBB.", CCodeFault::LETTER, 2, 2, 0, 0,
         "The position code has '\xc2\xb7' in row 2, column 2: a code uses only B, H, V, v, S and . (a free cell)."},
        {"SSVS/V.vV/vHHv/VBBS/vBB\x01", CCodeFault::LETTER, 5, 4, 0, 0,
         "The position code has 'U+0001' in row 5, column 4: a code uses only B, H, V, v, S and . (a free cell)."},
        {"SSVS/V.vV/vHHv/VBBS", CCodeFault::ROWS, 0, 0, 4, 0,
         "The position code needs 5 rows of 4 cells, separated by /; it has 4."},
        {"SSVS/V.vV/vHHv/VBBS/vBB./....", CCodeFault::ROWS, 0, 0, 6, 0,
         "The position code needs 5 rows of 4 cells, separated by /; it has 6."},
        {"SSVS//V.vV/vHHv/VBBS/vBB.", CCodeFault::ROWS, 0, 0, 6, 0,
         "The position code needs 5 rows of 4 cells, separated by /; it has 6."},
        {"SSVSV.vV/vHHv/VBBS/vBB./", CCodeFault::ROW_LENGTH, 1, 0, 8, 0,
         "Row 1 of the position code needs 4 cells; it has 8."},
        {"SSVS/V.vVv/HHv/VBBS/vBB.", CCodeFault::ROW_LENGTH, 2, 0, 5, 0,
         "Row 2 of the position code needs 4 cells; it has 5."},
        {"SSVS/V.vV/vH.v/VBBS/vBBH", CCodeFault::PIECE, 3, 2, 0, HORIZONTAL,
         "The horizontal rectangle (H) at row 3, column 2 is not whole: it takes two cells side by side."},
        {"SSVS/V.vV/vHHv/VBBH/vBB.", CCodeFault::PIECE, 4, 4, 0, HORIZONTAL,
         "The horizontal rectangle (H) at row 4, column 4 is not whole: it takes two cells side by side."},
        {"SSVS/V.vV/vHHv/VBBS/.BBv", CCodeFault::PIECE, 4, 1, 0, VERTICAL_TOP,
         "The vertical rectangle (V) at row 4, column 1 is not whole: its bottom (v) belongs in the cell below."},
        {"SSVS/V.vV/vHHv/VBBS/vBBV", CCodeFault::PIECE, 5, 4, 0, VERTICAL_TOP,
         "The vertical rectangle (V) at row 5, column 4 is not whole: its bottom (v) belongs in the cell below."},
        {"SSVS/V.vV/vHHv/SBBS/vBB.", CCodeFault::PIECE, 5, 1, 0, VERTICAL_BOTTOM,
         "The bottom of a vertical rectangle (v) at row 5, column 1 has no top (V) above it."},
        {"SSVS/V.vV/vHHv/VBSB/vBB.", CCodeFault::PIECE, 4, 2, 0, BIG,
         "The big square (B) at row 4, column 2 is not whole: it takes two by two cells."},
        {"BBSS/BBSS/VVBB/vvBB/HH..", CCodeFault::COUNT, 0, 0, 2, BIG,
         "Big squares (B): the position code has 2, a position has 1."},
        {"..../..../..../..../....", CCodeFault::COUNT, 0, 0, 0, BIG,
         "Big squares (B): the position code has 0, a position has 1."},
        {"HHVS/V.vV/vHHv/VBBS/vBB.", CCodeFault::COUNT, 0, 0, 2, HORIZONTAL,
         "Horizontal rectangles (H): the position code has 2, a position has 1."},
        {"SSSS/S..S/HHSS/SBBS/SBBS", CCodeFault::COUNT, 0, 0, 0, VERTICAL_TOP,
         "Vertical rectangles (V over v): the position code has 0, a position has 4."},
        {"SSVS/V.vV/vHHv/VBBS/vBBS", CCodeFault::COUNT, 0, 0, 5, SMALL,
         "Small squares (S): the position code has 5, a position has 4."},
        {"SSVS/V.vV/vHHv/VBB./vBB.", CCodeFault::COUNT, 0, 0, 3, SMALL,
         "Small squares (S): the position code has 3, a position has 4."},
    };
    // This differs from a newly constructed position, so a refused read that reset its target to
    // the start would be noticed.
    const CPosition before = Read(kHardest);
    for (const Row& row : rows) {
        CPosition pos = before;
        // A new fault for each row keeps figures of the previous row from showing up where 0 is
        // expected.
        CCodeFault fault;
        EXPECT_FALSE(ReadPositionCode(row.code, pos, &fault)) << row.code;
        EXPECT_EQ(pos, before) << row.code;
        EXPECT_EQ(fault.nKind, row.kind) << row.code;
        EXPECT_EQ(fault.nRow, row.row) << row.code;
        EXPECT_EQ(fault.nColumn, row.column) << row.code;
        EXPECT_EQ(fault.nCount, row.count) << row.code;
        EXPECT_EQ(fault.nCode, row.pieceCode) << row.code;
        // The message is built from the fault alone, without the code, so the fault must carry the
        // offending character too.
        EXPECT_STREQ(PositionCodeMessage(fault).GetString(), row.message) << row.code;
    }
}

}  // namespace
