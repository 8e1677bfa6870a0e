/*
 * Checks the conversion between an enum and its names through a table of value and text rows,
 * which serves both directions and also works at compile time.
 */
#include "base/EnumNames.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace Corvane::Base::Testing {

enum class Weekend : int { None = 0, Saturday = 1, Sunday = 2, Both = 3, Holiday = -1 };

// The argument has no name because just its type matters. Row order does matter: Both has two
// names, and NameOf gives the one listed first, while parsing accepts either.
constexpr auto EnumNames(Weekend) {
    return std::to_array<EnumName<Weekend>>({{Weekend::None, "None"},
                                             {Weekend::Saturday, "Saturday"},
                                             {Weekend::Sunday, "Sunday"},
                                             {Weekend::Both, "Both"},
                                             {Weekend::Both, "Weekend"},
                                             {Weekend::Holiday, "Holiday"}});
}

static_assert(NameOf(Weekend::Sunday) == "Sunday", "a table is usable at compile time");

namespace {

TEST(EnumNames, NamesToTextAndBack) {
    struct Case {
        std::string_view Text;
        std::optional<Weekend> Exact;
        std::optional<Weekend> IgnoringCase;
    };
    // Ignoring case is the one leniency: a leading space is not trimmed, and "2" is not taken as
    // the number of Sunday.
    const Case cases[] = {
        {"Sunday", Weekend::Sunday, Weekend::Sunday},
        {"sUNDAY", std::nullopt, Weekend::Sunday},
        {"Weekend", Weekend::Both, Weekend::Both},
        {"Holiday", Weekend::Holiday, Weekend::Holiday},
        {" Both", std::nullopt, std::nullopt},
        {"Monday", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"2", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ParseEnum<Weekend>(c.Text), c.Exact);
        EXPECT_EQ(ParseEnumIgnoreCase<Weekend>(c.Text), c.IgnoringCase);
    }
}

TEST(EnumNames, AnAliasNamesItsFirstRowAndAnUnlistedValueTheFallback) {
    EXPECT_EQ(NameOf(Weekend::Both), "Both");
    EXPECT_EQ(NameOf(Weekend::Holiday), "Holiday");
    // The enum has a fixed underlying type, int, so casting an unlisted 7 to it is well defined.
    EXPECT_EQ(NameOf(static_cast<Weekend>(7)), "");
    EXPECT_EQ(NameOf(static_cast<Weekend>(7), "Unknown"), "Unknown");
}

} // namespace
} // namespace Corvane::Base::Testing
