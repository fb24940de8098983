// Shell-style name patterns as the desktop's MIME database writes them: "*"
// for any run of characters, "?" for one character, "[...]" for one of a set
// ("[!...]" or "[^...]" for one outside it, "a-z" for a range), and a
// backslash before a character that stands for itself. A name is one string:
// "*" and "?" match a slash or a leading dot as any other character.
//
// Unlike the C library's fnmatch, matching never looks at the locale: names
// and patterns are UTF-8, "?" and a set take one whole UTF-8 character, and
// letters of the Latin alphabet (A-Z) match either case when asked. The
// locale's case tables are never paged in for the thousand patterns of the
// database.
#pragma once

#include <string_view>

bool AfxGlobMatches(std::string_view pattern, std::string_view name, bool bCaseSensitive);
