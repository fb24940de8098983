// A move of each kind of piece, accepted and refused, straight on the piece
// and through CLayout::Move, which looks the piece up by id.
#include "bench/Target.h"
#include "model/Layout.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

using tolvex::bench::SetNoTarget;

CPiece* PieceByID(CLayout& layout, int id) {
    for (POSITION pos = layout.m_pieceList.GetHeadPosition(); pos != nullptr;) {
        auto* p = static_cast<CPiece*>(layout.m_pieceList.GetNext(pos));
        if (p->m_nID == id)
            return p;
    }
    return nullptr;
}

// The grid of the pieces as they stand: 0 on covered cells, 1 elsewhere.
void RebuildGrid(CLayout& layout) {
    for (int& v : CLayout::m_grid)
        v = 1;
    for (POSITION pos = layout.m_pieceList.GetHeadPosition(); pos != nullptr;) {
        const auto* p = static_cast<const CPiece*>(layout.m_pieceList.GetNext(pos));
        for (int dx = 0; dx < p->m_nWidth; ++dx)
            for (int dy = 0; dy < p->m_nHeight; ++dy)
                CLayout::m_grid[CellIndex(p->m_nX + dx, p->m_nY + dy)] = 0;
    }
}

// A position with (0, 3) and (0, 4) free beside the big square at (1, 3):
//   VR  HR  HR  VR
//   VR  VR  VR  VR
//   SS  VR  VR  SS
//   --  BS  BS  SS
//   --  BS  BS  SS
void BigSquareCanSlide(CLayout& layout) {
    struct { CPiece* p; int x, y; } places[] = {
        {&layout.m_bigSqure, 1, 3},      {&layout.m_hRectangle, 1, 0},
        {&layout.m_vRectangle[0], 0, 0}, {&layout.m_vRectangle[1], 3, 0},
        {&layout.m_vRectangle[2], 1, 1}, {&layout.m_vRectangle[3], 2, 1},
        {&layout.m_smallSqure[0], 0, 2}, {&layout.m_smallSqure[1], 3, 2},
        {&layout.m_smallSqure[2], 3, 3}, {&layout.m_smallSqure[3], 3, 4},
    };
    for (auto& pl : places) {
        pl.p->m_nX = pl.x;
        pl.p->m_nY = pl.y;
    }
    RebuildGrid(layout);
}

// The big square in the exit gap, nothing else in the way: up lets it out.
void BigSquareAtTheExit(CLayout& layout) {
    layout.m_bigSqure.m_nX = 1;
    layout.m_bigSqure.m_nY = 0;
    layout.m_hRectangle.m_nX = 1;
    layout.m_hRectangle.m_nY = 2;
    layout.m_smallSqure[0].m_nY = 3;  // (1, 3)
    layout.m_smallSqure[1].m_nY = 3;  // (2, 3)
    layout.m_smallSqure[2].m_nY = 4;  // (1, 4)
    layout.m_smallSqure[3].m_nY = 4;  // (2, 4)
    RebuildGrid(layout);
}

void Start(CLayout&) {}

// An accepted case moves forth then back, one move per iteration; a refused
// one asks the same move every time.
struct CMoveCase {
    const char* name;
    std::function<void(CLayout&)> setUp;
    int id;
    int dir;
    int backDir;  // 0: the move is refused
};

const CMoveCase kCases[] = {
    {"SmallSquare/accepted", BigSquareCanSlide, 1003 /* SS0 at (0,2) */, DIR_DOWN, DIR_UP},
    {"SmallSquare/refused_by_piece", Start, 1003, DIR_LEFT, 0},
    {"SmallSquare/refused_at_border", BigSquareCanSlide, 1001 /* SS3 at (3,4) */, DIR_RIGHT, 0},
    {"HRectangle/accepted", Start, 1004, DIR_LEFT, DIR_RIGHT},
    {"HRectangle/refused_at_border", Start, 1004, DIR_UP, 0},
    {"HRectangle/refused_by_piece", Start, 1004, DIR_DOWN, 0},
    {"VRectangle/accepted", Start, 1008, DIR_UP, DIR_DOWN},
    {"VRectangle/refused_at_border", Start, 1008, DIR_LEFT, 0},
    {"VRectangle/refused_by_piece", Start, 1008, DIR_RIGHT, 0},
    {"BigSquare/accepted", BigSquareCanSlide, 1005, DIR_LEFT, DIR_RIGHT},
    {"BigSquare/refused_at_border", Start, 1005, DIR_DOWN, 0},
    {"BigSquare/refused_by_piece", Start, 1005, DIR_UP, 0},
    {"BigSquare/exit", BigSquareAtTheExit, 1005, DIR_UP, 0},
};

// Checks the case once outside the timing, so that a wrong set-up cannot pass
// for a fast move.
bool CheckCase(const CMoveCase& c, CLayout& layout) {
    CPiece* p = PieceByID(layout, c.id);
    if (p == nullptr)
        return false;
    const bool atExit = c.id == PIECE_ID_BIGSQURE && p->m_nX == 1 && p->m_nY == 0 && c.dir == DIR_UP;
    const int result = p->Move(c.dir);
    if (c.backDir != 0)
        return result == 1 && p->Move(c.backDir) == 1;
    return result == (atExit ? 1 : 0);
}

void BM_PieceMove(benchmark::State& state, const CMoveCase* moveCase) {
    CLayout layout;
    moveCase->setUp(layout);
    if (!CheckCase(*moveCase, layout)) {
        state.SkipWithError("the position does not give this case");
        return;
    }
    CPiece* p = PieceByID(layout, moveCase->id);
    int dirs[2] = {moveCase->dir, moveCase->backDir != 0 ? moveCase->backDir : moveCase->dir};
    unsigned i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p->Move(dirs[i++ & 1]));
        benchmark::ClobberMemory();
    }
    SetNoTarget(state);
}

void BM_LayoutMove(benchmark::State& state, const CMoveCase* moveCase) {
    CLayout layout;
    moveCase->setUp(layout);
    if (!CheckCase(*moveCase, layout)) {
        state.SkipWithError("the position does not give this case");
        return;
    }
    int dirs[2] = {moveCase->dir, moveCase->backDir != 0 ? moveCase->backDir : moveCase->dir};
    unsigned i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.Move(moveCase->id, dirs[i++ & 1]));
        benchmark::ClobberMemory();
    }
    SetNoTarget(state);
}

void BM_LayoutMoveUnknownID(benchmark::State& state) {
    CLayout layout;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.Move(999, DIR_UP));
        benchmark::ClobberMemory();
    }
    SetNoTarget(state);
}

[[maybe_unused]] const bool registered = [] {
    for (const CMoveCase& c : kCases)
        benchmark::RegisterBenchmark((std::string("Move/") + c.name).c_str(), BM_PieceMove, &c);
    for (const CMoveCase& c : kCases)
        benchmark::RegisterBenchmark((std::string("Layout.Move/") + c.name).c_str(), BM_LayoutMove, &c);
    benchmark::RegisterBenchmark("Layout.Move/unknown_id", BM_LayoutMoveUnknownID);
    return true;
}();

}  // namespace
