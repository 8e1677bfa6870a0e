/*
 * Checks whole record containers: a 19-byte header, a description of the classes and their fields,
 * then a marker byte and the field values. Fixed byte strings pin the format in both directions,
 * and damaged copies of them, or containers built by hand, must come back as failures with exact
 * messages through FailureOf. Other tests read one record's container as a different record type,
 * which works because the reader steps over fields it does not know by their stored descriptors.
 * The rest cover round trips, nesting depth and size limits.
 */
#include "base/Exceptions.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/TestRecords.h"
#include "storage/serialization/VaneSerializer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Serialization {
namespace {

using Testing::Hex;

// The header takes 19 bytes, the description 6 and the content 9, so the whole is 34. The
// description therefore starts at offset 19 and the marker 05 stands at 19 + 6 = 25, offsets that
// the tests below rely on when they patch copies.
const std::vector<std::uint8_t> Example34 = Hex("01 05 00 01 00 13 00 00 00 06 00 19 00 00 00 08 00 00 00"
                                                "05 02 01 CC 02 D0"
                                                "05 07 00 00 00 02 00 68 69");

// Here the description is 9 bytes, for two classes, so the content starts at 19 + 9 = 28, and its
// 9 bytes bring the total to 37.
const std::vector<std::uint8_t> Inventory37 = Hex("01 01 00 01 00 13 00 00 00 09 00 1C 00 00 00 08 00 00 00"
                                                  "01 01 01 D2 02"
                                                  "02 01 01 D0"
                                                  "01 02 00 01 00 61 01 00 62");

// Expects the read to fail with ParseError and returns the text of the stored exception, after
// checking that the failure's own message agrees with it. If the read succeeds there is no error
// to look at, so it records a test failure and returns an empty string, which matches none of the
// messages the callers expect.
template <class T> std::string FailureOf(std::span<const std::uint8_t> bytes) {
    const auto record = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    EXPECT_FALSE(record);
    if (record) {
        return {};
    }
    EXPECT_EQ(record.Error().reason, RecordFailureReason::ParseError);
    EXPECT_EQ(record.Error().message, VaneSerializer::MessageOf(record.Error().exception));
    return VaneSerializer::MessageOf(record.Error().exception);
}

TEST(RecordContainer, WritesTheWorkedExamplesByteForByte) {
    EXPECT_EQ(GeneratedContainer<Testing::Example>::SerializeContainer({7, "hi"}), Example34);

    Testing::Inventory inventory;
    inventory.Items = {{"a"}, {"b"}};
    EXPECT_EQ(GeneratedContainer<Testing::Inventory>::SerializeContainer(inventory), Inventory37);
}

TEST(RecordContainer, ReadsTheWorkedExamplesBack) {
    const Testing::Example example = GeneratedContainer<Testing::Example>::DeserializeContainer(Example34);
    EXPECT_EQ(example.Number, 7);
    EXPECT_EQ(example.Text, "hi");

    const Testing::Inventory inventory =
        GeneratedContainer<Testing::Inventory>::DeserializeContainer(Inventory37);
    EXPECT_EQ(inventory.Items, (List<Testing::Item>{{"a"}, {"b"}}));
}

TEST(RecordContainer, ReadersOfOtherVersionsReadWhatTheyKnow) {
    // An older reader steps over the string by its stored descriptor.
    EXPECT_EQ(GeneratedContainer<Testing::ExampleNumberOnly>::DeserializeContainer(Example34).Number, 7);

    // A newer reader skips index 2 and keeps its own default for index 3.
    const auto newer = GeneratedContainer<Testing::ExampleWithValues>::DeserializeContainer(Example34);
    EXPECT_EQ(newer.Number, 7);
    EXPECT_EQ(newer.Values, List<std::int32_t>{9});

    // A reader that stores index 2 under another type skips it rather than
    // reading the string's bytes as an int.
    const auto retyped = GeneratedContainer<Testing::ExampleRetyped>::DeserializeContainer(Example34);
    EXPECT_EQ(retyped.Number, 7);
    // The field keeps the reader's own default. Taken as a little-endian int, the string's bytes
    // 02 00 68 69 would have given 1768423426 instead.
    EXPECT_EQ(retyped.Text, -1);
}

TEST(RecordContainer, TheDescriptionOrderDecidesTheContentOrder) {
    // Fields described as 2, 1 with their values in that order.
    const auto bytes = Hex("01 05 00 01 00 13 00 00 00 06 00 19 00 00 00 08 00 00 00"
                           "05 02 02 D0 01 CC"
                           "05 02 00 68 69 07 00 00 00");
    // The values carry no field index of their own. Only the description tells the reader that the
    // string comes first here, so reading in the order of the class's own fields would take the
    // string's bytes for the number.
    const auto example = GeneratedContainer<Testing::Example>::DeserializeContainer(bytes);
    EXPECT_EQ(example.Number, 7);
    EXPECT_EQ(example.Text, "hi");
}

TEST(RecordContainer, IgnoresTheHeaderFieldsOtherThanTheDescriptionLength) {
    std::vector<std::uint8_t> bytes = Example34;
    // Offsets 9 and 10 are left alone because they hold the description length, 6, from which the
    // reader finds the content at 19 + 6 = 25. Overwriting them as well would send it to the wrong
    // place.
    for (std::size_t offset = 1; offset < 9; ++offset) {
        bytes[offset] = 0xEE; // payload type, payload version, description pointer
    }
    for (std::size_t offset = 11; offset < 19; ++offset) {
        bytes[offset] = 0xEE; // content pointer, content length
    }
    bytes.push_back(0xAB); // bytes after the content are ignored too
    const auto example = GeneratedContainer<Testing::Example>::DeserializeContainer(bytes);
    EXPECT_EQ(example.Number, 7);
    EXPECT_EQ(example.Text, "hi");
}

TEST(RecordContainer, StepsOverEveryCollectionKindByItsDescriptor) {
    const Testing::Catalog catalog = Testing::SampleCatalog();
    const auto bytes = GeneratedContainer<Testing::Catalog>::SerializeContainer(catalog);

    // CatalogTail knows only the Tail field, so all the fields stored before it have to be skipped
    // by descriptor. A skip that is wrong by even one byte would leave the reader at the wrong
    // place for "end".
    EXPECT_EQ(GeneratedContainer<Testing::CatalogTail>::DeserializeContainer(bytes).Tail, "end");

    const auto read = GeneratedContainer<Testing::Catalog>::DeserializeContainer(bytes);
    EXPECT_EQ(read.Ints, catalog.Ints);
    EXPECT_EQ(read.Counts, catalog.Counts);
    EXPECT_EQ(read.Grid, catalog.Grid); // the empty inner array reads back empty
    EXPECT_EQ(read.Groups, catalog.Groups);
    EXPECT_EQ(read.Blob, catalog.Blob);
    EXPECT_EQ(read.Tail, "end");
}

TEST(RecordContainer, DescribesAClassOnceWhereverItIsUsed) {
    Testing::Shelves shelves;
    shelves.Left = {{"a"}};
    shelves.Right = {{"b"}};
    // Left and Right hold the same item class, so its four-byte record must not appear once for
    // each field.
    const auto bytes = GeneratedContainer<Testing::Shelves>::SerializeContainer(shelves);
    // Class 3 (2 + 3 + 3 bytes) and class 2 (2 + 2 bytes), once.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 19, bytes.begin() + 31),
              Hex("03 02 01 D2 02 02 D2 02 02 01 01 D0"));
    // This is the low byte of the description length: 8 + 4 = 12. A second copy of class 2 would
    // make it 16.
    EXPECT_EQ(bytes[9], 12);
}

