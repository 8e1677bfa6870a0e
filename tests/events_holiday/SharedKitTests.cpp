/*
 * Pins down two helpers: a token list built from pieces that end in a comma, and a version
 * comparison that gives no order for text it can't read as dotted numbers.
 */
#include "events/shared/StringBuilderHelper.h"
#include "events/shared/VersionCompare.h"

#include <compare>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Shared {
namespace {

// Finish leaves the builder's own comma in place, which is why the next append still joins up; the
// comma inside "a,b" stays.
TEST(EventsSharedTokens, TheLastCommaGoesAndNoTokenIsNoError) {
    EXPECT_EQ(StringBuilderHelper::Finish(std::nullopt), std::nullopt);
    std::optional<std::string> builder;
    StringBuilderHelper::CreateAndAppend(builder, "levels_null,");
    EXPECT_EQ(StringBuilderHelper::Finish(builder), "levels_null");
    StringBuilderHelper::CreateAndAppend(builder, "levels_2_a,b,");
    EXPECT_EQ(StringBuilderHelper::Finish(builder), "levels_null,levels_2_a,b");
}

// 2.10.0 beats 2.9.9 because 10 > 9, and a missing part ranks below a zero. Unreadable text gives
// nullopt even against itself.
TEST(EventsSharedVersions, PartsCompareAsNumbers) {
    struct Case {
        const char* Left;
        const char* Right;
        std::optional<std::strong_ordering> Order;
    };
    const std::vector<Case> cases = {
        {"2.7.1", "2.7.0", std::strong_ordering::greater},
        {"2.10.0", "2.9.9", std::strong_ordering::greater},
        {"2.7", "2.7.0", std::strong_ordering::less},
        {"1.4.0", "1.4.0", std::strong_ordering::equal},
        {"", "", std::nullopt},
        {"2.x", "2.x", std::nullopt},
        {"2..1", "2.0.1", std::nullopt},
        {"2.7.1 ", "2.7.1", std::nullopt},
        {"99999999999", "1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareVersions(c.Left, c.Right), c.Order) << c.Left << " vs " << c.Right;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Shared
