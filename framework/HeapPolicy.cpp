#include "framework/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool AfxFixHeapOwnPagesSize() {
#if defined(__GLIBC__)
    // Setting the threshold turns off the library's own raising of it (and of
    // the trim threshold beside it, which stays at its default).
    return mallopt(M_MMAP_THRESHOLD, int(kAfxOwnPagesFrom)) == 1;
#else
    return false;
#endif
}
