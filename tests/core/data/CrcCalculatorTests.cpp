/*
 * Checks two different checksums: CRC-32 over memory and files through `CrcCalculator` and
 * `CrcValidator`, and CRC-32C over memory through `Crc32c`. Short texts are compared with fixed
 * values, while file contents are generated and compared with zlib's result for the same bytes.
 * The direct calls and the task forms must agree on the value. They differ in how they report
 * failure: a direct call throws, while a task ends as faulted or cancelled and is asked after
 * `Wait`.
 */
#include "base/Exceptions.h"
#include "core/data/Crc32c.h"
#include "core/data/CrcCalculator.h"
#include "core/data/CrcValidator.h"
#include "core/data/IOException.h"
#include "core/data/TestFiles.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/TaskExceptions.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <zlib.h>

using namespace Corvane::DataManagement;
using namespace Corvane::Tests;
using Corvane::Core::Tasks::CancellationToken;
using Corvane::Core::Tasks::CancellationTokenSource;

namespace {

// The independent reference for the file tests. zlib takes the length as `uInt`, so the cast holds
// only for data below 4 GiB, far above the sizes used here.
std::uint32_t ZlibCrc(const Bytes& data) {
    return static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
}

struct TextCrcCase {
    const char* Name;
    const char* Text;
    std::uint32_t Crc;
};

class CrcOfText : public testing::TestWithParam<TextCrcCase> {};

TEST_P(CrcOfText, MatchesTheStandardValue) {
    EXPECT_EQ(CrcCalculator::GetCrc(ToBytes(GetParam().Text)), GetParam().Crc);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, CrcOfText,
    testing::Values(TextCrcCase{"Empty", "", 0}, TextCrcCase{"CheckValue", "123456789", 0xCBF43926u},
                    TextCrcCase{"OneLetter", "a", 0xE8B7BE43u},
                    TextCrcCase{"Fox", "The quick brown fox jumps over the lazy dog", 0x414FA339u}),
    CaseName());

// A finished CRC can be passed back in as the start of the next piece: 4 bytes and then 5 give the
// value of all 9. Zero is the CRC of no data, so appending to 0 equals a fresh calculation, and
// appending nothing changes nothing.
TEST(CrcCalculator, AppendContinuesAFinishedCrc) {
    const Bytes whole = ToBytes("123456789");
    const Bytes head(whole.begin(), whole.begin() + 4);
    const Bytes tail(whole.begin() + 4, whole.end());
    EXPECT_EQ(CrcCalculator::Append(CrcCalculator::GetCrc(head), tail), 0xCBF43926u);
    EXPECT_EQ(CrcCalculator::Append(0, whole), 0xCBF43926u);
    EXPECT_EQ(CrcCalculator::Append(0xCBF43926u, {}), 0xCBF43926u);
}

TEST(CrcCalculator, NullArrayIsAnArgumentError) {
    try {
        // The cast selects the overload that takes a pointer. The try block is used so that the
        // parameter name in the exception can be checked too.
        CrcCalculator::GetCrc(static_cast<const Bytes*>(nullptr));
        FAIL() << "accepted a null array";
    } catch (const Corvane::Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "data");
    }
}

struct FileSizeCase {
    const char* Name;
    std::size_t Size;
};

class CrcOfFile : public testing::TestWithParam<FileSizeCase> {};

