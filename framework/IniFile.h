// The profile: an INI file of "[section]" headers and "entry=value" lines,
// read once and then held in memory. Sections and entries are found without
// regard to ASCII case. Every other line (comments, blank lines, what reads as
// neither) and every byte, UTF-8 or not, is written back as it was read.
//
// A value is written so that it reads back exactly: one with a space at
// either end, or wrapped in double quotes itself, is written inside double
// quotes, which the reader takes off again. Values with a control character
// (a line break above all) cannot be held and are refused.
#pragma once

#include "framework/String.h"

#include <cstddef>
#include <string>
#include <vector>

class CIniFile {
public:
    // How Load found the file.
    enum class State {
        absent,      // no file yet: Save creates it
        read,        // read whole
        tooLarge,    // only its first kMaxBytes are read; never written over
        notRegular,  // a folder, device, FIFO or socket, also behind a link: empty, never written over
        unreadable,  // the system refused to read it: empty, never written over
    };
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // Reads pszPath: only a regular file, opened without waiting for
    // anything, and no more than kMaxBytes of it (the lines that end within
    // them). Whatever it finds replaces the contents.
    State Load(const char* pszPath);
    State GetState() const { return m_state; }
    // Whether Save may write over the file Load looked at.
    BOOL CanSave() const { return m_state == State::absent || m_state == State::read; }

    void SetText(const std::string& text);
    std::string GetText() const;

    // FALSE when the section or the entry is missing.
    BOOL GetValue(const char* pszSection, const char* pszEntry, CString& strValue) const;

    enum class Edit { unchanged, changed, refused };
    // Sets an entry, adding the section or the entry where missing. A null
    // value removes the entry, a null entry the whole section. Refused (and
    // nothing changed) for a name or value the file cannot hold exactly.
    Edit SetValue(const char* pszSection, const char* pszEntry, const char* pszValue);

    // Writes the text to pszPath through CAtomicFile, creating the folders
    // it needs: a regular file or nothing is written. FALSE on failure.
    BOOL Save(const char* pszPath) const;

    // A value the file can hold exactly: one without control characters.
    static BOOL CanHold(const char* pszValue);

private:
    // The line index of the section's header, or -1; *pnEnd gets the index
    // after its last line.
    int FindSection(const std::string& section, int* pnEnd) const;
    int FindEntry(int nSection, int nEnd, const std::string& entry) const;

    std::vector<std::string> m_lines;
    State m_state = State::absent;
};
