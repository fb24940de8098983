// A file in memory, for tests, the fuzzer and benchmarks: the same archive code
// runs over it as over a file on disk.
#pragma once

#include "framework/File.h"

#include <vector>

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    CMemFile() = default;
    // Starts with a copy of nCount bytes, positioned at the start.
    CMemFile(const void* lpData, UINT nCount);

    // A memory file is always open; Open only resets it.
    BOOL Open(const char* pszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Flush() override {}
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_data.size(); }
    void Close() override {}
    void Abort() override {}

    const std::vector<BYTE>& GetData() const { return m_data; }

private:
    std::vector<BYTE> m_data;
    std::size_t m_nPosition = 0;
};
