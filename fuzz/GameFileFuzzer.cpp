// Feeds any bytes to the game-file reader, as the document reads a file:
// RequireAvailable, the layout, then the trailer. Either the file is refused
// and nothing changed, or the position it leaves is sound (every piece on the
// board, the grid 0 exactly on the covered cells) and stays sound over a few
// hundred moves; writing it back gives the same bytes.
#include "framework/Archive.h"
#include "framework/Exception.h"
#include "framework/MemFile.h"
#include "model/GameFile.h"
#include "model/Layout.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct CSnapshot {
    std::array<int, 3 * LAYOUT_PIECES> places;
    std::array<int, BOARD_CELLS> grid;
    BOOL bWon;
    bool operator==(const CSnapshot&) const = default;
};

CSnapshot Take(CLayout& layout) {
    CSnapshot s{};
    int i = 0;
    for (POSITION pos = layout.m_pieceList.GetHeadPosition(); pos != nullptr;) {
        const auto* p = static_cast<const CPiece*>(layout.m_pieceList.GetNext(pos));
        s.places[i++] = p->m_nID;
        s.places[i++] = p->m_nX;
        s.places[i++] = p->m_nY;
    }
    std::memcpy(s.grid.data(), CLayout::m_grid, sizeof CLayout::m_grid);
    s.bWon = layout.m_bWon;
    return s;
}

[[noreturn]] void Fail(const char* pszWhat) {
    std::fprintf(stderr, "game file fuzzer: %s\n", pszWhat);
    std::abort();
}

void CheckSound(CLayout& layout) {
    CPieceImage image[LAYOUT_PIECES];
    int i = 0;
    for (POSITION pos = layout.m_pieceList.GetHeadPosition(); pos != nullptr; ++i) {
        const auto* p = static_cast<const CPiece*>(layout.m_pieceList.GetNext(pos));
        image[i] = {p->m_nID, p->m_nX, p->m_nY, p->m_nWidth, p->m_nHeight};
    }
    if (!IsValidGameImage(image, CLayout::m_grid))
        Fail("position unsound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CLayout layout;             // the start, and the shared grid with it
    layout.Move(1008, DIR_UP);  // a position that differs from the usual file
    const CSnapshot before = Take(layout);
    WORD wHours = 7, wMinutes = 8, wSeconds = 9;
    int nSteps = 10;

    CMemFile file(data, UINT(size));
    bool bRefused = false;
    try {
        CArchive ar(&file, CArchive::load);
        ar.RequireAvailable(GAME_FILE_SIZE);
        layout.Serialize(ar);
        WORD h, m, s;
        int n;
        ar >> h >> m >> s >> n;
        wHours = h, wMinutes = m, wSeconds = s, nSteps = n;
    } catch (const CArchiveException&) {
        bRefused = true;
    }
    if (bRefused) {
        if (!(Take(layout) == before) || wHours != 7 || wMinutes != 8 || wSeconds != 9 || nSteps != 10)
            Fail("a refused file changed the game");
        return 0;
    }
    if (size < GAME_FILE_SIZE)
        Fail("a short file was taken");
    CheckSound(layout);

    {
        CMemFile out;
        CArchive ar(&out, CArchive::store);
        layout.Serialize(ar);
        ar << wHours << wMinutes << wSeconds << nSteps;
        ar.Close();
        if (out.GetData().size() != GAME_FILE_SIZE || std::memcmp(out.GetData().data(), data, GAME_FILE_SIZE) != 0)
            Fail("writing back gives other bytes");
    }

    // Moves chosen from the file's bytes (a simple generator seeded by them).
    uint32_t seed = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        seed = (seed ^ data[i]) * 16777619u;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int nID = PIECE_ID_FIRST + int((seed >> 8) % 11);  // 1010 is no piece
        const int nDir = DIR_LEFT + int((seed >> 20) % 4);
        layout.Move(nID, nDir);
        CheckSound(layout);
    }
    return 0;
}
