// How the program's heap gives memory back to the system.
#pragma once

#include <cstddef>

// Blocks of at least this many bytes get pages of their own, which go back to
// the system as soon as the block is freed.
inline constexpr std::size_t kAfxOwnPagesFrom = 128 * 1024;

// Fixes the size from which a block gets pages of its own at kAfxOwnPagesFrom,
// for the rest of the run. The C library would otherwise raise that size to the
// largest such block freed so far: the window icon's largest picture (256 KiB,
// read and let go when the main window gets its icon; where Qt builds the icon's
// property itself, its list of every size too, 512 KiB) and a picture decoded for
// one paint would send every later block below their size into the shared heap,
// where freed blocks stay resident for good (0.6 MiB at start here). Call once,
// before the toolkit starts. Returns whether the C library took the setting.
bool AfxFixHeapOwnPagesSize();
