// A stream of values over a CFile, in one direction: storing or loading.
// Every integer goes in its own width (BYTE 1, WORD 2, int, LONG and DWORD 4
// bytes), least significant byte first, with nothing around it: the bytes of
// a game file are the values themselves.
//
// A load that finds a value missing raises CArchiveException::endOfFile.
#pragma once

#include "framework/Types.h"

#include <type_traits>
#include <vector>

class CFile;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    // Flushes what was stored unless closed; a failure there is
    // dropped, so a caller who must know calls Close first.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Raw blocks. Read returns how many bytes it found (fewer only at the end
    // of the file); Write stores all of them.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nCount);

    // Loading: raises endOfFile at once unless nBytes more can be read, so a
    // reader can refuse a short file before taking anything from it.
    void RequireAvailable(UINT nBytes);

    // Storing: hands the buffered bytes to the file. Loading: puts the file
    // back at the next value to be read.
    void Flush();
    // Flushes and detaches from the file (which stays open).
    void Close();

    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    CArchive& operator<<(T value) {
        using U = std::make_unsigned_t<T>;
        const U u = static_cast<U>(value);
        BYTE bytes[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = BYTE((std::uintmax_t(u) >> (8 * i)) & 0xFF);
        Write(bytes, UINT(sizeof(T)));
        return *this;
    }

    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    CArchive& operator>>(T& value) {
        using U = std::make_unsigned_t<T>;
        BYTE bytes[sizeof(T)];
        ReadExact(bytes, UINT(sizeof(T)));
        std::uintmax_t u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u |= std::uintmax_t(bytes[i]) << (8 * i);
        value = static_cast<T>(static_cast<U>(u));
        return *this;
    }

private:
    void ReadExact(void* lpBuf, UINT nCount);
    void CheckOpen(BOOL bStoring) const;
    [[noreturn]] void Throw(int nCause) const;

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    std::size_t m_nBufPos = 0;  // loading: next byte; storing: bytes held
    std::size_t m_nBufLen = 0;  // loading: bytes in the buffer
};
