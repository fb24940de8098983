// The system tick count: milliseconds from a monotonic clock, in 32 bits, so
// it wraps after about 49.7 days. Tests replace the source to step it by exact
// amounts and across the wrap.
#pragma once

#include "framework/Types.h"

DWORD GetTickCount();

// pfn answers GetTickCount from now on; nullptr goes back to the clock.
void AfxSetTickSource(DWORD (*pfn)());
