/*
 * Implements the string operations on top of std::string, turning int positions into sizes before
 * they reach it. Clamped arguments keep substr from throwing, and a search that finds nothing
 * becomes -1. LoadString and AfxLoadText go through the string table, and AssignFound turns its
 * nullptr into an empty string and FALSE.
 */
#include "framework/String.h"

#include "framework/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

// The sign is tested first, since a negative int cast to size_t would become huge and clamp to
// nMax instead of 0.
std::size_t Clamp(int n, std::size_t nMax) {
    return n <= 0 ? 0 : std::min(std::size_t(n), nMax);
}

}  // namespace

CString CString::Left(int nCount) const {
    return CString(m_str.substr(0, Clamp(nCount, m_str.size())));
}

CString CString::Right(int nCount) const {
    const std::size_t n = Clamp(nCount, m_str.size());
    return CString(m_str.substr(m_str.size() - n));
}

CString CString::Mid(int nFirst) const {
    return CString(m_str.substr(Clamp(nFirst, m_str.size())));
}

CString CString::Mid(int nFirst, int nCount) const {
    const std::size_t first = Clamp(nFirst, m_str.size());
    // The count is limited to what follows first: Mid(4, 10) of "abcdef" clamps 10 to 2 and gives
    // "ef".
    return CString(m_str.substr(first, Clamp(nCount, m_str.size() - first)));
}

int CString::Find(char ch, int nStart) const {
    if (nStart < 0 || std::size_t(nStart) >= m_str.size())
        return -1;
    const std::size_t pos = m_str.find(ch, std::size_t(nStart));
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::Find(const char* pszSub, int nStart) const {
    // Unlike the character search, nStart may equal the length here, where an empty pszSub still
    // matches.
    if (pszSub == nullptr || nStart < 0 || std::size_t(nStart) > m_str.size())
        return -1;
    const std::size_t pos = m_str.find(pszSub, std::size_t(nStart));
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::ReverseFind(char ch) const {
    const std::size_t pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::Compare(const char* psz) const {
    return std::strcmp(m_str.c_str(), psz != nullptr ? psz : "");
}

int CString::CompareNoCase(const char* psz) const {
    return ::strcasecmp(m_str.c_str(), psz != nullptr ? psz : "");
}

int CString::Replace(const char* pszOld, const char* pszNew) {
    if (pszOld == nullptr || *pszOld == '\0')
        return 0;
    // Copies, so either argument may point into this string's own text, which the loop rewrites.
    const std::string from(pszOld);
    const std::string to(pszNew != nullptr ? pszNew : "");
    int nCount = 0;
    // The search resumes after the inserted text, so a replacement containing the old text cannot
    // loop forever: "a" to "aa" turns "aba" into "aabaa" and returns 2.
    for (std::size_t pos = m_str.find(from); pos != std::string::npos;
         pos = m_str.find(from, pos + to.size())) {
        m_str.replace(pos, from.size(), to);
        ++nCount;
    }
    return nCount;
}

void CString::Format(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatV(const char* pszFormat, va_list args) {
    // Measuring consumes a va_list, so it runs on a copy and args stays fresh for the second pass.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    if (n < 0) {
        m_str.clear();
        return;
    }
    // One extra byte for the NUL vsnprintf writes, cut off again below. Formatting into a separate
    // string lets an argument point at this string's current text.
    std::string out(std::size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), pszFormat, args);
    out.resize(std::size_t(n));
    m_str = std::move(out);
}

BOOL CString::LoadString(UINT nID) {
    return AssignFound(AfxFindString(nID));
}

BOOL CString::LoadString(UINT nID, int nCount) {
    return AssignFound(AfxFindString(nID, nCount));
}

CString AfxLoadText(UINT nID) {
    CString str;
    str.LoadString(nID);
    return str;
}

CString AfxLoadText(UINT nID, int nCount) {
    CString str;
    str.LoadString(nID, nCount);
    return str;
}

BOOL CString::AssignFound(const char* psz) {
    if (psz == nullptr) {
        m_str.clear();
        return FALSE;
    }
    m_str = psz;
    return TRUE;
}

char* CString::GetBuffer(int nMinLength) {
    // Only grows, padding with NULs; a smaller nMinLength leaves the text whole.
    if (nMinLength > 0 && std::size_t(nMinLength) > m_str.size())
        m_str.resize(std::size_t(nMinLength));
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength) {
    if (nNewLength < 0)
        m_str.resize(std::strlen(m_str.c_str()));
    else
        m_str.resize(std::min(std::size_t(nNewLength), m_str.size()));
}
