// The heap's blocks of own pages: a large block freed once must not send
// later, smaller large blocks into the shared heap, where their pages would
// stay resident after they are freed.
#include "framework/HeapPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// Bytes the heap holds in blocks of their own pages.
std::size_t OwnPagesBytes() { return mallinfo2().hblkhd; }

// A block written to, so that neither the compiler nor the library leaves it out.
void* Touched(std::size_t n) {
    void* p = std::malloc(n);
    if (p != nullptr) std::memset(p, 0x5A, n);
    return p;
}

TEST(HeapPolicy, AFreedLargeBlockLeavesLaterLargeBlocksOnPagesOfTheirOwn) {
    ASSERT_TRUE(AfxFixHeapOwnPagesSize());
    // As the window system's icon property is: built, then freed.
    std::free(Touched(512 * 1024));
    // Just above the size, and one three times as large: each on pages of its
    // own while it lives, and none of them left with the heap once freed.
    for (std::size_t n : {kAfxOwnPagesFrom + 4096, 3 * kAfxOwnPagesFrom}) {
        SCOPED_TRACE(n);
        const std::size_t before = OwnPagesBytes();
        void* p = Touched(n);
        ASSERT_NE(p, nullptr);
        EXPECT_GE(OwnPagesBytes() - before, n);
        std::free(p);
        EXPECT_EQ(OwnPagesBytes(), before);
    }
    // Below the size, a block stays in the shared heap as before.
    const std::size_t before = OwnPagesBytes();
    void* small = Touched(kAfxOwnPagesFrom / 4);
    EXPECT_EQ(OwnPagesBytes(), before);
    std::free(small);
}
#endif

}  // namespace
