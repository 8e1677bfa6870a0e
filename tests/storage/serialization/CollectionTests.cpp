/*
 * Checks the stored form of lists, arrays, byte arrays and dictionaries: a two-byte little-endian
 * count, then the elements or the key and value pairs. Written runs a writer on a buffer of
 * exactly the expected size, taken from GetSize or worked out by hand, and the result is compared
 * with a hex literal. Reads and writes move a position that the caller owns and starts at zero.
 * The remaining tests cover repeated keys, the largest count that fits and a count that promises
 * more than the buffer holds.
 */
#include "base/Exceptions.h"
#include "storage/serialization/TestRecords.h"
#include "storage/serialization/VaneSerializer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Serialization {
namespace {

using Testing::Hex;

// Each constant fixes one instantiation of the item coder, so the tests can hand it to a
// collection call as a plain callable. The chosen type decides the stored width: WriteByte gives 1
// byte per element, WriteUInt gives 4.
constexpr auto WriteInt = &VaneSerializer::SerializeItem<std::int32_t>;
constexpr auto WriteUInt = &VaneSerializer::SerializeItem<std::uint32_t>;
constexpr auto WriteString = &VaneSerializer::SerializeItem<std::string>;
constexpr auto WriteBool = &VaneSerializer::SerializeItem<bool>;
constexpr auto WriteByte = &VaneSerializer::SerializeItem<std::uint8_t>;
constexpr auto ReadInt = &VaneSerializer::DeserializeItem<std::int32_t>;
constexpr auto ReadUInt = &VaneSerializer::DeserializeItem<std::uint32_t>;
constexpr auto ReadString = &VaneSerializer::DeserializeItem<std::string>;
constexpr auto ReadBool = &VaneSerializer::DeserializeItem<bool>;

// Runs write from position 0 and expects it to end exactly at size, so a size that is too large is
// caught as well as one that is too small. The size must not be negative, because the cast would
// turn it into a huge allocation.
template <class Write> std::vector<std::uint8_t> Written(std::int32_t size, Write write) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::int32_t position = 0;
    write(WriteBuffer(bytes), position);
    EXPECT_EQ(position, size);
    return bytes;
}

TEST(Collections, ListsOfFixedWidthItemsAreMeasuredAndWritten) {
    const List<std::uint32_t> list{1, 2};
    std::int32_t size = 0;
    // The 4 is the fixed width of one item: 2 count bytes + 2 * 4 = 10.
    VaneSerializer::GetSize(size, list, 4);
    EXPECT_EQ(size, 10);
    EXPECT_EQ(Written(size, [&](auto b, auto& p) { VaneSerializer::Serialize(b, p, list, WriteUInt); }),
              Hex("02 00 01 00 00 00 02 00 00 00"));
}

TEST(Collections, EmptyCollectionsAreCountZeroAndReadBackEmpty) {
    const std::vector<std::uint8_t> zero = Hex("00 00");
    EXPECT_EQ(
        Written(2, [](auto b, auto& p) { VaneSerializer::Serialize(b, p, List<std::int32_t>{}, WriteInt); }),
        zero);
    EXPECT_EQ(Written(2,
                      [](auto b, auto& p) {
                          VaneSerializer::Serialize(b, p, Dictionary<std::string, bool>{}, WriteString,
                                                    WriteBool);
                      }),
              zero);
    std::int32_t position = 0;
    EXPECT_TRUE(VaneSerializer::DeserializeList(zero, position, ReadInt).empty());
    // The list read has moved the position past the two count bytes, so it must go back to 0
    // before the same bytes are read again.
    position = 0;
    EXPECT_EQ(VaneSerializer::DeserializeDictionary(zero, position, ReadString, ReadBool).Count(), 0u);
}

TEST(Collections, TheByteArrayIsTheArrayOfBytes) {
    const Bytes bytes{1, 2, 3};
    const auto asArray =
        Written(5, [&](auto b, auto& p) { VaneSerializer::Serialize(b, p, bytes, WriteByte); });
    const auto asByteArray = Written(5, [&](auto b, auto& p) { VaneSerializer::Serialize(b, p, bytes); });
    EXPECT_EQ(asArray, Hex("03 00 01 02 03"));
    EXPECT_EQ(asByteArray, asArray);
}

TEST(Collections, DictionariesWriteInInsertionOrder) {
    const Dictionary<std::string, bool> flags{{"a", true}};
    std::int32_t size = 0;
    // Keys vary in length and are measured by the callback, while values have the fixed width 1.
    // For "a" and true that is 2 count bytes + (2 + 1) for the key + 1 for the value = 6.
    VaneSerializer::GetSize(
        size, flags, [](std::int32_t& s, const std::string& key) { VaneSerializer::GetSize(s, key); }, 1);
    EXPECT_EQ(size, 6);
    EXPECT_EQ(Written(size, [&](auto b,
                                auto& p) { VaneSerializer::Serialize(b, p, flags, WriteString, WriteBool); }),
              Hex("01 00 01 00 61 01"));

    Dictionary<std::uint32_t, std::uint32_t> variants;
    // The larger key goes in first, so output sorted by key would put 3 before 9 and fail the
    // comparison below.
    variants.Add(9, 1);
    variants.Add(3, 2);
    size = 0;
    VaneSerializer::GetSize(size, variants, 4, 4);
    const auto bytes = Written(
        size, [&](auto b, auto& p) { VaneSerializer::Serialize(b, p, variants, WriteUInt, WriteUInt); });
    EXPECT_EQ(bytes, Hex("02 00 09 00 00 00 01 00 00 00 03 00 00 00 02 00 00 00"));

    std::int32_t position = 0;
    const auto read = VaneSerializer::TryDeserializeDictionary<std::uint32_t, std::uint32_t>(
        bytes, position, ReadUInt, ReadUInt);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, variants);
}

