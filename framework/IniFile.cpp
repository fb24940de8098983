/*
 * Holds an INI file as a list of raw lines and parses them again on every lookup, so there is no
 * separate index to keep in step with edits. Load fills the list and sets the state that CanSave
 * reports; GetValue and SetValue both find their line through FindSection and then FindEntry. An
 * edit touches only the lines it concerns, and Save joins the list back into text. Line indexes
 * are valid only until the next insertion or removal.
 */
#include "framework/IniFile.h"

#include "framework/RegularFile.h"
#include "framework/TextSplit.h"

#include <string_view>

namespace {

// The carriage return counts as blank so that lines ending in CR LF parse like others, though the
// stored line keeps it.
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds only A to Z; bytes of other UTF-8 letters must be identical.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The name is a view into the line, so it must not outlive it. "[ Game ]" gives "Game".
bool IsSection(std::string_view line, std::string_view* pName) {
    const std::string_view t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    *pName = Trim(t.substr(1, t.size() - 2));
    return true;
}

// Splits at the first "=", so "a=b=c" is entry "a" with the raw value "b=c".
bool IsEntry(std::string_view line, std::string_view* pName, std::string_view* pValue) {
    const std::size_t nEq = line.find('=');
    if (nEq == std::string_view::npos || nEq == 0) return false;
    *pName = Trim(line.substr(0, nEq));
    *pValue = line.substr(nEq + 1);
    return !pName->empty();
}

bool Quoted(std::string_view s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }

std::string DecodeValue(std::string_view raw) {
    const std::string_view t = Trim(raw);
    return std::string(Quoted(t) ? t.substr(1, t.size() - 2) : t);
}

// A value already in quotes gets a second pair, because DecodeValue takes off exactly one. Tabs
// need no check here, as CanHold has refused them.
std::string EncodeValue(const std::string& value) {
    const bool bQuote = !value.empty() && (value.front() == ' ' || value.back() == ' ' || Quoted(value));
    return bQuote ? "\"" + value + "\"" : value;
}

// A section or entry name that reads back as itself.
bool IsName(const std::string& name, const char* pszForbidden) {
    // Reading trims names, so one with outer spaces would never be found again.
    if (name.empty() || name.front() == ' ' || name.back() == ' ' || !CIniFile::CanHold(name.c_str())) return false;
    return name.find_first_of(pszForbidden) == std::string::npos;
}

}  // namespace

BOOL CIniFile::CanHold(const char* pszValue) {
    if (pszValue == nullptr) return FALSE;
    // The cast lets UTF-8 bytes from 0x80 up pass where char is signed; they would otherwise be
    // negative and count as control characters.
    for (const char* p = pszValue; *p != '\0'; ++p)
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F) return FALSE;
    return TRUE;
}

CIniFile::State CIniFile::Load(const char* pszPath) {
    m_lines.clear();
    if (pszPath == nullptr) return m_state = State::absent;
    std::string text;
    switch (AfxReadRegularFile(pszPath, kMaxBytes, text)) {
    case AfxReadResult::absent:
        return m_state = State::absent;
    case AfxReadResult::notRegular:
        return m_state = State::notRegular;
    case AfxReadResult::failed:
        return m_state = State::unreadable;
    case AfxReadResult::tooLarge: {
        // The lines that end within the bytes read.
        const std::size_t nEnd = text.rfind('\n');
        // A last line cut off by the limit is dropped, since its value might be incomplete;
        // without any line break nothing is kept.
        text.resize(nEnd == std::string::npos ? 0 : nEnd + 1);
        m_state = State::tooLarge;
        break;
    }
    case AfxReadResult::read:
        m_state = State::read;
        break;
    }
    SetText(text);
    return m_state;
}

void CIniFile::SetText(const std::string& text) {
    m_lines = AfxSplit(text, '\n');
}

std::string CIniFile::GetText() const {
    std::string text;
    for (const std::string& line : m_lines) text += line + "\n";
    return text;
}

