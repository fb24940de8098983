// Name patterns of the MIME database, matched without the locale: the rows
// in plain ASCII must agree with the C library's fnmatch (no flags, or
// FNM_CASEFOLD), which the database's own tools follow; the rows with UTF-8
// characters say how one character is taken whole.
#include "framework/GlobPattern.h"

#include <gtest/gtest.h>

#include <fnmatch.h>
#include <string>

namespace {

struct Row {
    const char* pattern;
    const char* name;
    bool caseSensitive;
    bool matches;
};

TEST(GlobPattern, AsciiPatternsMatchAsTheCLibraryDoes) {
    const Row rows[] = {
        {"*.tvx", "game.tvx", false, true},
        {"*.tvx", "GAME.TVX", false, true},
        {"*.tvx", "GAME.TVX", true, false},
        {"*.tvx", "game.tvx.bak", false, false},
        {"*.C", "a.C", true, true},
        {"*.C", "a.c", true, false},
        {"core", "core", true, true},
        {"core", "acore", true, false},
        {"[Mm]akefile", "makefile", true, true},
        {"[Mm]akefile", "xakefile", true, false},
        {"*.[ch]", "x.h", false, true},
        {"*.[ch]", "x.H", false, true},
        {"*.[ch]", "x.o", false, false},
        {"*.[!o]", "x.c", false, true},
        {"*.[^o]", "x.o", false, false},
        {"[a-c]x", "bx", true, true},
        {"[a-c]x", "dx", true, false},
        {"[]a]", "]", true, true},
        {"[a-]", "-", true, true},
        {"[", "[", true, true},
        {"a[b", "a[b", true, true},
        {"README*", "readme.md", false, true},
        {"??", "ab", true, true},
        {"?", "ab", true, false},
        {"*a*b*c", "xxaxxbxxc", true, true},
        {"*a*b*c", "acb", true, false},
        {"*.tar.gz", "x.TAR.GZ", false, true},
        {"*.tar.gz", "x.tar.gzip", false, false},
        {"\\*", "*", true, true},
        {"\\*", "a", true, false},
        {"*", "", true, true},
        {"", "", true, true},
        {"a", "", true, false},
        {"*/x", "a/b/x", true, true},
        {"*", ".hidden", true, true},
        {"**.x", "a.x", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.pattern) + " ~ " + row.name + (row.caseSensitive ? " (cs)" : ""));
        EXPECT_EQ(AfxGlobMatches(row.pattern, row.name, row.caseSensitive), row.matches);
        EXPECT_EQ(::fnmatch(row.pattern, row.name, row.caseSensitive ? 0 : FNM_CASEFOLD) == 0, row.matches);
    }
}

TEST(GlobPattern, AUtf8CharacterIsOneCharacter) {
    const Row rows[] = {
        {"?.txt", "\xC3\xA9.txt", true, true},               // é
        {"??.txt", "\xC3\xA9.txt", true, false},
        {"[\xC3\xA0-\xC3\xBF]x", "\xC3\xA9x", true, true},  // à-ÿ holds é
        {"[!\xC3\xA9]x", "\xC3\xA9x", true, false},
        {"*.\xC3\x89", "x.\xC3\x89", false, true},           // É as it is written
        {"*.\xC3\x89", "x.\xC3\xA9", false, false},          // only A-Z fold
        {"?", "\xC3", true, true},                           // a cut sequence is one byte
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.pattern) + " ~ " + row.name);
        EXPECT_EQ(AfxGlobMatches(row.pattern, row.name, row.caseSensitive), row.matches);
    }
}

}  // namespace
