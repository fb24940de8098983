// A game file written and read back with its check, in memory (CMemFile) and
// through a file on disk, the way the document does it: the layout's pieces
// and grid, then the clock and the step count.
#include "bench/Target.h"
#include "framework/Archive.h"
#include "framework/AtomicFile.h"
#include "framework/Exception.h"
#include "framework/MemFile.h"
#include "model/GameFile.h"
#include "model/Layout.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using tolvex::bench::SetNoTarget;
using tolvex::bench::SetTimeTarget;

constexpr double kReadTargetNs = 20'000;  // reading and checking a game file

struct CTrailer {
    WORD hours = 1, minutes = 2, seconds = 3;
    int steps = 45;
};

void Store(CFile& file, CLayout& layout, CTrailer& t) {
    CArchive ar(&file, CArchive::store);
    layout.Serialize(ar);
    ar << t.hours << t.minutes << t.seconds << t.steps;
    ar.Close();
}

void Load(CFile& file, CLayout& layout, CTrailer& t) {
    CArchive ar(&file, CArchive::load);
    ar.RequireAvailable(GAME_FILE_SIZE);
    layout.Serialize(ar);  // takes the image only when it is a sound position
    ar >> t.hours >> t.minutes >> t.seconds >> t.steps;
}

std::vector<BYTE> StartImage() {
    CLayout layout;
    CTrailer t;
    CMemFile file;
    Store(file, layout, t);
    return file.GetData();
}

// A folder of the benchmark's own below TMPDIR.
const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string templ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                            "/tolvex-bench-XXXXXX";
        if (::mkdtemp(templ.data()) == nullptr)
            std::abort();
        std::atexit([] { std::filesystem::remove_all(ScratchDir()); });
        return std::filesystem::path(templ);
    }();
    return dir;
}

void BM_WriteMemory(benchmark::State& state) {
    CLayout layout;
    CTrailer t;
    for (auto _ : state) {
        CMemFile file;
        Store(file, layout, t);
        benchmark::DoNotOptimize(file.GetData().data());
    }
    SetNoTarget(state);
}

void BM_ReadMemory(benchmark::State& state) {
    const std::vector<BYTE> image = StartImage();
    CLayout layout;
    CTrailer t;
    for (auto _ : state) {
        CMemFile file(image.data(), UINT(image.size()));
        Load(file, layout, t);
        benchmark::DoNotOptimize(t.steps);
    }
    SetTimeTarget(state, kReadTargetNs, "<= 20 us (read and check)");
}

// A file whose grid disagrees with its pieces: refused by the check, the
// archive error raised and caught as the framework's open does.
void BM_ReadMemoryRefused(benchmark::State& state) {
    std::vector<BYTE> image = StartImage();
    image[120 + 4 * CellIndex(0, 0)] = 0;  // the free cell (0, 0) marked taken
    CLayout layout;
    CTrailer t;
    std::int64_t refused = 0;
    for (auto _ : state) {
        CMemFile file(image.data(), UINT(image.size()));
        try {
            Load(file, layout, t);
        } catch (const CArchiveException&) {
            ++refused;
        }
    }
    if (refused != std::int64_t(state.iterations()))
        state.SkipWithError("the damaged file was taken");
    SetTimeTarget(state, kReadTargetNs, "<= 20 us (read and check)");
}

void BM_WriteFile(benchmark::State& state) {
    const std::string path = (ScratchDir() / "write.tvx").string();
    CLayout layout;
    CTrailer t;
    for (auto _ : state) {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        Store(file, layout, t);
        file.Close();
    }
    SetNoTarget(state);
}

// What a save does: a temporary beside the target, stored durably, renamed over it.
void BM_SaveFileReplacing(benchmark::State& state) {
    const std::string path = (ScratchDir() / "save.tvx").string();
    CLayout layout;
    CTrailer t;
    for (auto _ : state) {
        CAtomicFile file;
        if (!file.Open(path.c_str())) {
            state.SkipWithError("cannot open the save");
            return;
        }
        Store(file, layout, t);
        file.Commit();
    }
    SetNoTarget(state);
}

void BM_ReadFile(benchmark::State& state) {
    const std::string path = (ScratchDir() / "read.tvx").string();
    {
        CLayout layout;
        CTrailer t;
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        Store(file, layout, t);
        file.Close();
    }
    CLayout layout;
    CTrailer t;
    for (auto _ : state) {
        CFile file(path.c_str(), CFile::modeRead);
        Load(file, layout, t);
        file.Close();
        benchmark::DoNotOptimize(t.steps);
    }
    SetTimeTarget(state, kReadTargetNs, "<= 20 us (open, read and check)");
}

// The check on its own.
void BM_CheckImage(benchmark::State& state) {
    CLayout layout;
    CPieceImage image[LAYOUT_PIECES];
    int i = 0;
    for (POSITION pos = layout.m_pieceList.GetHeadPosition(); pos != nullptr; ++i) {
        const auto* p = static_cast<const CPiece*>(layout.m_pieceList.GetNext(pos));
        image[i] = {p->m_nID, p->m_nX, p->m_nY, p->m_nWidth, p->m_nHeight};
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(image);
        benchmark::DoNotOptimize(IsValidGameImage(image, CLayout::m_grid));
    }
    SetNoTarget(state);
}

BENCHMARK(BM_WriteMemory)->Name("GameFile/write/memory");
BENCHMARK(BM_ReadMemory)->Name("GameFile/read_and_check/memory");
BENCHMARK(BM_ReadMemoryRefused)->Name("GameFile/read_and_check/memory_refused");
BENCHMARK(BM_WriteFile)->Name("GameFile/write/file");
BENCHMARK(BM_SaveFileReplacing)->Name("GameFile/save/file_replaced_durably");
BENCHMARK(BM_ReadFile)->Name("GameFile/read_and_check/file");
BENCHMARK(BM_CheckImage)->Name("GameFile/check_only");

}  // namespace
