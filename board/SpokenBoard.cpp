/*
 * Puts pieces, positions and game figures into words by filling text formats loaded from the
 * resources, so wording and language stay out of the code. The longer texts are built from the
 * shorter ones: steps and figures both get their distance from SpokenDistance.
 */
#include "board/SpokenBoard.h"

#include "board/KeyboardRules.h"
#include "model/Piece.h"
#include "model/Solver.h"
#include "res/ResourceIds.h"

#include <string>

namespace {

// The square is tested first; otherwise a piece of 2 by 2 would pass the width test and be called
// horizontal.
UINT KindOf(int nWidth, int nHeight) {
    if (nWidth == 2 && nHeight == 2) return IDS_PIECE_BIG_SQUARE;
    if (nWidth == 2) return IDS_PIECE_HORIZONTAL;
    if (nHeight == 2) return IDS_PIECE_VERTICAL;
    return IDS_PIECE_SMALL_SQUARE;
}

// The word for a cell of the text form (model/Position.h).
UINT KindOfCell(char cCell) {
    switch (cCell) {
    case 'B': return IDS_PIECE_BIG_SQUARE;
    case 'H': return IDS_PIECE_HORIZONTAL;
    case 'V':
    case 'v': return IDS_PIECE_VERTICAL;
    case 'S': return IDS_PIECE_SMALL_SQUARE;
    default: return IDS_SPOKEN_FREE;
    }
}

}  // namespace

CString SpokenPiece(const CPiecePlace& piece) {
    const CPieceCells cells = PieceCellsOf(piece);
    CString strColumns, strRows, strName;
    // Both numbers are passed to the singular text too; a printf-style format ignores arguments it
    // does not use. A piece in column 1, rows 2 to 3 takes the singular column text and the plural
    // row text.
    strColumns.Format(AfxLoadText(cells.nFirstColumn == cells.nLastColumn ? IDS_PIECE_COLUMN : IDS_PIECE_COLUMNS),
                      cells.nFirstColumn, cells.nLastColumn);
    strRows.Format(AfxLoadText(cells.nFirstRow == cells.nLastRow ? IDS_PIECE_ROW : IDS_PIECE_ROWS), cells.nFirstRow,
                   cells.nLastRow);
    strName.Format(AfxLoadText(IDS_PIECE_PLACE), AfxLoadText(KindOf(piece.nWidth, piece.nHeight)).GetString(),
                   strColumns.GetString(), strRows.GetString());
    return strName;
}

CString SpokenPosition(const CPosition& pos) {
    const CString strRowFormat = AfxLoadText(IDS_SPOKEN_ROW);
    std::string cells = pos.Rows();  // "SSVS V.vV ...": four cells a row
    // Without the blanks a cell's index is row * BOARD_WIDTH + column: in "SSVS V.vV" index 4 is
    // then the first V of the second row, not the blank, which would be spoken as free.
    std::erase(cells, ' ');
    CString strText, strRow;
    for (int nRow = 0; nRow < BOARD_HEIGHT; ++nRow) {
        CString strCells;
        for (int nColumn = 0; nColumn < BOARD_WIDTH; ++nColumn) {
            if (nColumn > 0) strCells += ", ";
            strCells += AfxLoadText(KindOfCell(cells[std::size_t(nRow * BOARD_WIDTH + nColumn)]));
        }
        strRow.Format(strRowFormat, nRow + 1, strCells.GetString());
        if (nRow > 0) strText += "; ";
        strText += strRow;
    }
    return strText;
}

// The special value is caught before formatting, or it would be read out as a number.
CString SpokenDistance(int nDistance) {
    if (nDistance == NO_WAY_OUT) return AfxLoadText(IDS_NO_WAY_OUT);
    CString str;
    str.Format(AfxLoadText(IDS_SPOKEN_TO_WIN), nDistance);
    return str;
}

// nDistance is not looked at without bWithDistance, so a caller may then pass 0.
CString SpokenSteps(int nSteps, int nDistance, BOOL bWithDistance) {
    CString str;
    str.Format(AfxLoadText(IDS_SPOKEN_STEPS), nSteps);
    if (bWithDistance) str += "; " + SpokenDistance(nDistance);
    return str;
}

CString SpokenFigures(int nSteps, WORD wHours, WORD wMinutes, WORD wSeconds, int nDistance) {
    CString strSteps, strClock, strTime;
    strSteps.Format(AfxLoadText(IDS_SPOKEN_STEPS), nSteps);
    strClock.Format("%02d:%02d:%02d", int(wHours), int(wMinutes), int(wSeconds));
    strTime.Format(AfxLoadText(IDS_SPOKEN_TIME), strClock.GetString());
    return strSteps + ", " + strTime + ", " + SpokenDistance(nDistance);
}
