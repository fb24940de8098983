#include "model/PositionCode.h"

#include "framework/Translation.h"
#include "model/PositionKey.h"


namespace {

using namespace position_key;

constexpr std::string_view kPieceLetters = ".SHVvB";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The length of the character starting at text[i]: a whole UTF-8 sequence,
// or one byte where there is none.
std::size_t CharLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 1;
    if (n == 1 || lead > 0xF4 || i + n > text.size())
        return 1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    }
    return n;
}

// A character as the message shows it: itself when it can be read, else its number.
std::string Shown(std::string_view ch) {
    const auto lead = static_cast<unsigned char>(ch[0]);
    if (ch.size() > 1 || (lead >= 0x20 && lead < 0x7F))
        return std::string(ch);
    CString str;
    str.Format(lead < 0x80 ? "U+%04X" : "0x%02X", unsigned(lead));
    return str.GetString();
}

BOOL Fail(CCodeFault* pFault, CCodeFault::EKind nKind, int nRow = 0, int nColumn = 0, int nCount = 0,
          int nCode = 0, std::string strLetter = {}) {
    if (pFault != nullptr)
        *pFault = {nKind, nRow, nColumn, nCount, nCode, std::move(strLetter)};
    return FALSE;
}

}  // namespace

BOOL ReadPositionCode(std::string_view code, CPosition& pos, CCodeFault* pFault) {
    while (!code.empty() && IsSpace(code.front()))
        code.remove_prefix(1);
    while (!code.empty() && IsSpace(code.back()))
        code.remove_suffix(1);
    if (code.empty())
        return Fail(pFault, CCodeFault::EMPTY);

    // One pass over the text, in the order faults are told: the first letter
    // that is no piece; then the number of rows; then the first row of the
    // wrong length. A '/' ends a row, and so does a run of white space; white
    // space beside a '/' belongs to it. Only the 20 letters of a whole code
    // are kept, so a long text costs no memory.
    std::string letters;
    int nRows = 1, nInRow = 0;
    int nShortRow = 0, nShortCount = 0;  // the first row of the wrong length (1 the top one)
    bool bSpace = false;                 // white space since the last cell or slash
    bool bSlash = false;                 // the last thing that was not white space was a slash
    auto endRow = [&] {
        if (nShortRow == 0 && nInRow != BOARD_WIDTH) {
            nShortRow = nRows;
            nShortCount = nInRow;
        }
        ++nRows;
        nInRow = 0;
    };
    for (std::size_t i = 0; i < code.size();) {
        if (IsSpace(code[i])) {
            bSpace = true;
            ++i;
            continue;
        }
        if (code[i] == '/') {
            endRow();
            bSpace = false;
            bSlash = true;
            ++i;
            continue;
        }
        if (bSpace && !bSlash)
            endRow();
        bSpace = bSlash = false;
        const std::size_t n = CharLength(code, i);
        const std::string_view ch = code.substr(i, n);
        ++nInRow;
        if (n != 1 || kPieceLetters.find(ch[0]) == std::string_view::npos)
            return Fail(pFault, CCodeFault::LETTER, nRows, nInRow, 0, 0, Shown(ch));
        if (letters.size() < BOARD_CELLS)
            letters += ch[0];
        i += n;
    }
    if (nShortRow == 0 && nInRow != BOARD_WIDTH) {  // the last row ends with the text
        nShortRow = nRows;
        nShortCount = nInRow;
    }
    if (nRows != BOARD_HEIGHT)
        return Fail(pFault, CCodeFault::ROWS, 0, 0, nRows);
    if (nShortRow != 0)
        return Fail(pFault, CCodeFault::ROW_LENGTH, nShortRow, 0, nShortCount);

    CCellFault cellFault;
    if (!CPosition::FromRows(letters, pos, &cellFault)) {
        if (cellFault.nCell < 0)
            return Fail(pFault, CCodeFault::COUNT, 0, 0, cellFault.nCount, cellFault.nCode);
        // CellIndex(x, y) is 5 x + y.
        return Fail(pFault, CCodeFault::PIECE, cellFault.nCell % BOARD_HEIGHT + 1, cellFault.nCell / BOARD_HEIGHT + 1,
                             0, cellFault.nCode);
    }
    return TRUE;
}

std::string PositionCode(const CPosition& pos) {
    std::string code = pos.Rows();
    for (char& c : code) {
        if (c == ' ')
            c = '/';
    }
    return code;
}

CString PositionCodeMessage(const CCodeFault& fault) {
    CString str;
    switch (fault.nKind) {
    case CCodeFault::NONE:
        break;
    case CCodeFault::EMPTY:
        str = AfxTr("The position code is empty.");
        break;
    case CCodeFault::LETTER:
        // Translators: the first %s is the character found; keep the letters B, H, V, v, S and the dot.
        str.Format(AfxTr("The position code has '%s' in row %d, column %d: a code uses only B, H, V, v, S and . "
                         "(a free cell)."),
                   fault.strLetter.c_str(), fault.nRow, fault.nColumn);
        break;
    case CCodeFault::ROWS:
        str.Format(AfxTr("The position code needs 5 rows of 4 cells, separated by /; it has %d."), fault.nCount);
        break;
    case CCodeFault::ROW_LENGTH:
        str.Format(AfxTr("Row %d of the position code needs 4 cells; it has %d."), fault.nRow, fault.nCount);
        break;
    case CCodeFault::PIECE:
        switch (fault.nCode) {
        case BIG:
            str.Format(AfxTr("The big square (B) at row %d, column %d is not whole: it takes two by two cells."),
                       fault.nRow, fault.nColumn);
            break;
        case HORIZONTAL:
            str.Format(AfxTr("The horizontal rectangle (H) at row %d, column %d is not whole: it takes two cells "
                             "side by side."),
                       fault.nRow, fault.nColumn);
            break;
        case VERTICAL_TOP:
            str.Format(AfxTr("The vertical rectangle (V) at row %d, column %d is not whole: its bottom (v) "
                             "belongs in the cell below."),
                       fault.nRow, fault.nColumn);
            break;
        default:
            str.Format(AfxTr("The bottom of a vertical rectangle (v) at row %d, column %d has no top (V) above it."),
                       fault.nRow, fault.nColumn);
            break;
        }
        break;
    case CCodeFault::COUNT:
        switch (fault.nCode) {
        case BIG:
            str.Format(AfxTr("Big squares (B): the position code has %d, a position has 1."), fault.nCount);
            break;
        case HORIZONTAL:
            str.Format(AfxTr("Horizontal rectangles (H): the position code has %d, a position has 1."), fault.nCount);
            break;
        case VERTICAL_TOP:
            str.Format(AfxTr("Vertical rectangles (V over v): the position code has %d, a position has 4."),
                       fault.nCount);
            break;
        default:  // with every other kind right, the free cells are right too
            str.Format(AfxTr("Small squares (S): the position code has %d, a position has 4."), fault.nCount);
            break;
        }
        break;
    }
    return str;
}
