/*
 * Reports a failed ASSERT on standard error and ends the process through abort.
 */
#include "framework/Debug.h"

#include <cstdio>
#include <cstdlib>

void AfxAssertFailed(const char* pszFile, int nLine, const char* pszCondition) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", pszFile, nLine, pszCondition);
    std::fflush(stderr);
    std::abort();
}
