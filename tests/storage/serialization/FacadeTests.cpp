/*
 * Checks the facade that gathers several root record types behind one pair of calls. A type it
 * holds is passed on to that type's generated container, and any other type is refused with an
 * UnsupportedType failure naming both the type and the facade.
 */
#include "base/Exceptions.h"
#include "storage/serialization/SerializationFacade.h"
#include "storage/serialization/TestRecords.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Serialization {
namespace {

// The facade is built on the first call and shared by the tests, which can only read it through
// the const reference.
const SerializationFacade& TestSerializer() {
    static const auto facade =
        SerializationFacade::Of<Testing::Example, Testing::Inventory>("TestSerializer");
    return facade;
}

TEST(SerializationFacade, RoutesItsRootsToTheirContainers) {
    const auto buffer = TestSerializer().TrySerialize(Testing::Example{7, "hi"});
    ASSERT_TRUE(buffer);
    // The facade adds no bytes of its own, so its output can also be read by the container
    // directly.
    EXPECT_EQ(*buffer, GeneratedContainer<Testing::Example>::SerializeContainer({7, "hi"}));

    const auto read = TestSerializer().TryDeserialize<Testing::Example>(*buffer);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Text, "hi");

    // A container of one root read as the other fails on its marker.
    const auto wrong = TestSerializer().TryDeserialize<Testing::Inventory>(*buffer);
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.Error().reason, RecordFailureReason::ParseError);

    // The types are listed in the order they were given to Of.
    EXPECT_EQ(TestSerializer().SupportedTypes(),
              (std::vector<std::type_index>{typeid(Testing::Example), typeid(Testing::Inventory)}));
}

TEST(SerializationFacade, RefusesTypesItDoesNotHold) {
    EXPECT_FALSE(TestSerializer().IsTypeSupported<Testing::Catalog>());
    const auto buffer = TestSerializer().TrySerialize(Testing::Catalog{});
    ASSERT_FALSE(buffer);
    EXPECT_EQ(buffer.Error().reason, RecordFailureReason::UnsupportedType);
    try {
        // This call always throws, so no failure line is needed after it. An exception of another
        // type passes the catch and fails the test.
        std::rethrow_exception(buffer.Error().exception);
    } catch (const Base::NotSupportedException& caught) {
        EXPECT_EQ(caught.Message(), "Type 'Catalog' is not supported by 'TestSerializer' facade");
    }

    // The buffer is empty, yet the expected message is about the type, so the type must be checked
    // before any byte is read.
    const auto number = TestSerializer().TryDeserialize<int>(std::vector<std::uint8_t>{});
    ASSERT_FALSE(number);
    EXPECT_EQ(VaneSerializer::MessageOf(number.Error().exception),
              "Type 'int' is not supported by 'TestSerializer' facade");
    EXPECT_EQ(number.Error().message, "Type 'int' is not supported by 'TestSerializer' facade");
}

} // namespace
} // namespace Corvane::Serialization
