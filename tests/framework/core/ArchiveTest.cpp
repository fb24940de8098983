// CArchive: each value in its own width, least significant byte first; a
// missing value ends the load with endOfFile.
#include "framework/Archive.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/MemFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

using Bytes = std::vector<BYTE>;

// Runs load on an archive over an in-memory copy of the test bytes and returns the cause of the
// CArchiveException it throws, or none when load returns normally. Any other exception type passes
// through to the test.
int LoadCause(const Bytes& bytes, const std::function<void(CArchive&)>& load) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        load(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

TEST(Archive, StoresEachValueInItsOwnWidthLittleEndian) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_TRUE(ar.IsStoring());
        EXPECT_FALSE(ar.IsLoading());
        EXPECT_EQ(ar.GetFile(), &file);
        // The casts pick the operator and so the width: 1 + 2 + 4 + 4 + 4 = 15 bytes. The int -2
        // is stored as FE FF FF FF.
        ar << BYTE(0xAB) << WORD(0x1234) << int(-2) << LONG(0x01020304) << DWORD(0xFFFFFFFE);
        // A raw block is stored without a length, so the two characters end the expected 17 bytes.
        ar.Write("xy", 2);
        ar.Close();
    }
    const Bytes expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03,
                            0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 'x',  'y'};
    EXPECT_EQ(file.GetData(), expected);

    // Storing left the position at the end; without the rewind the load would find nothing.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    EXPECT_TRUE(ar.IsLoading());
    BYTE b = 0;
    WORD w = 0;
    int n = 0;
    LONG l = 0;
    DWORD dw = 0;
    // One byte larger than the stored block and zeroed, so the short read leaves a terminator for
    // the string comparison.
    char block[3] = {};
    ar >> b >> w >> n >> l >> dw;
    EXPECT_EQ(ar.Read(block, 3), 2u);  // a raw block may come up short
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(n, -2);
    EXPECT_EQ(l, 0x01020304);
    EXPECT_EQ(dw, 0xFFFFFFFEu);
    EXPECT_STREQ(block, "xy");
}

TEST(Archive, MissingValueIsEndOfFile) {
    EXPECT_EQ(LoadCause({1, 2, 3}, [](CArchive& ar) { int n; ar >> n; }), CArchiveException::endOfFile);
    EXPECT_EQ(LoadCause({1}, [](CArchive& ar) { WORD w; ar >> w; }), CArchiveException::endOfFile);
    EXPECT_EQ(LoadCause({}, [](CArchive& ar) { BYTE b; ar >> b; }), CArchiveException::endOfFile);
    // Exactly four bytes: using up the last one is not yet an end of file.
    EXPECT_EQ(LoadCause({1, 0, 0, 0}, [](CArchive& ar) { int n; ar >> n; }), CArchiveException::none);
}

TEST(Archive, RequireAvailableRefusesShortRestBeforeReading) {
    Bytes bytes(10);
    std::iota(bytes.begin(), bytes.end(), BYTE(1));
    // After one value, six bytes remain: six are fine, seven are not, and
    // the refusal consumes nothing.
    EXPECT_EQ(LoadCause(bytes, [](CArchive& ar) {
                  int n;
                  ar >> n;
                  ar.RequireAvailable(6);
                  ar.RequireAvailable(7);
              }),
              CArchiveException::endOfFile);
    EXPECT_EQ(LoadCause(bytes, [](CArchive& ar) {
                  int n;
                  ar >> n;
                  EXPECT_THROW(ar.RequireAvailable(7), CArchiveException);
                  WORD w;
                  ar >> w;
                  // The int took bytes 1 to 4, so the next two are 05 06, low byte first. Had the
                  // refused call consumed anything, this value would differ.
                  EXPECT_EQ(w, 0x0605);
              }),
              CArchiveException::none);
}

TEST(Archive, BuffersOverADiskFile) {
    const auto path = tolvex::test::TestDir() / "big.bin";
    Bytes big(10000);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = BYTE(i * 7);
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        // The 256-byte buffer is full after 64 ints, so the 100 ints below already cross a buffer
        // boundary.
        CArchive ar(&file, CArchive::store, 256);
        for (int i = 0; i < 100; ++i)
            ar << i;
        ar.Write(big.data(), UINT(big.size()));  // larger than the buffer
        ar << WORD(0xBEEF);
        // The archive must close before its file, because closing still writes buffered bytes into
        // it.
        ar.Close();
        file.Close();
    }
    CFile file(path.c_str(), CFile::modeRead);
    EXPECT_EQ(file.GetLength(), 400u + 10000u + 2u);
    CArchive ar(&file, CArchive::load, 256);
    int n = 0;
    ar >> n;
    // The buffer holds more than was read; the rest still counts.
    ar.RequireAvailable(396 + 10000 + 2);
    // After one int, 10402 - 4 = 10398 bytes remain; asking for one more must throw.
    EXPECT_THROW(ar.RequireAvailable(396 + 10000 + 3), CArchiveException);
    // Starts at 1 because 0 was read above; finding 1 next also shows that neither check moved the
    // read position.
    for (int i = 1; i < 100; ++i) {
        ar >> n;
        ASSERT_EQ(n, i);
    }
    Bytes back(big.size());
    EXPECT_EQ(ar.Read(back.data(), UINT(back.size())), back.size());
    EXPECT_EQ(back, big);
    WORD w = 0;
    ar >> w;
    EXPECT_EQ(w, 0xBEEF);
    // All 10402 bytes are used up by now, so even a two-byte value is missing.
    EXPECT_THROW(ar >> w, CArchiveException);
}

TEST(Archive, FlushWhileLoadingPutsTheFileAtTheNextValue) {
    const Bytes bytes = {1, 0, 0, 0, 2, 0, 0, 0};
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    int n = 0;
    ar >> n;
    // Loading reads ahead into the buffer, so the file may stand past the first int; the flush
    // moves it back over the unread bytes, to offset 4.
    ar.Flush();
    EXPECT_EQ(file.GetPosition(), 4u);
}

TEST(Archive, WrongDirectionIsRefused) {
    CMemFile file;
    CArchive loading(&file, CArchive::load);
    try {
        loading << 1;
        // FAIL returns from the test and throws nothing, so the handler below sees only the
        // archive's own refusal.
        FAIL() << "stored through a loading archive";
    } catch (const CArchiveException& e) {
        // The cause names what the archive permits: a loading one can only be read, a storing one
        // only written.
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
    CArchive storing(&file, CArchive::store);
    int n;
    try {
        storing >> n;
        FAIL() << "loaded through a storing archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
}

}  // namespace