TEST(RecordContainer, WritesOwnFieldsBeforeTheBaseFields) {
    Testing::DerivedRecord record;
    record.A = 1;
    record.B = 2;
    record.C = 3;
    record.D = 4;
    const auto bytes = GeneratedContainer<Testing::DerivedRecord>::SerializeContainer(record);
    // C and D come first, under indices 0A and 0B, then A and B under 01 and 02. The values follow
    // the same order: 3, 4, 1, 2. Comparing up to the end of the buffer also shows that nothing is
    // written after the last value.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 19, bytes.end()),
              Hex("0C 04 0A CC 0B CC 01 CC 02 CC"
                  "0C 03 00 00 00 04 00 00 00 01 00 00 00 02 00 00 00"));
    const auto read = GeneratedContainer<Testing::DerivedRecord>::DeserializeContainer(bytes);
    EXPECT_EQ((std::vector{read.A, read.B, read.C, read.D}), (std::vector{1, 2, 3, 4}));
}

TEST(RecordContainer, RoundTripsEveryMemberKind) {
    Testing::AllKinds record;
    record.Flag = true;
    // The numbers are picked to expose a wrong width or sign. 200, 65000, 4000000000 and
    // 18000000000000000000 do not fit the signed type of their size, and -5000000000 does not fit
    // in 32 bits.
    record.Byte = 200;
    record.Short = -2;
    record.UShort = 65000;
    record.Int = -70000;
    record.UInt = 4000000000u;
    record.Long = -5000000000;
    record.ULong = 18000000000000000000ull;
    // 0.5, like 1.5 and -2.25 below, is exact in binary, so plain equality is enough after the
    // round trip.
    record.Real = 0.5f;
    record.Text = "\xFF\xFE not UTF-8 \xC3";
    record.Shade = Testing::Colour::Green;
    record.Inner.Name = "inner";
    record.Flags = {true, false, true};
    record.Reals = {1.5f, -2.25f};
    record.Shades = {Testing::Colour::Green, Testing::Colour::Red};
    record.Switches = {{"on", true}, {"off", false}};

    const auto bytes = GeneratedContainer<Testing::AllKinds>::SerializeContainer(record);
    const auto read = GeneratedContainer<Testing::AllKinds>::DeserializeContainer(bytes);
    EXPECT_TRUE(read.Flag);
    EXPECT_EQ(read.Byte, 200);
    EXPECT_EQ(read.Short, -2);
    EXPECT_EQ(read.UShort, 65000);
    EXPECT_EQ(read.Int, -70000);
    EXPECT_EQ(read.UInt, 4000000000u);
    EXPECT_EQ(read.Long, -5000000000);
    EXPECT_EQ(read.ULong, 18000000000000000000ull);
    EXPECT_EQ(read.Real, 0.5f);
    EXPECT_EQ(read.Text, record.Text); // stored bytes come back as they were
    EXPECT_EQ(read.Shade, Testing::Colour::Green);
    EXPECT_EQ(read.Inner.Name, "inner");
    EXPECT_EQ(read.Flags, record.Flags);
    EXPECT_EQ(read.Reals, record.Reals);
    EXPECT_EQ(read.Shades, record.Shades);
    EXPECT_EQ(read.Switches, record.Switches);
    // The enum is described as its underlying type.
    EXPECT_EQ(GeneratedContainer<Testing::AllKinds>::Info().Description()[2 + 2 * 10], 0x0B);
    EXPECT_EQ(GeneratedContainer<Testing::AllKinds>::Info().Description()[2 + 2 * 10 + 1], 0xC9);
}

