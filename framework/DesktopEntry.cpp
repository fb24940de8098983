/*
 * Turns a program path into a quoted Exec value and picks translated lines out of desktop entries
 * and MIME packages. The path is checked whole as UTF-8 before any character is escaped, and a
 * refusal gives nullopt, not a partial result. Both extractors scan line by line, keep their state
 * in locals and copy the matching lines unchanged, in their order, with a line break after each.
 */
#include "framework/DesktopEntry.h"

#include "framework/TextSplit.h"

#include <vector>

namespace {

// Whether s is well-formed UTF-8: no stray continuation byte, no overlong
// form, no surrogate, nothing above U+10FFFF.
bool IsUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the smallest code point it may hold.
        std::size_t nMore = 0;
        unsigned cp = 0, nMin = 0;
        // Leads 0x80 to 0xC1 and those above 0xF4 match no branch: they are stray continuation
        // bytes, overlong two-byte forms or too large. For E2 82 AC, cp starts as 2, becomes 130
        // and ends as 0x20AC, above its nMin of 0x800.
        if (lead >= 0xC2 && lead <= 0xDF) nMore = 1, cp = lead & 0x1Fu, nMin = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF) nMore = 2, cp = lead & 0x0Fu, nMin = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4) nMore = 3, cp = lead & 0x07u, nMin = 0x10000;
        else return false;
        if (i + nMore >= s.size()) return false;
        for (std::size_t k = 1; k <= nMore; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below 0x800.
        if (cp < nMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += nMore + 1;
    }
    return true;
}

}  // namespace

std::optional<std::string> AfxDesktopExecArgument(const std::string& strPath) {
    if (!IsUtf8(strPath)) return std::nullopt;
    std::string quoted = "\"";
    for (const char ch : strPath) {
        // As a signed char, a byte from 0x80 up would be negative and pass for a control
        // character.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F || ch == '%') return std::nullopt;
        switch (ch) {
        case '"':
        case '`':
        case '$':
            // The quoting backslash, itself escaped as a string value.
            quoted += "\\\\";
            quoted += ch;
            break;
        case '\\':
            // A quoting backslash and the backslash, each escaped again as a string value.
            quoted += "\\\\\\\\";
            break;
        default:
            quoted += ch;
        }
    }
    quoted += '"';
    return quoted;
}

namespace {

bool StartsWith(const std::string& str, const char* pszPrefix) { return str.rfind(pszPrefix, 0) == 0; }

}  // namespace

std::string AfxDesktopEntryDescriptionLines(const std::string& strEntry) {
    std::string strOut;
    int nGroups = 0;
    for (const std::string& line : AfxSplit(strEntry, '\n')) {
        if (StartsWith(line, "[")) {
            if (++nGroups > 1) break;
            continue;
        }
        const bool bTranslatedName = StartsWith(line, "Name[");
        const bool bDescription = StartsWith(line, "GenericName") || StartsWith(line, "Comment") ||
                                  StartsWith(line, "Keywords");
        const std::size_t nEquals = line.find('=');
        if ((bTranslatedName || bDescription) && nEquals != std::string::npos) {
            const std::string strKey = line.substr(0, nEquals);
            const std::size_t nBracket = strKey.find('[');
            const std::string strBase = strKey.substr(0, nBracket);
            // The prefix tests also let a key such as CommentX through, so the base name must
            // match exactly; Name[de] is cut to Name.
            if (strBase == "Name" || strBase == "GenericName" || strBase == "Comment" || strBase == "Keywords")
                strOut += line + "\n";
        }
    }
    return strOut;
}

std::string AfxMimeTranslatedComments(const std::string& strPackage, const std::string& strType) {
    std::string strOut;
    bool bInType = false;
    // The closing quote makes the match exact: a/b does not match a/bc.
    const std::string strOpen = "<mime-type type=\"" + strType + "\"";
    for (const std::string& line : AfxSplit(strPackage, '\n')) {
        // Set before the comment test and cleared after it, so an element written on a single line
        // is still found.
        if (line.find("<mime-type ") != std::string::npos) bInType = line.find(strOpen) != std::string::npos;
        if (bInType && line.find("<comment xml:lang=\"") != std::string::npos &&
            line.find("</comment>") != std::string::npos)
            strOut += line + "\n";
        if (line.find("</mime-type>") != std::string::npos) bInType = false;
    }
    return strOut;
}
