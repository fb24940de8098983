// What the benchmarks know about the heap: the bytes in use (as the C library
// counts them, chunk headers and rounding included) and the number of
// allocations made through operator new since the program started.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tolvex::bench {

// Bytes handed out by malloc now, small chunks and mapped blocks together.
std::size_t HeapBytesInUse();
// Calls of the global operator new so far (counted by this program's own).
std::uint64_t HeapAllocations();

}  // namespace tolvex::bench
