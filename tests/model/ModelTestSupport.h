// Helpers shared by the model's tests: snapshots of the position, and a game
// file read and written the way the document does it (layout, then the
// trailer of clock and step count, through one archive).
#pragma once

#include "framework/Archive.h"
#include "framework/Exception.h"
#include "framework/MemFile.h"
#include "model/GameFile.h"
#include "model/Layout.h"

#include <array>
#include <vector>

namespace model_test {

using Bytes = std::vector<BYTE>;
using Grid = std::array<int, BOARD_CELLS>;

// The class-wide grid, cell (x, y) at CellIndex(x, y), through the layout's cells.
inline Grid GridNow() {
    Grid grid;
    for (int x = 0; x < BOARD_WIDTH; ++x)
        for (int y = 0; y < BOARD_HEIGHT; ++y)
            grid[std::size_t(CellIndex(x, y))] = CLayout::GetCell(x, y);
    return grid;
}

inline void SetGrid(const Grid& grid) {
    for (int x = 0; x < BOARD_WIDTH; ++x)
        for (int y = 0; y < BOARD_HEIGHT; ++y)
            CLayout::SetCell(x, y, grid[std::size_t(CellIndex(x, y))]);
}

struct Place {
    int id;
    int x;
    int y;
    bool operator==(const Place&) const = default;
};
using Places = std::array<Place, LAYOUT_PIECES>;

inline std::vector<CPiece*> Pieces(CLayout& layout) {
    std::vector<CPiece*> pieces;
    for (POSITION pos = layout.m_pieceList.GetHeadPosition(); pos != nullptr;)
        pieces.push_back(static_cast<CPiece*>(layout.m_pieceList.GetNext(pos)));
    return pieces;
}

inline Places PlacesNow(CLayout& layout) {
    Places places{};
    const auto pieces = Pieces(layout);
    for (std::size_t i = 0; i < pieces.size() && i < places.size(); ++i)
        places[i] = {pieces[i]->m_nID, pieces[i]->m_nX, pieces[i]->m_nY};
    return places;
}

// Width and height of the piece at each list place.
inline constexpr std::array<std::pair<int, int>, LAYOUT_PIECES> kSizes = {{
    {2, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {2, 1},
}};

// The grid that agrees with places: 0 on covered cells, 1 elsewhere.
inline Grid GridOf(const Places& places) {
    Grid grid;
    grid.fill(1);
    for (std::size_t i = 0; i < places.size(); ++i)
        for (int dx = 0; dx < kSizes[i].first; ++dx)
            for (int dy = 0; dy < kSizes[i].second; ++dy)
                grid[CellIndex(places[i].x + dx, places[i].y + dy)] = 0;
    return grid;
}

// Puts the pieces at places (in list order) and makes the grid agree.
inline void SetPosition(CLayout& layout, const Places& places) {
    const auto pieces = Pieces(layout);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->m_nID = places[i].id;
        pieces[i]->m_nX = places[i].x;
        pieces[i]->m_nY = places[i].y;
    }
    SetGrid(GridOf(places));
}

inline const Places kStart = {{
    {1005, 1, 3}, {1003, 1, 1}, {1000, 2, 1}, {1002, 1, 2}, {1001, 2, 2},
    {1008, 0, 1}, {1007, 3, 1}, {1009, 0, 3}, {1006, 3, 3}, {1004, 1, 0},
}};

// The document's clock values and step count.
struct Trailer {
    WORD hours = 0;
    WORD minutes = 0;
    WORD seconds = 0;
    int steps = 0;
    bool operator==(const Trailer&) const = default;
};

inline Bytes StoreGame(CLayout& layout, const Trailer& trailer) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    layout.Serialize(ar);
    ar << trailer.hours << trailer.minutes << trailer.seconds << trailer.steps;
    ar.Close();
    return file.GetData();
}

// Reads a game over layout and trailer; returns the archive error's cause,
// or CArchiveException::none when the game was taken.
inline int LoadGame(CLayout& layout, Trailer& trailer, const Bytes& bytes) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        ar.RequireAvailable(GAME_FILE_SIZE);
        layout.Serialize(ar);
        Trailer read;
        ar >> read.hours >> read.minutes >> read.seconds >> read.steps;
        trailer = read;
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

}  // namespace model_test