TEST(RecordContainer, EmptyCollectionsAndStringsReadBackEmpty) {
    Testing::ExampleWithValues record; // its list starts as {9}
    // Without this the list would still hold the default {9}, and the test could not tell an empty
    // list that was stored from one that was never read.
    record.Values.clear();
    const auto bytes = GeneratedContainer<Testing::ExampleWithValues>::SerializeContainer(record);
    EXPECT_EQ(GeneratedContainer<Testing::ExampleWithValues>::DeserializeContainer(bytes).Values,
              List<std::int32_t>{});
}

TEST(RecordContainer, RoundTripsARecordThatHoldsItsOwnClass) {
    auto leaf = std::make_shared<Testing::TreeNode>();
    leaf->Name = "leaf";
    auto middle = std::make_shared<Testing::TreeNode>();
    middle->Name = "middle";
    middle->Children = {leaf};
    Testing::TreeNode root;
    root.Name = "root";
    // The same leaf hangs under both middle and root. The container holds values and not links, so
    // the leaf is expected in both places after the read.
    root.Children = {middle, leaf};

    const auto bytes = GeneratedContainer<Testing::TreeNode>::SerializeContainer(root);
    EXPECT_EQ(GeneratedContainer<Testing::TreeNode>::DescriptionLength(),
              7); // described once: 14 02 01 D0 02 D2 14
    const auto read = GeneratedContainer<Testing::TreeNode>::DeserializeContainer(bytes);
    ASSERT_EQ(read.Children.size(), 2u);
    EXPECT_EQ(read.Children[0]->Name, "middle");
    ASSERT_EQ(read.Children[0]->Children.size(), 1u);
    EXPECT_EQ(read.Children[0]->Children[0]->Name, "leaf");
    EXPECT_EQ(read.Children[1]->Name, "leaf");
}