// The first header that matches wins, and the next header of any name ends the section. For "[a]",
// "x=1", "[b]", looking for "a" returns 0 with an end of 2.
int CIniFile::FindSection(const std::string& section, int* pnEnd) const {
    int nStart = -1;
    for (int i = 0; i < int(m_lines.size()); ++i) {
        std::string_view name;
        if (!IsSection(m_lines[std::size_t(i)], &name)) continue;
        if (nStart >= 0) {
            *pnEnd = i;
            return nStart;
        }
        if (EqualNoCase(name, section)) nStart = i;
    }
    *pnEnd = int(m_lines.size());
    return nStart;
}

// Starts below the header and stops before nEnd, so no header is tested as an entry; of duplicate
// names the first counts.
int CIniFile::FindEntry(int nSection, int nEnd, const std::string& entry) const {
    for (int i = nSection + 1; i < nEnd; ++i) {
        std::string_view name, value;
        if (IsEntry(m_lines[std::size_t(i)], &name, &value) && EqualNoCase(name, entry)) return i;
    }
    return -1;
}

BOOL CIniFile::GetValue(const char* pszSection, const char* pszEntry, CString& strValue) const {
    if (pszSection == nullptr || pszEntry == nullptr) return FALSE;
    int nEnd = 0;
    const int nSection = FindSection(pszSection, &nEnd);
    if (nSection < 0) return FALSE;
    const int nEntry = FindEntry(nSection, nEnd, pszEntry);
    if (nEntry < 0) return FALSE;
    std::string_view name, value;
    // Succeeds again, as FindEntry chose this line by the same test.
    IsEntry(m_lines[std::size_t(nEntry)], &name, &value);
    strValue = DecodeValue(value);
    return TRUE;
}

CIniFile::Edit CIniFile::SetValue(const char* pszSection, const char* pszEntry, const char* pszValue) {
    if (pszSection == nullptr || !IsName(pszSection, "[]")) return Edit::refused;
    int nEnd = 0;
    int nSection = FindSection(pszSection, &nEnd);
    if (pszEntry == nullptr) {
        if (nSection < 0) return Edit::unchanged;
        // Takes the header and everything up to the next one, comments and blank lines included.
        m_lines.erase(m_lines.begin() + nSection, m_lines.begin() + nEnd);
        return Edit::changed;
    }
    const std::string entry = pszEntry;
    // A "[" is refused because the line could read back as a header: entry "[a" with value "1]"
    // would give "[a=1]".
    if (!IsName(entry, "=[") || (pszValue != nullptr && !CanHold(pszValue))) return Edit::refused;
    const int nEntry = nSection >= 0 ? FindEntry(nSection, nEnd, entry) : -1;
    if (pszValue == nullptr) {
        if (nEntry < 0) return Edit::unchanged;
        m_lines.erase(m_lines.begin() + nEntry);
        return Edit::changed;
    }
    const std::string line = entry + "=" + EncodeValue(pszValue);
    if (nEntry >= 0) {
        CString strOld;
        GetValue(pszSection, pszEntry, strOld);
        // Compares decoded values, so a line that differs only in spacing or quotes keeps its
        // form.
        if (strOld == pszValue) return Edit::unchanged;
        m_lines[std::size_t(nEntry)] = line;
        return Edit::changed;
    }
    if (nSection < 0) {
        // Sets the new section apart with a blank line unless the file is empty or already ends in
        // one.
        if (!m_lines.empty() && !Trim(m_lines.back()).empty()) m_lines.emplace_back();
        m_lines.push_back("[" + std::string(pszSection) + "]");
        nSection = int(m_lines.size()) - 1;
        nEnd = int(m_lines.size());
    }
    // After the section's last entry, before the blank lines that end it.
    int nInsert = nEnd;
    while (nInsert > nSection + 1 && Trim(m_lines[std::size_t(nInsert - 1)]).empty()) --nInsert;
    // With "[a]", "x=1", "", "[b]" the end is 3 and steps back to 2, which keeps the blank line
    // before "[b]".
    m_lines.insert(m_lines.begin() + nInsert, line);
    return Edit::changed;
}

// Does not look at the state, so CanSave has to be asked first.
BOOL CIniFile::Save(const char* pszPath) const { return AfxWriteRegularFile(pszPath, GetText()) ? TRUE : FALSE; }
