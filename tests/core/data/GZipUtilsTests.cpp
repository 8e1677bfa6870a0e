/*
 * Checks gzip packing and unpacking in memory, in pieces and against the system's gzip program.
 * Good streams must give back the exact bytes, while a damaged one must throw InvalidDataException
 * and never yield partial data. A size cap, process-wide unless a call passes its own, limits how
 * far a stream may expand, so a test that changes it has to put it back.
 */
#include "base/Exceptions.h"
#include "core/data/GZipUtils.h"
#include "core/data/InvalidDataException.h"
#include "core/data/TestFiles.h"

#include <gtest/gtest.h>
#include <string>

using Corvane::DataManagement::InvalidDataException;
using namespace Corvane::Tests;

namespace {

struct RoundTripCase {
    // The suites pass CaseName() as GoogleTest's name generator, and such names must be unique and
    // free of spaces, so each one is a single word.
    const char* Name;
    Bytes Data;
};

class GZipRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(GZipRoundTrip, DecompressGivesBackTheBytes) {
    const Bytes& data = GetParam().Data;
    const Bytes packed = GZipUtils::Compress(data);
    // A gzip member has a header of at least 10 bytes and a trailer of 8, which makes 18.
    ASSERT_GE(packed.size(), 18u); // header and trailer even for no data
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    const auto unpacked = GZipUtils::DecompressFile(packed);
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(*unpacked, data);
    EXPECT_EQ(GZipUtils::DecompressWeb(packed), unpacked);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GZipRoundTrip,
                         testing::Values(RoundTripCase{"Empty", {}}, RoundTripCase{"OneByte", {42}},
                                         RoundTripCase{"Text", ToBytes("hello, hello, hello")},
                                         // Larger than every internal chunk, so several steps run.
                                         RoundTripCase{"Noise", NoiseBytes(300'000, 7)},
                                         RoundTripCase{"Repetitive", Bytes(1'000'000, 'a')}),
                         CaseName());

// The pointer forms treat null as no input and give nullopt. Empty input differs by direction:
// there is nothing to unpack, so nullopt again, but packing it makes a real stream with header and
// trailer.
TEST(GZipUtils, NullAndEmptyInputs) {
    EXPECT_EQ(GZipUtils::Compress(nullptr), std::nullopt);
    EXPECT_EQ(GZipUtils::DecompressFile(nullptr), std::nullopt);
    EXPECT_EQ(GZipUtils::DecompressWeb(nullptr), std::nullopt);
    const Bytes empty;
    EXPECT_EQ(GZipUtils::DecompressFile(&empty), std::nullopt);
    EXPECT_EQ(GZipUtils::DecompressWeb(&empty), std::nullopt);
    const auto packedEmpty = GZipUtils::Compress(&empty);
    ASSERT_TRUE(packedEmpty.has_value());
    EXPECT_FALSE(packedEmpty->empty());
}

// A stream made piece by piece is the whole input's stream, byte for byte,
// however it is cut: a package streamed from a file keeps its bytes.
TEST(GZipUtils, ACompressorFedInPiecesMakesTheSameStream) {
    // Noise first and a long run of one letter after it, 500,000 bytes in all, so the compressor
    // meets both kinds of data within one stream.
    Bytes data = NoiseBytes(200'000, 3);
    data.insert(data.end(), 300'000, 'a');
    const Bytes whole = GZipUtils::Compress(data);
    // Pieces of 7 bytes end with a short one of 4, and 1,000,000 is more than the input, so
    // everything goes in with a single Add.
    for (const std::size_t piece : {std::size_t{7}, std::size_t{65'536}, std::size_t{1'000'000}}) {
        Bytes streamed;
        GZipUtils::Compressor compressor([&](std::span<const std::uint8_t> out) {
            streamed.insert(streamed.end(), out.begin(), out.end());
        });
        for (std::size_t at = 0; at < data.size(); at += piece) {
            compressor.Add(std::span(data).subspan(at, std::min(piece, data.size() - at)));
        }
        // Finish hands out what the compressor still holds and the trailer, so the output can be
        // compared only after it.
        compressor.Finish();
        EXPECT_EQ(streamed, whole) << "pieces of " << piece;
    }
}

// The gzip format allows several members in a row, so the reader must go on after the first
// trailer and join the contents.
TEST(GZipUtils, ConcatenatedMembersReadAsOneStream) {
    Bytes joined = GZipUtils::Compress(ToBytes("first "));
    const Bytes second = GZipUtils::Compress(ToBytes("second"));
    joined.insert(joined.end(), second.begin(), second.end());
    EXPECT_EQ(GZipUtils::DecompressFile(joined), ToBytes("first second"));
}

struct BadStreamCase {
    const char* Name;
    // A plain function pointer, which a lambda without captures converts to; the bytes are made
    // only when the test runs.
    Bytes (*Make)();
};

class GZipBadStream : public testing::TestWithParam<BadStreamCase> {};

TEST_P(GZipBadStream, IsRefused) {
    const Bytes data = GetParam().Make();
    EXPECT_THROW(GZipUtils::DecompressFile(data), InvalidDataException);
}

Bytes Packed() {
    return GZipUtils::Compress(NoiseBytes(5000, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, GZipBadStream,
    testing::Values(BadStreamCase{"NotGZip", [] { return ToBytes("plain text, not a gzip stream"); }},
                    BadStreamCase{"HeaderOnly",
                                  [] {
                                      Bytes b = Packed();
                                      // Ten bytes are just the fixed header, with no compressed
                                      // data behind it.
                                      b.resize(10);
                                      return b;
                                  }},
                    BadStreamCase{"TruncatedBody",
                                  [] {
                                      Bytes b = Packed();
                                      b.resize(b.size() / 2);
                                      return b;
                                  }},
                    BadStreamCase{"MissingTrailer",
                                  [] {
                                      Bytes b = Packed();
                                      // The trailer is a 4-byte checksum followed by a 4-byte
                                      // length, so this cut keeps the checksum and drops the
                                      // length.
                                      b.resize(b.size() - 4);
                                      return b;
                                  }},
                    BadStreamCase{"WrongCrc",
                                  [] {
                                      Bytes b = Packed();
                                      // Eight bytes from the end is the first byte of the
                                      // checksum; the data and the length stay correct.
                                      b[b.size() - 8] ^= 0xff;
                                      return b;
                                  }},
                    BadStreamCase{"WrongLength",
                                  [] {
                                      Bytes b = Packed();
                                      // The last byte is the highest of the little-endian length,
                                      // so this turns 5000 into 16,782,216 and leaves the checksum
                                      // right.
                                      b[b.size() - 1] ^= 0x01;
                                      return b;
                                  }},
                    BadStreamCase{"TrailingGarbage",
                                  [] {
                                      Bytes b = Packed();
                                      // Bytes after a complete member are accepted only if they
                                      // form another member, which these two do not.
                                      b.push_back('x');
                                      b.push_back('y');
                                      return b;
                                  }}),
    CaseName());

TEST(GZipUtils, OutputCapRefusesAStreamThatExpandsPastIt) {
    const Bytes packed = GZipUtils::Compress(Bytes(100'000, 0));
    // The cap is inclusive: 100,000 bytes pass a cap of 100,000, and one less refuses the same
    // stream.
    EXPECT_EQ(GZipUtils::DecompressFile(packed, 100'000)->size(), 100'000u);
    EXPECT_THROW(GZipUtils::DecompressFile(packed, 99'999), InvalidDataException);

    // The cap outlives this test, so it is saved here and restored below. The checks in between
    // are EXPECTs, which carry on after a failure and so still reach the restore.
    const std::size_t saved = GZipUtils::MaxDecompressedSize();
    GZipUtils::SetMaxDecompressedSize(1000);
    EXPECT_THROW(GZipUtils::DecompressFile(packed), InvalidDataException);
    EXPECT_THROW(GZipUtils::DecompressWeb(packed), InvalidDataException);
    GZipUtils::SetMaxDecompressedSize(saved);
    EXPECT_EQ(GZipUtils::DecompressFile(packed)->size(), 100'000u);
    EXPECT_THROW(GZipUtils::SetMaxDecompressedSize(0), Corvane::Base::ArgumentOutOfRangeException);
}

// The stream must be an ordinary gzip file: the system's gzip program reads
// ours and we read its output.
TEST(GZipUtils, InteroperatesWithTheGzipCommand) {
    TempDirectory dir;
    const Bytes data = NoiseBytes(70'000, 11);

    WriteFileBytes(dir / "ours.gz", GZipUtils::Compress(data));
    // Without a file name gzip reads its standard input and writes to standard output; the two
    // paths stand for those. Status 0 means it accepted our checksum and length too.
    ASSERT_EQ(RunProgram({"gzip", "-d", "-c"}, dir / "ours.gz", dir / "ours.out"), 0);
    EXPECT_EQ(ReadFileBytes(dir / "ours.out"), data);

    WriteFileBytes(dir / "plain", data);
    // Packed at another level, the stream need not match ours byte for byte, so only the unpacked
    // data is compared.
    ASSERT_EQ(RunProgram({"gzip", "-9", "-c"}, dir / "plain", dir / "theirs.gz"), 0);
    EXPECT_EQ(GZipUtils::DecompressFile(ReadFileBytes(dir / "theirs.gz")), data);

    // gzip -c of an empty file is a member of no data; ours must read it too.
    WriteFileBytes(dir / "empty", {});
    ASSERT_EQ(RunProgram({"gzip", "-c"}, dir / "empty", dir / "empty.gz"), 0);
    // The result is empty bytes and not nullopt, which is kept for input that is itself empty.
    EXPECT_EQ(GZipUtils::DecompressFile(ReadFileBytes(dir / "empty.gz")), Bytes{});
}

} // namespace