// A line of nodes: each node and its list of children are one level each.
Testing::TreeNode LineOf(int nodes) {
    Testing::TreeNode head;
    Testing::TreeNode* last = &head;
    // The count starts at 1 because head is already a node, so 0 and 1 both give a single node.
    // Each step hangs a new node under the last one and moves the pointer on to it. The parent's
    // shared_ptr keeps that node alive, so the raw pointer stays valid.
    for (int i = 1; i < nodes; ++i) {
        last->Children = {std::make_shared<Testing::TreeNode>()};
        last = last->Children.front().get();
    }
    return head;
}

TEST(RecordContainer, NestsAsDeepAsItCanReadBackAndNoDeeper) {
    // Each node costs two levels, itself and its list, so the limit of 64 allows 32 nodes. The
    // last node's empty list counts too: 32 * 2 = 64. A 33rd node would already be level 65, and
    // the writer has to refuse it so that it never produces a container its own reader rejects.
    constexpr int deepest = ReadLimits::MaxDepth / 2;
    const auto bytes = GeneratedContainer<Testing::TreeNode>::SerializeContainer(LineOf(deepest));
    const auto read = GeneratedContainer<Testing::TreeNode>::DeserializeContainer(bytes);
    // Counting starts at 1 for the root, which the loop does not step onto, and ends at the node
    // that has no children.
    int nodes = 1;
    for (const Testing::TreeNode* node = &read; !node->Children.empty();
         node = node->Children.front().get()) {
        ++nodes;
    }
    EXPECT_EQ(nodes, deepest);

    const auto deep = GeneratedContainer<Testing::TreeNode>::SerializeContainerSafe(LineOf(deepest + 1));
    ASSERT_FALSE(deep);
    EXPECT_EQ(VaneSerializer::MessageOf(deep.Error().exception),
              "[Serializer] Records and collections nest deeper than 64 levels while writing 'TreeNode'");
}

TEST(RecordContainer, RefusesDamagedOrForeignContainers) {
    std::vector<std::uint8_t> version2 = Example34;
    version2[0] = 2;
    std::vector<std::uint8_t> wrongMarker = Example34;
    wrongMarker[25] = 9;
    // Field 2 is class 6, whose one field is class 6 again: no bytes per level.
    const auto selfNested = Hex("01 05 00 01 00 13 00 00 00 0A 00 00 00 00 00 00 00 00 00"
                                "05 02 01 CC 02 06"
                                "06 01 01 06"
                                "05 07 00 00 00");
    // A field of class 9, which the description lacks.
    const auto unknownClass = Hex("01 05 00 01 00 13 00 00 00 06 00 19 00 00 00 04 00 00 00"
                                  "05 02 01 CC 02 09"
                                  "05 07 00 00 00");
    // A description without the root class.
    const auto noRootClass = Hex("01 05 00 01 00 13 00 00 00 04 00 17 00 00 00 00 00 00 00"
                                 "06 01 01 CC"
                                 "05");
    // A class record that runs past the description length.
    const auto overrun = Hex("01 05 00 01 00 13 00 00 00 03 00 16 00 00 00 04 00 00 00"
                             "05 02 01 CC 02 D0"
                             "05 07 00 00 00 00 00");
    // Descriptors nested 70 deep.
    std::vector<std::uint8_t> deepDescriptor = Hex("01 05 00 01 00 13 00 00 00 4A 00 00 00 00 00 00 00 00 00"
                                                   "05 01 01");
    // The description is 3 + 70 + 1 = 74 bytes, the 4A in the header. The nested part starts at
    // offset 22 and 22 + 65 = 87, so the position in the expected message lies just after the 65th
    // level, the first one beyond the limit.
    deepDescriptor.insert(deepDescriptor.end(), 70, 0xD2);
    deepDescriptor.push_back(0xCC);
    deepDescriptor.push_back(0x05);

    // The numbers in the messages follow from the layout. For the overrun, a description of 3
    // bytes ends at 19 + 3 = 22, while a class record with two fields needs 2 + 2 * 2 = 6 bytes
    // and ends at 25.
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        std::string Message;
    } cases[] = {
        {"version byte 2", version2, "[Serializer] Required version not equal to supported. required 2"},
        {"wrong marker", wrongMarker,
         "ExampleGeneratedContainer. DeserializeContent. wrong marker. has: 9, wait: 5"},
        {"class nested in itself", selfNested,
         "[Serializer] Records and collections nest deeper than 64 levels"},
        {"unknown class", unknownClass,
         "VaneSerializer.SkipCustomTypeItem Try skip unknown type with id: '9'"},
        {"no root class", noRootClass,
         "[Serializer] Can't find deserialization description for type 'Example'"},
        {"description overrun", overrun,
         "[Serializer] A class record runs past the description block of 3 bytes (ends at 25, block ends at "
         "22)"},
        {"descriptor too deep", deepDescriptor,
         "[Serializer] Type descriptor nests deeper than 64 levels at position 87"},
        {"empty buffer", {}, "Reading 1 bytes at position 0 passes the end of the buffer (0 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FailureOf<Testing::Example>(c.Bytes), c.Message);
    }
}

