/*
 * Checks that little-endian fields are read in order through a moving position, or read and
 * written at a given offset, and that a field which does not fit throws FormatException. The
 * reader keeps its position when a read fails, so a caller can go on from the same place.
 */
#include "base/ByteReader.h"
#include "base/Exceptions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Base {
namespace {

TEST(ByteReader, ReadsLittleEndianFieldsInOrder) {
    const std::vector<std::uint8_t> bytes{0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF,
                                          0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0xAA};
    ByteReader reader(bytes);
    EXPECT_TRUE(reader.ReadBool());
    // The low byte comes first: 0x34 0x12 reads as 0x1234.
    EXPECT_EQ(reader.ReadUInt16(), 0x1234);
    EXPECT_EQ(reader.ReadUInt32(), 0x12345678u);
    EXPECT_EQ(reader.ReadInt32(), -1);
    EXPECT_EQ(reader.ReadUInt64(), 0x0102030405060708u);
    EXPECT_EQ(reader.Remaining(), 1u);
    EXPECT_EQ(reader.ReadBytes(1)[0], 0xAA);
    EXPECT_EQ(reader.Position(), bytes.size());
}

TEST(ByteReader, AReadPastTheEndNamesWhatEndedAndMovesNothing) {
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ByteReader reader(bytes, "board data");
    reader.Skip(1);
    try {
        reader.ReadUInt32();
        FAIL() << "read past the end";
    } catch (const FormatException& e) {
        EXPECT_EQ(e.Message(), "The board data ends early: 4 more bytes needed at offset 1, 2 left");
    }
    EXPECT_EQ(reader.Position(), 1u);
    EXPECT_EQ(reader.ReadUInt16(), 0x0302);
    // Cut to 32 bits, 2 to the power 40 would be 0 and would pass the check.
    EXPECT_THROW(reader.Require(std::uint64_t{1} << 40), FormatException) << "a huge count does not wrap";
}

TEST(ByteReader, FieldsAtAnOffsetAreCheckedToo) {
    std::vector<std::uint8_t> bytes(6);
    WriteUInt32At(bytes, 2, 0xA1B2C3D4u);
    WriteUInt16At(bytes, 0, 0xBEEF);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xEF, 0xBE, 0xD4, 0xC3, 0xB2, 0xA1}));
    EXPECT_EQ(ReadUInt32At(bytes, 2), 0xA1B2C3D4u);
    EXPECT_EQ(ReadUInt16At(bytes, 0), 0xBEEF);
    // Four bytes from offset 3 would end at 7, one past the six there are.
    EXPECT_THROW(ReadUInt32At(bytes, 3), FormatException);
    // The offset is already beyond the size, where an unsigned 6 - 7 would wrap to a huge number
    // of bytes left.
    EXPECT_THROW(ReadUInt16At(bytes, 7), FormatException) << "an offset past the end";
    EXPECT_THROW(WriteUInt64At(bytes, 0, 1), FormatException);
}

} // namespace
} // namespace Corvane::Base
