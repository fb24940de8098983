/*
 * Moves raw blocks between callers and a CFile through one buffer that serves either direction.
 * When storing, m_nBufPos counts the bytes held; when loading, the unread bytes lie between
 * m_nBufPos and m_nBufLen, and the file's own position is already past them. Close ends the use:
 * reads and writes after it throw.
 */
#include "framework/Archive.h"

#include "framework/Exception.h"
#include "framework/File.h"

#include <algorithm>
#include <cstring>

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_nMode(nMode), m_buffer(std::size_t(std::max(nBufSize, 16))) {}

CArchive::~CArchive() {
    // An exception leaving a destructor would end the program, hence the catch.
    if (m_pFile != nullptr && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Flush();
        } catch (const CException&) {
            // Nobody is left to tell; Close reports it.
        }
    }
}

void CArchive::Throw(int nCause) const {
    AfxThrowArchiveException(nCause, m_pFile != nullptr ? static_cast<const char*>(m_pFile->GetFilePath()) : nullptr);
}

void CArchive::CheckOpen(BOOL bStoring) const {
    if (m_pFile == nullptr)
        Throw(CArchiveException::genericException);
    if (bStoring && IsLoading())
        Throw(CArchiveException::readOnly);
    if (!bStoring && IsStoring())
        Throw(CArchiveException::writeOnly);
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
    CheckOpen(FALSE);
    auto* p = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nMax) {
        if (m_nBufPos == m_nBufLen) {
            m_nBufPos = 0;
            m_nBufLen = 0;
            // Large blocks skip the buffer.
            if (nMax - nDone >= m_buffer.size()) {
                // The buffer is empty here, so reading straight into the caller's memory keeps the
                // order. A short count is taken as the end of the file.
                const UINT n = m_pFile->Read(p + nDone, nMax - nDone);
                nDone += n;
                break;
            }
            m_nBufLen = m_pFile->Read(m_buffer.data(), UINT(m_buffer.size()));
            if (m_nBufLen == 0)
                break;
        }
        const std::size_t n = std::min<std::size_t>(nMax - nDone, m_nBufLen - m_nBufPos);
        std::memcpy(p + nDone, m_buffer.data() + m_nBufPos, n);
        m_nBufPos += n;
        nDone += UINT(n);
    }
    return nDone;
}

void CArchive::ReadExact(void* lpBuf, UINT nCount) {
    if (Read(lpBuf, nCount) != nCount)
        Throw(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nCount) {
    CheckOpen(TRUE);
    const auto* p = static_cast<const BYTE*>(lpBuf);
    if (m_nBufPos + nCount > m_buffer.size()) {
        // Held bytes go out first to keep the order: with 4090 of 4096 held, 10 more force a flush
        // and then start the buffer afresh.
        Flush();
        if (nCount >= m_buffer.size()) {
            m_pFile->Write(p, nCount);
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_nBufPos, p, nCount);
    m_nBufPos += nCount;
}

void CArchive::RequireAvailable(UINT nBytes) {
    if (!IsLoading())
        return;
    CheckOpen(FALSE);
    const ULONGLONG nLength = m_pFile->GetLength();
    const ULONGLONG nPosition = m_pFile->GetPosition();
    // With 20 bytes in the file, a 16-byte buffer filled and 4 taken, 12 + 4 = 16 remain.
    const ULONGLONG nAvailable = (m_nBufLen - m_nBufPos) + (nLength > nPosition ? nLength - nPosition : 0);
    if (nAvailable < nBytes)
        Throw(CArchiveException::endOfFile);
}

void CArchive::Flush() {
    if (m_pFile == nullptr)
        return;
    if (IsStoring()) {
        if (m_nBufPos != 0) {
            const std::size_t n = m_nBufPos;
            // Cleared before the write, so that after a failure the destructor doesn't write the
            // same bytes again.
            m_nBufPos = 0;
            m_pFile->Write(m_buffer.data(), UINT(n));
        }
    } else if (m_nBufPos != m_nBufLen) {
        // The cast comes before the minus because the difference is unsigned.
        m_pFile->Seek(-LONGLONG(m_nBufLen - m_nBufPos), CFile::current);
        m_nBufPos = m_nBufLen = 0;
    }
}

void CArchive::Close() {
    Flush();
    m_pFile = nullptr;
}
