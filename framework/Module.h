// The running program's own file.
#pragma once

#include "framework/String.h"
#include "framework/Types.h"

// Copies the full, resolved path of the running program into pszBuf and
// returns its length. When it does not fit, the path is cut to nSize - 1
// characters and nSize is returned; the buffer always ends with a NUL (an
// nSize of 0 writes nothing and returns 0). hModule is ignored: the program
// is the only module.
DWORD GetModuleFileNameA(void* hModule, char* pszBuf, DWORD nSize);

// The full, resolved path of the running program, of any length; empty when
// the system cannot tell it.
CString AfxGetModuleFileName();
