// A program path written into a desktop entry's Exec key must come back as the
// same single word, whatever characters it holds.
#include "framework/DesktopEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// How a desktop environment reads one quoted Exec argument back: first the
// string-value escapes, then the quoting rule, then the field-code "%%".
std::optional<std::string> ReadBack(const std::string& value) {
    std::string unescaped;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            if (next == '\\') unescaped += '\\';
            else if (next == 's') unescaped += ' ';
            else return std::nullopt;  // any other string escape is invalid
        } else {
            unescaped += value[i];
        }
    }
    if (unescaped.size() < 2 || unescaped.front() != '"' || unescaped.back() != '"') return std::nullopt;
    std::string word;
    for (size_t i = 1; i + 1 < unescaped.size(); ++i) {
        const char ch = unescaped[i];
        if (ch == '\\') {
            const char next = unescaped[++i];
            if (next != '"' && next != '`' && next != '$' && next != '\\') return std::nullopt;
            word += next;
        } else if (ch == '"' || ch == '`' || ch == '$') {
            return std::nullopt;  // would end the quotes or be taken by a shell
        } else if (ch == '%') {
            if (unescaped[++i] != '%') return std::nullopt;  // a field code
            word += '%';
        } else {
            word += ch;
        }
    }
    return word;
}

TEST(DesktopEntry, EveryPathStaysOneWordThatReadsBackUnchanged) {
    const char* const paths[] = {
        "/usr/lib/tolvex/tolvex",
        "/home/ann/My Games/tolvex",
        "/tmp/a\"b/tolvex",
        "/tmp/`reboot`/tolvex",
        "/tmp/$(rm -rf ~)/tolvex",
        "/tmp/back\\slash/tolvex",
        "/tmp/semi;colon & amp/tolvex",
        "/home/\xc3\xa9l\xc3\xa8ve/\xe6\xb8\xb8\xe6\x88\x8f/\xf0\x9f\x8e\xb2/tolvex",
    };
    for (const char* path : paths) {
        const std::optional<std::string> arg = AfxDesktopExecArgument(path);
        ASSERT_TRUE(arg.has_value()) << path;
        EXPECT_EQ(ReadBack(*arg), std::optional<std::string>(path)) << *arg;
    }
}

// What no standard launcher takes: control characters, bytes that are not
// UTF-8 (the entry is UTF-8 text), and '%', whose "%%" launchers do not undo
// before they look for the program.
TEST(DesktopEntry, APathNoLauncherWouldTakeIsRefused) {
    const char* const paths[] = {
        "/tmp/a\nExec=evil/tolvex",
        "/tmp/tab\there/tolvex",
        "/tmp/del\x7F/tolvex",
        "/tmp/100%/tolvex %f",
        "/tmp/lat\xe9/tolvex",        // Latin-1
        "/tmp/cut\xc3/tolvex",        // a sequence cut short
        "/tmp/over\xc0\xaf/tolvex",   // an overlong '/'
        "/tmp/sur\xed\xa0\x80/tolvex",  // a surrogate
        "/tmp/big\xf4\x90\x80\x80/tolvex",  // above U+10FFFF
        "/tmp/end\xe6\xb8",            // cut at the end
    };
    for (const char* path : paths) EXPECT_EQ(AfxDesktopExecArgument(path), std::nullopt) << path;
}

}  // namespace
