#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "storage/serialization/SerializationFacade.h"
#include "storage/serialization/TestRecords.h"

namespace Corvane::Serialization {
namespace {

const SerializationFacade& TestSerializer() {
    static const auto facade = SerializationFacade::Of<Testing::Example, Testing::Inventory>("TestSerializer");
    return facade;
}

TEST(SerializationFacade, RoutesItsRootsToTheirContainers) {
    std::vector<std::uint8_t> buffer;
    std::exception_ptr error;
    ASSERT_TRUE(TestSerializer().TrySerialize(Testing::Example{7, "hi"}, buffer, error));
    EXPECT_EQ(buffer, GeneratedContainer<Testing::Example>::SerializeContainer({7, "hi"}));
    EXPECT_FALSE(error);

    std::optional<Testing::Example> read;
    ASSERT_TRUE(TestSerializer().TryDeserialize(buffer, read, error));
    EXPECT_EQ(read->Text, "hi");

    // A container of one root read as the other fails on its marker.
    std::optional<Testing::Inventory> wrong;
    EXPECT_FALSE(TestSerializer().TryDeserialize(buffer, wrong, error));
    EXPECT_FALSE(wrong.has_value());

    EXPECT_EQ(TestSerializer().SupportedTypes(),
              (std::vector<std::type_index>{typeid(Testing::Example), typeid(Testing::Inventory)}));
}

TEST(SerializationFacade, RefusesTypesItDoesNotHold) {
    std::vector<std::uint8_t> buffer{1};
    std::exception_ptr error;
    EXPECT_FALSE(TestSerializer().IsTypeSupported<Testing::Catalog>());
    EXPECT_FALSE(TestSerializer().TrySerialize(Testing::Catalog{}, buffer, error));
    EXPECT_TRUE(buffer.empty());
    try {
        std::rethrow_exception(error);
    } catch (const Base::NotSupportedException& caught) {
        EXPECT_EQ(caught.Message(), "Type 'Catalog' is not supported by 'TestSerializer' facade");
    }

    std::optional<int> number;
    EXPECT_FALSE(TestSerializer().TryDeserialize(std::vector<std::uint8_t>{}, number, error));
    EXPECT_EQ(VaneSerializer::MessageOf(error), "Type 'int' is not supported by 'TestSerializer' facade");
}

} // namespace
} // namespace Corvane::Serialization
