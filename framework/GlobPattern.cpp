#include "framework/GlobPattern.h"

#include <cstddef>

namespace {

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The length of the UTF-8 character that starts at text[0] (1 for a byte
// that starts none), never past the end.
std::size_t CharLength(std::string_view text) {
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    std::size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (n > text.size()) n = 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
    return n;
}

// One character of a pattern or a name as a number: its UTF-8 bytes in order.
unsigned long CharValue(std::string_view ch, bool bCaseSensitive) {
    unsigned long value = 0;
    for (char c : ch) value = (value << 8) | static_cast<unsigned char>(bCaseSensitive ? c : FoldCase(c));
    return value;
}

// The character at pattern[0], a backslash taking the one after it; nLength
// is set to the bytes it takes in the pattern.
std::string_view PatternChar(std::string_view pattern, std::size_t& nLength) {
    std::size_t nSkip = 0;
    if (pattern[0] == '\\' && pattern.size() > 1) nSkip = 1;
    const std::size_t n = CharLength(pattern.substr(nSkip));
    nLength = nSkip + n;
    return pattern.substr(nSkip, n);
}

// Whether the set at the start of pattern ("[" included) holds ch. nLength is
// set to the set's bytes; 0 when the set is never closed, and the "[" then
// stands for itself.
bool SetHolds(std::string_view pattern, std::string_view ch, bool bCaseSensitive, std::size_t& nLength) {
    std::size_t i = 1;
    const bool bNegated = i < pattern.size() && (pattern[i] == '!' || pattern[i] == '^');
    if (bNegated) ++i;
    const unsigned long value = CharValue(ch, bCaseSensitive);
    bool bHeld = false;
    bool bFirst = true;
    while (i < pattern.size() && (pattern[i] != ']' || bFirst)) {
        bFirst = false;
        std::size_t nFrom = 0;
        const unsigned long from = CharValue(PatternChar(pattern.substr(i), nFrom), bCaseSensitive);
        i += nFrom;
        unsigned long to = from;
        if (i + 1 < pattern.size() && pattern[i] == '-' && pattern[i + 1] != ']') {
            std::size_t nTo = 0;
            to = CharValue(PatternChar(pattern.substr(i + 1), nTo), bCaseSensitive);
            i += 1 + nTo;
        }
        if (value >= from && value <= to) bHeld = true;
    }
    if (i >= pattern.size()) {
        nLength = 0;
        return false;
    }
    nLength = i + 1;
    return bHeld != bNegated;
}

}  // namespace

bool AfxGlobMatches(std::string_view pattern, std::string_view name, bool bCaseSensitive) {
    // Left to right; at a mismatch the last "*" takes one more character of
    // the name, and matching goes on from just after it.
    std::size_t p = 0, n = 0;
    std::size_t nStarPattern = std::string_view::npos, nStarName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            nStarPattern = ++p;
            nStarName = n;
            continue;
        }
        if (p < pattern.size()) {
            const std::size_t nChar = CharLength(name.substr(n));
            const std::string_view ch = name.substr(n, nChar);
            std::size_t nTaken = 0;
            bool bMatched = false;
            if (pattern[p] == '?') {
                bMatched = true;
                nTaken = 1;
            } else if (pattern[p] == '[' && SetHolds(pattern.substr(p), ch, bCaseSensitive, nTaken)) {
                bMatched = true;
            } else if (nTaken == 0) {
                // A plain character (or a "[" that opens no set).
                const std::string_view want = PatternChar(pattern.substr(p), nTaken);
                bMatched = CharValue(want, bCaseSensitive) == CharValue(ch, bCaseSensitive);
            }
            if (bMatched) {
                p += nTaken;
                n += nChar;
                continue;
            }
        }
        if (nStarPattern == std::string_view::npos) return false;
        p = nStarPattern;
        nStarName += CharLength(name.substr(nStarName));
        n = nStarName;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}
