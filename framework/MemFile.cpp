/*
 * Holds a file's bytes in a vector, with one position shared by reads, writes and seeks. The
 * position may lie past the end: a read there returns 0, and a write there first grows the vector,
 * filling the gap with zeros.
 */
#include "framework/MemFile.h"

#include "framework/Exception.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(const void* lpData, UINT nCount)
    : m_data(static_cast<const BYTE*>(lpData), static_cast<const BYTE*>(lpData) + nCount) {}

BOOL CMemFile::Open(const char* pszFileName, UINT nOpenFlags, CFileException*) {
    m_strFileName = pszFileName;
    // Without modeCreate the bytes stay and can be read again from the start.
    if (nOpenFlags & modeCreate)
        m_data.clear();
    m_nPosition = 0;
    return TRUE;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
    // The inner min keeps the unsigned subtraction from wrapping when the position is past the
    // end: with 10 bytes and position 12, n is 0.
    const std::size_t n = std::min<std::size_t>(nCount, m_data.size() - std::min(m_nPosition, m_data.size()));
    if (n != 0)
        std::memcpy(lpBuf, m_data.data() + m_nPosition, n);
    m_nPosition += n;
    return UINT(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0)
        return;
    if (m_data.size() < m_nPosition + nCount)
        m_data.resize(m_nPosition + nCount);
    std::memcpy(m_data.data() + m_nPosition, lpBuf, nCount);
    m_nPosition += nCount;
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
    const LONGLONG base = nFrom == end ? LONGLONG(m_data.size()) : nFrom == current ? LONGLONG(m_nPosition) : 0;
    if (base + lOff < 0)
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    m_nPosition = std::size_t(base + lOff);
    return m_nPosition;
}
