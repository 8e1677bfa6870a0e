#include "base/Exceptions.h"
#include "storage/serialization/TestRecords.h"
#include "storage/serialization/VaneSerializer.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Serialization {
namespace {

using Testing::Hex;

// Writes with the given writer into a buffer of exactly the expected size.
std::vector<std::uint8_t> Written(std::size_t size,
                                  const std::function<void(WriteBuffer, std::int32_t&)>& write) {
    std::vector<std::uint8_t> bytes(size);
    std::int32_t position = 0;
    write(bytes, position);
    EXPECT_EQ(static_cast<std::size_t>(position), size);
    return bytes;
}

TEST(VaneSerializer, WritesPrimitivesLittleEndianAndReadsThemBack) {
    const struct {
        const char* Name;
        std::function<void(WriteBuffer, std::int32_t&)> Write;
        std::function<bool(ReadBuffer, std::int32_t&)> ReadsBack;
        std::string Bytes;
    } cases[] = {
        {"bool", [](auto b, auto& p) { VaneSerializer::Serialize(b, p, true); },
         [](auto b, auto& p) { return VaneSerializer::DeserializeBool(b, p); }, "01"},
        {"byte", [](auto b, auto& p) { VaneSerializer::Serialize(b, p, std::uint8_t{0xAB}); },
         [](auto b, auto& p) { return VaneSerializer::DeserializeByte(b, p) == 0xAB; }, "AB"},
        {"short", [](auto b, auto& p) { VaneSerializer::Serialize(b, p, std::int16_t{-2}); },
         [](auto b, auto& p) { return VaneSerializer::DeserializeShort(b, p) == -2; }, "FE FF"},
        {"ushort", [](auto b, auto& p) { VaneSerializer::Serialize(b, p, std::uint16_t{0x1234}); },
         [](auto b, auto& p) { return VaneSerializer::DeserializeUShort(b, p) == 0x1234; }, "34 12"},
        {"int", [](auto b, auto& p) { VaneSerializer::Serialize(b, p, std::int32_t{-70000}); },
         [](auto b, auto& p) { return VaneSerializer::DeserializeInt(b, p) == -70000; }, "90 EE FE FF"},
        {"uint", [](auto b, auto& p) { VaneSerializer::Serialize(b, p, std::uint32_t{0x01020304}); },
         [](auto b, auto& p) { return VaneSerializer::DeserializeUInt(b, p) == 0x01020304u; }, "04 03 02 01"},
        {"long", [](auto b, auto& p) { VaneSerializer::Serialize(b, p, std::int64_t{-1}); },
         [](auto b, auto& p) { return VaneSerializer::DeserializeLong(b, p) == -1; },
         "FF FF FF FF FF FF FF FF"},
        {"ulong", [](auto b, auto& p) { VaneSerializer::Serialize(b, p, std::uint64_t{0x0102030405060708}); },
         [](auto b, auto& p) { return VaneSerializer::DeserializeULong(b, p) == 0x0102030405060708u; },
         "08 07 06 05 04 03 02 01"},
        {"float", [](auto b, auto& p) { VaneSerializer::Serialize(b, p, 1.0f); },
         [](auto b, auto& p) { return VaneSerializer::DeserializeFloat(b, p) == 1.0f; }, "00 00 80 3F"},
        {"string", [](auto b, auto& p) { VaneSerializer::Serialize(b, p, "hi"); },
         [](auto b, auto& p) { return VaneSerializer::DeserializeString(b, p) == "hi"; }, "02 00 68 69"},
        {"byte array",
         [](auto b, auto& p) {
             VaneSerializer::Serialize(b, p, Bytes{1, 2, 3});
         },
         [](auto b, auto& p) {
             return VaneSerializer::DeserializeByteArray(b, p) == Bytes{1, 2, 3};
         },
         "03 00 01 02 03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<std::uint8_t> expected = Hex(c.Bytes);
        const std::vector<std::uint8_t> bytes = Written(expected.size(), c.Write);
        EXPECT_EQ(bytes, expected);
        std::int32_t position = 0;
        EXPECT_TRUE(c.ReadsBack(bytes, position));
        EXPECT_EQ(static_cast<std::size_t>(position), expected.size());
    }
}

TEST(VaneSerializer, OnlyTheByteOneReadsAsTrue) {
    const std::vector<std::uint8_t> bytes = Hex("00 01 02 FF");
    std::int32_t position = 0;
    std::vector<bool> read;
    for (int i = 0; i < 4; ++i) {
        read.push_back(VaneSerializer::DeserializeBool(bytes, position));
    }
    EXPECT_EQ(read, (std::vector<bool>{false, true, false, false}));
}

TEST(VaneSerializer, EmptyStringsAndByteArraysAreCountZeroAndReadBackEmpty) {
    EXPECT_EQ(Written(2, [](auto b, auto& p) { VaneSerializer::Serialize(b, p, std::string()); }),
              Hex("00 00"));
    EXPECT_EQ(Written(2, [](auto b,
                            auto& p) { VaneSerializer::Serialize(b, p, static_cast<const char*>(nullptr)); }),
              Hex("00 00"));
    EXPECT_EQ(Written(2, [](auto b, auto& p) { VaneSerializer::Serialize(b, p, Bytes{}); }), Hex("00 00"));
    const std::vector<std::uint8_t> zero = Hex("00 00");
    std::int32_t position = 0;
    EXPECT_EQ(VaneSerializer::DeserializeString(zero, position), "");
    position = 0;
    EXPECT_TRUE(VaneSerializer::DeserializeByteArray(zero, position).empty());

    std::int32_t size = 0;
    VaneSerializer::GetSize(size, std::string());
    VaneSerializer::GetSize(size, "héllo"); // counts UTF-8 bytes: 6
    VaneSerializer::GetSize(size, Bytes{1, 2});
    EXPECT_EQ(size, 2 + 8 + 4);
}

TEST(VaneSerializer, StringsAndByteArraysStopAtTheLimit) {
    const struct {
        const char* Name;
        std::size_t Bytes;
        std::function<void(WriteBuffer, std::int32_t&)> Write;
        std::string Error; // empty: written
    } cases[] = {
        {"string of 65,535 bytes", 65537,
         [](auto b, auto& p) { VaneSerializer::Serialize(b, p, std::string(65535, 'a')); }, ""},
        {"string of 65,536 bytes", 65538,
         [](auto b, auto& p) { VaneSerializer::Serialize(b, p, std::string(65536, 'a')); },
         "Try serialize too long string. length (bytes): 65536. limit: 65535"},
        {"40,000 three-byte characters", 120002,
         [](auto b, auto& p) {
             std::string text;
             for (int i = 0; i < 40000; ++i) {
                 text += "\xE2\x82\xAC"; // the euro sign
             }
             VaneSerializer::Serialize(b, p, text);
         },
         "Try serialize too long string. length (bytes): 120000. limit: 65535"},
        {"byte array of 65,535 bytes", 65537,
         [](auto b, auto& p) { VaneSerializer::Serialize(b, p, Bytes(65535)); }, ""},
        {"byte array of 65,536 bytes", 65538,
         [](auto b, auto& p) { VaneSerializer::Serialize(b, p, Bytes(65536)); },
         "Try serialize too long byte[]. length: 65536. limit: 65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::uint8_t> bytes(c.Bytes);
        std::int32_t position = 0;
        if (c.Error.empty()) {
            c.Write(bytes, position);
            EXPECT_EQ(static_cast<std::size_t>(position), c.Bytes);
            continue;
        }
        try {
            c.Write(bytes, position);
            ADD_FAILURE() << "no error";
        } catch (const Base::Exception& error) {
            EXPECT_EQ(error.Message(), c.Error);
        }
        EXPECT_EQ(position, 0);
    }
}

TEST(VaneSerializer, ReadsAndWritesNothingPastTheBuffer) {
    const std::vector<std::uint8_t> three = Hex("05 00 61");
    const struct {
        const char* Name;
        std::function<void(std::int32_t&)> Call;
        std::int32_t Start;
    } cases[] = {
        {"int from 3 bytes", [&](auto& p) { VaneSerializer::DeserializeInt(three, p); }, 0},
        {"string body past the end", [&](auto& p) { VaneSerializer::DeserializeString(three, p); }, 0},
        {"byte array body past the end", [&](auto& p) { VaneSerializer::DeserializeByteArray(three, p); }, 0},
        {"negative position", [&](auto& p) { VaneSerializer::DeserializeByte(three, p); }, -1},
        {"position past the end", [&](auto& p) { VaneSerializer::DeserializeByte(three, p); }, 4},
        {"skip past the end", [&](auto& p) { VaneSerializer::Advance(three, p, 4); }, 0},
        {"long into 3 bytes",
         [](auto& p) {
             std::vector<std::uint8_t> small(3);
             VaneSerializer::Serialize(small, p, std::int64_t{1});
         },
         0},
        {"string into 3 bytes",
         [](auto& p) {
             std::vector<std::uint8_t> small(3);
             VaneSerializer::Serialize(small, p, "ab");
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::int32_t position = c.Start;
        EXPECT_THROW(c.Call(position), Base::ArgumentOutOfRangeException);
        EXPECT_EQ(position, c.Start);
    }
}

TEST(VaneSerializer, HeaderIsEighteenBytesInFieldOrder) {
    const SerializationHeader header{5, 1, 19, 6, 25, 8};
    const auto bytes = Written(18, [&](auto b, auto& p) { VaneSerializer::SerializeHeader(b, p, header); });
    EXPECT_EQ(bytes, Hex("05 00 01 00 13 00 00 00 06 00 19 00 00 00 08 00 00 00"));
    std::int32_t position = 0;
    EXPECT_EQ(VaneSerializer::DeserializeHeader(bytes, position), header);
}

TEST(VaneSerializer, ReadsDescriptionBlocks) {
    // Class 3 with an array of arrays of strings at index 4 and a dictionary
    // from string to int at index 9; then class 3 again, which lookups skip.
    const std::vector<std::uint8_t> bytes = Hex("03 02 04 D1 D1 D0 09 D3 D0 CC"
                                                "03 00");
    std::int32_t position = 0;
    const SerializationDescription description =
        VaneSerializer::DeserializeDescription(bytes, position, static_cast<std::uint16_t>(bytes.size()));
    ASSERT_EQ(description.Classes.size(), 2u);
    const SerializationDescriptionClass* first = description.GetClass(3);
    ASSERT_EQ(first, &description.Classes[0]);
    ASSERT_EQ(first->Fields.size(), 2u);
    const SerializationDescriptionClassField& grid = first->Fields[0];
    EXPECT_EQ(grid.Index, 4);
    EXPECT_TRUE(grid.IsCollection());
    EXPECT_EQ(grid.Subfields[0].Id, 0xD1);
    EXPECT_EQ(grid.Subfields[0].Subfields[0].Id, 0xD0);
    EXPECT_EQ(grid.Subfields[0].Index, 0);
    const SerializationDescriptionClassField& counts = first->Fields[1];
    EXPECT_EQ(counts.Subfields.size(), 2u);
    EXPECT_EQ(counts.Subfields[1].Id, 0xCC);
    EXPECT_TRUE(counts.Subfields[1].IsDefaultTypeField());

    position = 0;
    EXPECT_TRUE(VaneSerializer::DeserializeDescription(bytes, position, 0).Classes.empty());
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(SerializationDescription{}.TryGetClass(3));
}

TEST(VaneSerializer, SkipsEachTypeCodeByItsWidth) {
    const struct {
        std::uint8_t Code;
        int Skipped;
    } cases[] = {
        {200, 1}, {201, 1}, {202, 2}, {203, 2}, {204, 4}, {205, 4}, {206, 8},
        {207, 8}, {212, 2}, {213, 4}, {214, 8}, {215, 0}, {255, 0},
    };
    const std::vector<std::uint8_t> bytes(8, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Code));
        std::int32_t position = 0;
        VaneSerializer::SkipData(bytes, position, {c.Code, 1, {}}, SerializationDescription{});
        EXPECT_EQ(position, c.Skipped);
    }
}

TEST(VaneSerializer, SkipsStringsCollectionsAndClassesByTheirDescriptors) {
    // Class 40: an int and a string.
    SerializationDescription description;
    description.Classes.push_back({40, 2, {{204, 1, {}}, {208, 2, {}}}});
    const SerializationDescriptionClassField string{208, 1, {}};
    const SerializationDescriptionClassField bytes{209, 1, {{201, 0, {}}}};
    const SerializationDescriptionClassField ints{210, 1, {{204, 0, {}}}};
    const SerializationDescriptionClassField grid{209, 1, {{209, 0, {{208, 0, {}}}}}};
    const SerializationDescriptionClassField counts{211, 1, {{208, 0, {}}, {204, 0, {}}}};
    const SerializationDescriptionClassField records{210, 1, {{40, 0, {}}}};
    const SerializationDescriptionClassField record{40, 1, {}};
    const SerializationDescriptionClassField shortCode{202, 1, {}};
    const struct {
        const char* Name;
        const SerializationDescriptionClassField& Field;
        std::string Bytes;
    } cases[] = {
        {"string", string, "02 00 68 69"},
        {"byte array", bytes, "03 00 01 02 03"},
        {"list of ints", ints, "02 00 01 00 00 00 02 00 00 00"},
        {"empty list", ints, "00 00"},
        {"array of arrays of strings", grid, "02 00 01 00 01 00 61 00 00"},
        {"dictionary of string to int", counts, "01 00 01 00 61 05 00 00 00"},
        {"list of records", records, "01 00 07 00 00 00 01 00 62"},
        {"record", record, "07 00 00 00 00 00"},
        // 202 is a short even where a writer meant a class with id 202.
        {"code 202", shortCode, "01 02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::uint8_t> stored = Hex(c.Bytes);
        const auto length = static_cast<std::int32_t>(stored.size());
        stored.push_back(0xEE); // what follows must not be touched
        std::int32_t position = 0;
        VaneSerializer::SkipData(stored, position, c.Field, description);
        EXPECT_EQ(position, length);
    }
}

TEST(VaneSerializer, SkippingAnUndescribedClassNamesIt) {
    const std::vector<std::uint8_t> bytes(4, 0);
    std::int32_t position = 0;
    try {
        VaneSerializer::SkipData(bytes, position, {7, 1, {}}, SerializationDescription{});
        ADD_FAILURE() << "no error";
    } catch (const Base::Exception& error) {
        EXPECT_EQ(error.Message(), "VaneSerializer.SkipCustomTypeItem Try skip unknown type with id: '7'");
    }
}

TEST(VaneSerializer, IsCollectionCountsTheNestedDescriptors) {
    const struct {
        std::uint8_t Code;
        bool Collection;
        int Nested;
    } cases[] = {{209, true, 1}, {210, true, 1}, {211, true, 2}, {208, false, 0}, {5, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Code));
        int nested = -1;
        EXPECT_EQ(VaneSerializer::IsCollection(c.Code, nested), c.Collection);
        EXPECT_EQ(nested, c.Nested);
    }
    EXPECT_TRUE(VaneSerializer::IsDefaultType(200));
    EXPECT_FALSE(VaneSerializer::IsDefaultType(199));
    EXPECT_FALSE(VaneSerializer::NeedFixEndian());
}

} // namespace
} // namespace Corvane::Serialization
