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
        "/tmp/100%/tolvex %f",
        "/tmp/semi;colon & amp/tolvex",
    };
    for (const char* path : paths) {
        const std::optional<std::string> arg = AfxDesktopExecArgument(path);
        ASSERT_TRUE(arg.has_value()) << path;
        EXPECT_EQ(ReadBack(*arg), std::optional<std::string>(path)) << *arg;
    }
}

TEST(DesktopEntry, APathWithALineBreakOrControlCharacterIsRefused) {
    EXPECT_EQ(AfxDesktopExecArgument("/tmp/a\nExec=evil/tolvex"), std::nullopt);
    EXPECT_EQ(AfxDesktopExecArgument("/tmp/tab\there/tolvex"), std::nullopt);
    EXPECT_EQ(AfxDesktopExecArgument("/tmp/del\x7F/tolvex"), std::nullopt);
}

}  // namespace