// Sizes around the 512 KiB read buffer: one step, one step and one byte, several steps.
TEST_P(CrcOfFile, EqualsZlibOverTheWholeContent) {
    TempDirectory dir;
    // The size doubles as the seed, so each case has content of its own.
    const Bytes data = NoiseBytes(GetParam().Size, static_cast<std::uint32_t>(GetParam().Size));
    WriteFileBytes(dir / "file", data);
    const std::uint32_t expected = ZlibCrc(data);
    EXPECT_EQ(CrcCalculator::GetCrc(dir / "file"), expected);

    auto task = CrcCalculator::GetCrcAsync(dir / "file", CancellationToken::None());
    task.Wait();
    EXPECT_EQ(task.Result(), expected);

    EXPECT_TRUE(CrcValidator::IsFileValid(dir / "file", expected));
    // Flipping the lowest bit gives a wrong value, which catches a validator that accepts
    // everything.
    EXPECT_FALSE(CrcValidator::IsFileValid(dir / "file", expected ^ 1u));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrcOfFile,
                         testing::Values(FileSizeCase{"Empty", 0}, FileSizeCase{"OneByte", 1},
                                         FileSizeCase{"ExactlyOneBuffer", 524'288},
                                         FileSizeCase{"OneBufferAndOneByte", 524'289},
                                         FileSizeCase{"ThreeBuffersAndSome", 3 * 524'288 + 77}),
                         CaseName());

// A pipe hands out its content in short reads; none of it may be skipped.
TEST(CrcCalculator, ShortReadsSkipNothing) {
    TempDirectory dir;
    const auto fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // More than one 524,288-byte buffer, so the short reads also cross a buffer boundary.
    const Bytes data = NoiseBytes(600'000, 5);
    // Opening a pipe for writing blocks until a reader opens it, so the writer needs its own
    // thread.
    std::thread writer([&] {
        std::ofstream out(fifo, std::ios::binary);
        for (std::size_t pos = 0; pos < data.size(); pos += 1000) {
            out.write(reinterpret_cast<const char*>(data.data() + pos),
                      static_cast<std::streamsize>(std::min<std::size_t>(1000, data.size() - pos)));
            // Without the flush the stream would gather the 1000-byte pieces into larger writes of
            // its own choosing.
            out.flush();
        }
    });
    const std::uint32_t crc = CrcCalculator::GetCrc(fifo);
    // The thread uses `data` and `fifo` by reference and must be joined before they go out of
    // scope.
    writer.join();
    EXPECT_EQ(crc, ZlibCrc(data));
}

TEST(CrcCalculator, MissingFileFaults) {
    TempDirectory dir;
    EXPECT_THROW(CrcCalculator::GetCrc(dir / "missing"), IOException);
    EXPECT_THROW(CrcValidator::IsFileValid(dir / "missing", 0), IOException);
    auto task = CrcCalculator::GetCrcAsync(dir / "missing", CancellationToken::None());
    // `Wait` returns normally for a failed task; the failure shows only in its state.
    task.Wait();
    EXPECT_TRUE(task.IsFaulted());
    auto valid = CrcValidator::IsFileValidAsync(dir / "missing", 0);
    valid.Wait();
    EXPECT_TRUE(valid.IsFaulted());
}

TEST(CrcCalculator, CancelledTokenCancelsTheRead) {
    TempDirectory dir;
    WriteFileBytes(dir / "file", NoiseBytes(1000, 1));
    CancellationTokenSource source;
    // Cancelled before the task is made, so the outcome does not depend on timing. The file exists
    // and is readable, which leaves the token as the only reason to stop.
    source.Cancel();
    auto task = CrcCalculator::GetCrcAsync(dir / "file", source.Token());
    task.Wait();
    EXPECT_TRUE(task.IsCanceled());
}

} // namespace

namespace {

// The check values of CRC-32C, and a long run of every byte value so the
// eight-byte loop and the tail both count.
TEST(Crc32c, MatchesTheStandardValues) {
    EXPECT_EQ(Crc32c::Of({}), 0u);
    // The same text gives 0xCBF43926 with `CrcCalculator`: the two checksums use different
    // polynomials and cannot stand in for each other.
    EXPECT_EQ(Crc32c::Of(ToBytes("123456789")), 0xE3069283u);
    EXPECT_EQ(Crc32c::Of(Bytes(32, 0)), 0x8A9136AAu);
    EXPECT_EQ(Crc32c::Of(Bytes(32, 0xFF)), 0x62A8AB43u);
    Bytes ascending(32);
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        ascending[i] = static_cast<std::uint8_t>(i);
    }
    EXPECT_EQ(Crc32c::Of(ascending), 0x46DD794Eu);
    // Any one flipped bit changes it.
    Bytes flipped = ascending;
    // Walks all 256 bits of the 32 bytes. Bit 13, for example, is byte 1 with mask 0x20.
    for (std::size_t bit = 0; bit < flipped.size() * 8; ++bit) {
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        EXPECT_NE(Crc32c::Of(flipped), 0x46DD794Eu) << bit;
        // The same XOR again restores the byte, so each pass differs from the original in exactly
        // one bit.
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    }
}

} // namespace
