/*
 * A bare record is written as a description followed by its content, without a container header,
 * and a second type reads it back through that description.
 */
#include "storage/serialization/GeneratedClass.h"
#include "storage/serialization/TestRecords.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Serialization {
namespace {

using Testing::Hex;

TEST(GeneratedClass, WritesAndReadsABareRecordByAGivenDescription) {
    const Testing::Example example{7, "hi"};
    // Four bytes of number, two of text length and two characters.
    EXPECT_EQ(GeneratedClass<Testing::Example>::GetSize(example), 8);

    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(GeneratedClass<Testing::Example>::DescriptionSize() +
                                 GeneratedClass<Testing::Example>::GetSize(example)));
    std::int32_t position = 0;
    GeneratedClass<Testing::Example>::SerializeDescriptionClass(bytes, position);
    GeneratedClass<Testing::Example>::SerializeClass(bytes, position, example);
    EXPECT_EQ(bytes, Hex("05 02 01 CC 02 D0 07 00 00 00 02 00 68 69"));

    // A hand-written reader: description first, then the bare content.
    position = 0;
    // The 6 is the description's length: class id, field count and two pairs of index and type
    // code.
    const SerializationDescription description = VaneSerializer::DeserializeDescription(bytes, position, 6);
    const auto older =
        GeneratedClass<Testing::ExampleNumberOnly>::DeserializeClass(bytes, position, description);
    EXPECT_EQ(older.Number, 7);
    // 6 + 8: the whole content is consumed, the text included.
    EXPECT_EQ(position, 14);
}

} // namespace
} // namespace Corvane::Serialization
