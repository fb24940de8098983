#include "bench/HeapCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {
// Plain, not atomic: the benchmarks run on one thread, and a locked add would
// show in the figures of everything that allocates.
std::uint64_t s_nAllocations = 0;

void* Allocate(std::size_t nSize) {
    ++s_nAllocations;
    if (void* p = std::malloc(nSize == 0 ? 1 : nSize))
        return p;
    throw std::bad_alloc();
}
}  // namespace

// Counting replacements of the global allocation functions; the aligned and
// sized forms of the library forward to these.
void* operator new(std::size_t nSize) { return Allocate(nSize); }
void* operator new[](std::size_t nSize) { return Allocate(nSize); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tolvex::bench {

std::size_t HeapBytesInUse() {
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

std::uint64_t HeapAllocations() { return s_nAllocations; }

}  // namespace tolvex::bench
