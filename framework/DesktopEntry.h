// Desktop entries as the registration writes them: a program path in the Exec
// key that stays one word, whatever the path holds (it can add no argument and
// no command), and the translated descriptions taken from the installed files.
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

// The translated lines of a desktop entry: each "Name[xx]=", "GenericName",
// "Comment" and "Keywords" line (with or without a language) of the first
// group, as written; "" when there is none.
std::string AfxDesktopEntryDescriptionLines(const std::string& strEntry);

// The translated comments of one type in a MIME package: each
// <comment xml:lang="..."> line of the <mime-type type="strType"> element, as
// written (one element to a line, as msgfmt writes them); "" when there is none.
std::string AfxMimeTranslatedComments(const std::string& strPackage, const std::string& strType);
