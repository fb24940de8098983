// Version information of the running program, compiled in from the resources.
// Sub-blocks: "\VarFileInfo\Translation" (language and code page, 16 bits each)
// and "\StringFileInfo\llllcccc\<Name>" for the strings, in lower-case hex.
#pragma once

#include "framework/Types.h"

// Size of the version block of lptstrFilename; 0 when it has none (only the
// running program carries one).
DWORD GetFileVersionInfoSizeA(const char* lptstrFilename, DWORD* lpdwHandle);
BOOL GetFileVersionInfoA(const char* lptstrFilename, DWORD dwHandle, DWORD dwLen, void* lpData);
BOOL VerQueryValueA(const void* pBlock, const char* lpSubBlock, void** lplpBuffer, UINT* puLen);