TEST(Collections, ARepeatedKeyFailsTheRead) {
    // Two pairs, 1 to 5 and 1 to 6. The second key 1 must fail the whole read instead of replacing
    // the value 5.
    const std::vector<std::uint8_t> bytes = Hex("02 00 01 00 00 00 05 00 00 00 01 00 00 00 06 00 00 00");
    std::int32_t position = 0;
    const auto read = VaneSerializer::TryDeserializeDictionary<std::int32_t, std::int32_t>(bytes, position,
                                                                                           ReadInt, ReadInt);
    ASSERT_FALSE(read);
    EXPECT_EQ(VaneSerializer::MessageOf(read.Error().exception),
              "An item with the same key has already been added. Key: 1");
}

TEST(Collections, NestedCollectionsUseInnerCollectionCoders) {
    const Array<Array<std::string>> grid{{"a"}, {}, {"b", "c"}};
    auto writeRow = [](WriteBuffer b, std::int32_t& p, const Array<std::string>& row) {
        VaneSerializer::Serialize(b, p, row, WriteString);
    };
    auto rowSize = [](std::int32_t& s, const Array<std::string>& row) {
        VaneSerializer::GetSize(
            s, row, [](std::int32_t& t, const std::string& cell) { VaneSerializer::GetSize(t, cell); });
    };
    std::int32_t size = 0;
    // rowSize adds each row's own count and cells to the running total: 2 for the outer count,
    // then 5 for {"a"}, 2 for the empty row and 8 for {"b", "c"}, which makes 17.
    VaneSerializer::GetSize(size, grid, rowSize);
    const auto bytes =
        Written(size, [&](auto b, auto& p) { VaneSerializer::Serialize(b, p, grid, writeRow); });
    EXPECT_EQ(bytes, Hex("03 00 01 00 01 00 61 00 00 02 00 01 00 62 01 00 63"));

    std::int32_t position = 0;
    const auto read = VaneSerializer::DeserializeArray(bytes, position, [](ReadBuffer b, std::int32_t& p) {
        // The inner read continues from the position it shares with the outer one, which is how
        // the next row is found without any stored row length.
        return VaneSerializer::DeserializeArray(b, p, ReadString);
    });
    EXPECT_EQ(read, grid);
    EXPECT_TRUE(read[1].empty());
}

TEST(Collections, AnEmptyStringElementIsCountZero) {
    const List<std::string> names{"", "x"};
    // The empty string still takes its two length bytes: 2 + 2 + 3 = 7.
    EXPECT_EQ(Written(7, [&](auto b, auto& p) { VaneSerializer::Serialize(b, p, names, WriteString); }),
              Hex("02 00 00 00 01 00 78"));
}

TEST(Collections, CountsStopAtTheLimit) {
    const struct {
        const char* Name;
        std::size_t Count;
        CollectionKind Kind;
        std::string Error; // empty: written
    } cases[] = {
        {"list of 65,535", 65535, CollectionKind::List, ""},
        {"list of 65,536", 65536, CollectionKind::List,
         "Try serialize too long list. length: 65536. limit: 65535"},
        {"array of 65,535", 65535, CollectionKind::Array, ""},
        {"array of 65,536", 65536, CollectionKind::Array,
         "Try serialize too long array. length: 65536. limit: 65535"},
        {"dictionary of 65,535", 65535, CollectionKind::Dictionary, ""},
        {"dictionary of 65,536", 65536, CollectionKind::Dictionary,
         "Try serialize too long dictionary. length: 65536. limit: 65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Two bytes are enough because SerializeCount writes the count alone. 65,535 fills them as
        // FF FF, and 65,536 would need a third byte.
        std::vector<std::uint8_t> bytes(2);
        std::int32_t position = 0;
        if (c.Error.empty()) {
            VaneSerializer::SerializeCount(bytes, position, c.Count, c.Kind);
            EXPECT_EQ(bytes, Hex("FF FF"));
            continue;
        }
        try {
            VaneSerializer::SerializeCount(bytes, position, c.Count, c.Kind);
            ADD_FAILURE() << "no error";
        } catch (const Base::Exception& error) {
            EXPECT_EQ(error.Message(), c.Error);
        }
    }

    // Through the collection writer itself.
    List<std::uint8_t> tooLong(65536);
    // The buffer has room for the count and all the elements, 2 + 65536 = 65538, so the exception
    // cannot be blamed on a lack of space.
    std::vector<std::uint8_t> bytes(65538);
    std::int32_t position = 0;
    EXPECT_THROW(VaneSerializer::Serialize(bytes, position, tooLong, WriteByte), Base::Exception);
}

TEST(Collections, ADamagedCountFailsInsteadOfReadingPastTheEnd) {
    // The count claims 65,535 ints, but only four bytes follow it, enough for one.
    const std::vector<std::uint8_t> bytes = Hex("FF FF 01 00 00 00");
    std::int32_t position = 0;
    EXPECT_THROW(VaneSerializer::DeserializeList(bytes, position, ReadInt),
                 Base::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Corvane::Serialization
