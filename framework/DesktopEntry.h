// Writing a program path into a desktop entry's Exec key so that it stays one
// word: whatever the path holds, it can add no argument and no command.
#pragma once

#include <optional>
#include <string>

// The path as one quoted Exec argument, escaped by the Desktop Entry rules: inside
// the quotes '"', '`', '$' and '\' get a backslash, '%' is doubled, and every
// backslash is escaped once more as a string value, so '"' is written \\" and '\'
// is written \\\\. A path with a control character (a line break, say) cannot be
// written safely: nullopt.
std::optional<std::string> AfxDesktopExecArgument(const std::string& strPath);
