#include "framework/DesktopEntry.h"

std::optional<std::string> AfxDesktopExecArgument(const std::string& strPath) {
    std::string quoted = "\"";
    for (const char ch : strPath) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) return std::nullopt;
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
        case '%':
            quoted += "%%";
            break;
        default:
            quoted += ch;
        }
    }
    quoted += '"';
    return quoted;
}
