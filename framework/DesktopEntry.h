// Writing a program path into a desktop entry's Exec key so that it stays one
// word: whatever the path holds, it can add no argument and no command.
#pragma once

#include <optional>
#include <string>

// The path as one quoted Exec argument, escaped by the Desktop Entry rules: inside
// the quotes '"', '`', '$' and '\' get a backslash, and every backslash is
// escaped once more as a string value, so '"' is written \\" and '\' is written
// \\\\. nullopt for a path no standard launcher would take: one with a control
// character (a line break, say), with bytes that are not UTF-8 (an entry is
// UTF-8 text), or with '%' (the rules escape it as "%%", but launchers look
// for the program under the escaped name and refuse the entry).
std::optional<std::string> AfxDesktopExecArgument(const std::string& strPath);
