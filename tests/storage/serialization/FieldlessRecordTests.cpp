#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/TestRecords.h"
#include "storage/serialization/VaneSerializer.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Records without fields take no bytes, so two count bytes can hold 65,535 of
// them: whatever the writer makes of them must read back, and the read
// budget must still stop a few bytes that ask for millions of steps.
namespace Corvane::Serialization {
namespace {

using Testing::Hex;
using Testing::Mark;
using Testing::MarkHolder;

// A reader of class 1 that knows none of MarkHolder's fields: it steps over
// all of them.
struct MarkSkipper {};

} // namespace

template <> struct RecordTraits<MarkSkipper> {
    static constexpr std::string_view Name = "MarkSkipper";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList();
};
template <> struct ContainerTraits<MarkSkipper> : Container<1> {};

namespace {

constexpr std::size_t Full = 65535;

MarkHolder RowsOf(std::size_t rows, std::size_t each) {
    MarkHolder holder;
    holder.Rows.assign(rows, List<Mark>(each));
    return holder;
}

void ExpectSameMarks(const MarkHolder& read, const MarkHolder& written) {
    EXPECT_EQ(read.Rows, written.Rows);
    EXPECT_EQ(read.Shelves, written.Shelves);
    EXPECT_EQ(read.Keyed, written.Keyed);
    ASSERT_EQ(read.Pointers.size(), written.Pointers.size());
    for (const auto& pointer : read.Pointers) {
        ASSERT_NE(pointer, nullptr);
    }
}

std::string ReadFailure(std::span<const std::uint8_t> bytes) {
    const auto read = GeneratedContainer<MarkHolder>::DeserializeContainerSafe(bytes);
    EXPECT_FALSE(read);
    return read ? std::string() : VaneSerializer::MessageOf(read.Error().exception);
}

// A whole container around a description block and a content.
std::vector<std::uint8_t> ContainerOf(const std::vector<std::uint8_t>& description,
                                      const std::vector<std::uint8_t>& content) {
    std::vector<std::uint8_t> bytes(1 + SerializationHeader::Size + description.size() + content.size());
    std::int32_t position = 0;
    VaneSerializer::Serialize(bytes, position, VaneSerializer::FormatVersion);
    SerializationHeader header;
    header.PayloadType = 1;
    header.PayloadVersion = 1;
    header.DescriptionPointer = 19;
    header.DescriptionLength = static_cast<std::uint16_t>(description.size());
    header.ContentPointer = static_cast<std::uint32_t>(19 + description.size());
    header.ContentLength = static_cast<std::uint32_t>(content.size());
    VaneSerializer::SerializeHeader(bytes, position, header);
    std::copy(description.begin(), description.end(), bytes.begin() + position);
    std::copy(content.begin(), content.end(),
              bytes.begin() + position + static_cast<std::ptrdiff_t>(description.size()));
    return bytes;
}

// A class record of 255 fields (indices 1 to 255), all of one type code.
std::vector<std::uint8_t> ClassOf255(std::uint8_t classId, std::uint8_t typeCode) {
    std::vector<std::uint8_t> record{classId, 255};
    for (int index = 1; index <= 255; ++index) {
        record.push_back(static_cast<std::uint8_t>(index));
        record.push_back(typeCode);
    }
    return record;
}

TEST(FieldlessRecords, ThreeFullListsAreWrittenInThirtySixBytesAndReadBack) {
    Testing::MarkGrid grid;
    grid.Rows.assign(3, List<Mark>(Full));
    const auto bytes = GeneratedContainer<Testing::MarkGrid>::SerializeContainerSafe(grid);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, Hex("01 01 00 01 00 13 00 00 00 08 00 1B 00 00 00 08 00 00 00"
                          "01 01 01 D2 D2 02 02 00"
                          "01 03 00 FF FF FF FF FF FF"));
    const auto read = GeneratedContainer<Testing::MarkGrid>::DeserializeContainerSafe(*bytes);
    ASSERT_TRUE(read) << read.Error().message;
    EXPECT_EQ(read->Rows, grid.Rows);
}

TEST(FieldlessRecords, EveryShapeUpToTheCollectionLimitsRoundTrips) {
    const struct {
        const char* Name;
        std::function<MarkHolder()> Make;
    } cases[] = {
        {"one full list", [] { return RowsOf(1, Full); }},
        {"three full lists", [] { return RowsOf(3, Full); }},
        {"a full list of lists of one", [] { return RowsOf(Full, 1); }},
        {"128 full lists, the most the read budget holds", [] { return RowsOf(128, Full); }},
        {"1,000 records of 1,000",
         [] {
             MarkHolder holder;
             holder.Shelves.assign(1000, Testing::Marks{List<Mark>(1000)});
             return holder;
         }},
        {"a full list of records with empty lists",
         [] {
             MarkHolder holder;
             holder.Shelves.resize(Full);
             return holder;
         }},
        {"a full dictionary",
         [] {
             MarkHolder holder;
             for (std::int32_t key = 0; key < static_cast<std::int32_t>(Full); ++key) {
                 holder.Keyed.Add(key, Mark{});
             }
             return holder;
         }},
        {"a full list of pointers",
         [] {
             MarkHolder holder;
             for (std::size_t i = 0; i < Full; ++i) {
                 holder.Pointers.push_back(std::make_shared<Mark>());
             }
             return holder;
         }},
        {"nothing but the record itself", [] { return MarkHolder{}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const MarkHolder written = c.Make();
        const auto bytes = GeneratedContainer<MarkHolder>::SerializeContainerSafe(written);
        ASSERT_TRUE(bytes) << bytes.Error().message;
        const auto read = GeneratedContainer<MarkHolder>::DeserializeContainerSafe(*bytes);
        ASSERT_TRUE(read) << read.Error().message;
        ExpectSameMarks(*read, written);
        // Stepping over the same values costs what reading them does.
        const auto skipped = GeneratedContainer<MarkSkipper>::DeserializeContainerSafe(*bytes);
        EXPECT_TRUE(skipped) << skipped.Error().message;
    }
}

TEST(FieldlessRecords, TheWriterRefusesExactlyWhatTheReaderWould) {
    const auto most = GeneratedContainer<MarkHolder>::SerializeContainerSafe(RowsOf(128, Full));
    ASSERT_TRUE(most);

    // One full list more: 5 fields, 129 rows and 129 x 65,535 marks in 311
    // bytes, against 8,388,608 + 128 x 311.
    const auto refused = GeneratedContainer<MarkHolder>::SerializeContainerSafe(RowsOf(129, Full));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Error().reason, RecordFailureReason::SerializeError);
    EXPECT_EQ(
        VaneSerializer::MessageOf(refused.Error().exception),
        "[Serializer] A container of 'MarkHolder' would hold 8454149 values in 311 bytes; a reader takes at "
        "most 8428416");

    // The same container made by hand: the row count goes up by one and one
    // more full row follows it.
    std::vector<std::uint8_t> bytes = *most;
    const std::size_t rows = 19 + GeneratedContainer<MarkHolder>::DescriptionLength() + 1;
    ASSERT_EQ(bytes[rows], 128);
    bytes[rows] = 129;
    const std::vector<std::uint8_t> fullRow{0xFF, 0xFF};
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(rows + 2), fullRow.begin(), fullRow.end());
    ASSERT_EQ(bytes.size(), 311u);
    EXPECT_EQ(ReadFailure(bytes),
              "[Serializer] The description asks for more values than the container can hold");
    const auto skipped = GeneratedContainer<MarkSkipper>::DeserializeContainerSafe(bytes);
    ASSERT_FALSE(skipped);
    EXPECT_EQ(VaneSerializer::MessageOf(skipped.Error().exception),
              "[Serializer] The description asks for more values than the container can hold");
}

TEST(FieldlessRecords, ASmallHostileContainerIsRefusedBeforeItsWork) {
    // Each asks for more than 16 million steps from about a kilobyte; none
    // may take them before it fails.
    std::vector<std::uint8_t> pointersDescription = Hex("01 01 04 D2 02");
    const auto emptyFields = ClassOf255(2, 0xD7); // code 215 takes no bytes
    pointersDescription.insert(pointersDescription.end(), emptyFields.begin(), emptyFields.end());

    std::vector<std::uint8_t> chainDescription = Hex("01 01 05 06");
    for (const auto& record : {ClassOf255(6, 7), ClassOf255(7, 8), ClassOf255(8, 0xD7)}) {
        chainDescription.insert(chainDescription.end(), record.begin(), record.end());
    }

    const struct {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
    } cases[] = {
        // Read: 65,535 pointers whose stored class has 255 empty fields.
        {"a full list of records of 255 empty fields", ContainerOf(pointersDescription, Hex("01 FF FF"))},
        // Stepped over: field 5 is class 6 of 255 fields of class 7 of 255
        // fields of class 8 of 255 empty fields, where MarkHolder has a Mark.
        {"records of records of records, 255 fields each", ContainerOf(chainDescription, Hex("01"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_LT(c.Bytes.size(), 2000u);
        EXPECT_EQ(ReadFailure(c.Bytes),
                  "[Serializer] The description asks for more values than the container can hold");
    }
}

} // namespace
} // namespace Corvane::Serialization
