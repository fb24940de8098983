// ASSERT(condition) states what the code relies on, such as a window, a view or
// a frame that must exist at that point. Where TOLVEX_ASSERTS is defined (every
// build with the tests, and debug builds) a false condition is a programmer's
// error: it prints the file, the line and the condition and ends the program.
// Elsewhere the condition is not evaluated, and the code after it copes as it
// can (usually by doing nothing).
#pragma once

[[noreturn]] void AfxAssertFailed(const char* pszFile, int nLine, const char* pszCondition);

#if defined(TOLVEX_ASSERTS)
#define ASSERT(condition) ((condition) ? void(0) : AfxAssertFailed(__FILE__, __LINE__, #condition))
#else
#define ASSERT(condition) void(0)
#endif