TEST(RecordContainer, EveryTruncationFailsCleanly) {
    // The loop stops before the full size, since the complete container is valid. The span
    // shortens the view without copying, so each cut from 0 to 36 bytes is tried, whether it falls
    // in the header, the description or the content.
    for (std::size_t length = 0; length < Inventory37.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string message =
            FailureOf<Testing::Inventory>(std::span<const std::uint8_t>(Inventory37.data(), length));
        EXPECT_FALSE(message.empty());
    }
}

TEST(RecordContainer, ADescriptionThatAsksForMillionsOfEmptyValuesFails) {
    // Field 9 of the root is a list of lists of class 6, which has no fields:
    // every inner list of 65,535 elements costs only its two count bytes.
    std::vector<std::uint8_t> bytes = Hex("01 05 00 01 00 13 00 00 00 0A 00 00 00 00 00 00 00 00 00"
                                          "05 02 01 CC 09 D2 D2 06"
                                          "06 00"
                                          "05 07 00 00 00 FF FF");
    // The 4000 bytes read as 2000 inner counts of 65,535, about 131 million empty values from a
    // container of only 4036 bytes. Running out of bytes would come too late to stop this, so the
    // reader has to limit the number of values as well.
    bytes.insert(bytes.end(), 4000, 0xFF);
    EXPECT_EQ(FailureOf<Testing::Example>(bytes),
              "[Serializer] The description asks for more values than the container can hold");
}

TEST(RecordContainer, LimitsSurfaceAsFailuresOfTheSafeWriter) {
    for (const auto& c : Testing::CatalogsPastTheLimits()) {
        SCOPED_TRACE(c.Name);
        const auto written = GeneratedContainer<Testing::Catalog>::SerializeContainerSafe(c.Record);
        // The writer reports the limit through its result instead of throwing, and the assertion
        // must come first because the error exists only on failure.
        ASSERT_FALSE(written);
        EXPECT_EQ(written.Error().reason, RecordFailureReason::SerializeError);
        EXPECT_EQ(VaneSerializer::MessageOf(written.Error().exception), c.Message);
    }

    // The counterpart to the cases above: a string and a list of exactly 65,535, the largest count
    // two bytes can hold, must still be written and read back.
    Testing::Catalog atLimit;
    atLimit.Tail = std::string(65535, 'x');
    atLimit.Ints = List<std::int32_t>(65535);
    const auto buffer = GeneratedContainer<Testing::Catalog>::SerializeContainerSafe(atLimit);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(GeneratedContainer<Testing::Catalog>::DeserializeContainer(*buffer).Tail.size(), 65535u);
}

} // namespace
} // namespace Corvane::Serialization
