// The framework's 8-bit string: a std::string with the operations the game
// and the window layer use. Positions and lengths are int; out-of-range
// arguments are clamped to the string.
#pragma once

#include "framework/Types.h"

#include <cstdarg>
#include <string>

class CString {
public:
    CString() = default;
    CString(const char* psz) : m_str(psz != nullptr ? psz : "") {}  // NOLINT: implicit, for literals
    CString(const char* pch, int nLength) : m_str(pch, nLength > 0 ? std::size_t(nLength) : 0) {}
    explicit CString(char ch, int nRepeat = 1) : m_str(nRepeat > 0 ? std::size_t(nRepeat) : 0, ch) {}
    CString(const std::string& str) : m_str(str) {}  // NOLINT
    CString(std::string&& str) : m_str(std::move(str)) {}  // NOLINT

    int GetLength() const { return int(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    char GetAt(int nIndex) const { return m_str.at(std::size_t(nIndex)); }
    void SetAt(int nIndex, char ch) { m_str.at(std::size_t(nIndex)) = ch; }
    char operator[](int nIndex) const { return GetAt(nIndex); }

    operator const char*() const { return m_str.c_str(); }  // NOLINT
    const char* GetString() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;

    // Index of the first match at or after nStart, or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(const char* pszSub, int nStart = 0) const;
    // Index of the last ch, or -1.
    int ReverseFind(char ch) const;

    int Compare(const char* psz) const;
    int CompareNoCase(const char* psz) const;
    // Replaces every occurrence; returns how many were replaced.
    int Replace(const char* pszOld, const char* pszNew);

    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* pszFormat, va_list args) __attribute__((format(printf, 2, 0)));

    // Takes the text of string-table entry nID; FALSE (and empty) when there is none.
    BOOL LoadString(UINT nID);
    // The same for a text with a count: the form for nCount ("%d steps in %s").
    BOOL LoadString(UINT nID, int nCount);

    // A writable buffer of at least nMinLength characters; ReleaseBuffer ends
    // the text at nNewLength or, with -1, at the first NUL.
    char* GetBuffer(int nMinLength);
    void ReleaseBuffer(int nNewLength = -1);

    CString& operator=(const char* psz) { m_str = psz != nullptr ? psz : ""; return *this; }
    CString& operator=(char ch) { m_str.assign(1, ch); return *this; }
    CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
    CString& operator+=(const char* psz) { if (psz != nullptr) m_str += psz; return *this; }
    CString& operator+=(char ch) { m_str += ch; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, const char* b) { CString s(a); s += b; return s; }
    friend CString operator+(const char* a, const CString& b) { CString s(a); s += b; return s; }
    friend CString operator+(const CString& a, char ch) { CString s(a); s += ch; return s; }
    friend CString operator+(char ch, const CString& b) { CString s(ch); s += b; return s; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }

private:
    BOOL AssignFound(const char* psz);  // a looked-up text, or empty and FALSE for none

    std::string m_str;
};

// The text of string-table entry nID (empty when there is none), for a caller
// that wants the text rather than a string to load it into.
CString AfxLoadText(UINT nID);
// The same for a text with a count: the form for nCount.
CString AfxLoadText(UINT nID, int nCount);
