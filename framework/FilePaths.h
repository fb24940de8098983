// What the framework asks of a path: its full form, whether two paths name
// one file, whether a path names a regular file. Straight from the system's
// calls (getcwd, stat), so that a start that opens a game file pages in none
// of the C++ library's file-system code.
#pragma once

#include "framework/String.h"

// The absolute form of path, "." and ".." and repeated slashes taken out as
// the path's text says (links are not followed): "docs/../a.tvx" in
// "/home/pat" is "/home/pat/a.tvx". A trailing slash stays. Empty for an empty
// path or nullptr; path as it is when the current folder cannot be told.
CString AfxFullPath(const char* path);

// Whether both paths name the same file (the same device and node, however
// reached); false when either names nothing.
bool AfxIsSameFile(const char* pszFirst, const char* pszSecond);

// Whether path names a regular file, also behind links.
bool AfxIsRegularFile(const char* path);
