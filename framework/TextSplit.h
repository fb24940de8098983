// A text cut at a separator: lines at '\n', the folders of a search path at
// ':'. Kept apart from CString so that the Qt-free readers (profiles, desktop
// entries, MIME globs) share one rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of text between the separators, empty ones included, as getline
// takes them: a separator at the very end makes no empty last piece, and an
// empty text has none.
std::vector<std::string> AfxSplit(std::string_view text, char cSeparator);
