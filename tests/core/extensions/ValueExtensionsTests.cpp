/*
 * Checks the helpers for single values: flag tests and bit counts, enum members and their texts,
 * JSON in two forms, and rich text tags. Each test builds its own data, mostly as tables in which
 * some rows already call the helper while the table is made. The enum and its name table feed both
 * the flag and the parsing tests, and one small JSON type serves reading, writing and copying.
 */
#include "base/Exceptions.h"
#include "core/extensions/CoreEnumExt.h"
#include "core/extensions/CoreObjectExt.h"
#include "core/extensions/CoreStringExt.h"
#include "core/json/JsonException.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Extensions {
namespace {

// Declared out of value order, with a negative member (last in unsigned
// order), a zero member and one of two bits.
enum class Kinds : std::int32_t { Both = 3, Top = -2147483647 - 1, None = 0, Left = 1, Right = 2 };

// The parameter only selects the overload by type. std::to_array takes its size from the rows, so
// a new member needs just one more row; without it, its name and value stay out of the table.
constexpr auto EnumNames(Kinds) {
    return std::to_array<Base::EnumName<Kinds>>({{Kinds::Both, "Both"},
                                                 {Kinds::Top, "Top"},
                                                 {Kinds::None, "None"},
                                                 {Kinds::Left, "Left"},
                                                 {Kinds::Right, "Right"}});
}

// Makes enum values that have no member, such as 7. This is well defined for any int because the
// underlying type is fixed.
Kinds K(int value) {
    return static_cast<Kinds>(value);
}

TEST(CoreEnumExt, FlagsAndBitCounts) {
    struct FlagCase {
        int Value, Flag;
        bool Has;
    };
    // A zero flag is never contained, not even in a zero value. -1 has all bits set, so it
    // contains 0b1000 although no member has that value.
    for (const FlagCase& c : std::vector<FlagCase>{{0b0101, 0b0110, true}, // one shared bit is enough
                                                   {0b0101, 0b0010, false},
                                                   {0b0101, 0, false},
                                                   {0, 0, false},
                                                   {-1, 0b1000, true}}) {
        EXPECT_EQ(CoreEnumExt::HasFlag(K(c.Value), K(c.Flag)), c.Has) << c.Value << " & " << c.Flag;
    }

    struct BitsCase {
        const char* Name;
        std::uint8_t Count;
        std::uint8_t Expected;
    };
    // The 64-bit type matters: it selects the form whose positions wrap at 64.
    const std::int64_t allOnes = -1;
    // The argument's type decides where positions wrap. For 32 bits, -1 by 40 counts 32 bits and
    // then 8 of them again. An 8-bit 1 by 33 is counted at position 0 and once more at 32. All
    // ones by 300 would be 300, but the 8-bit result keeps 44.
    for (const BitsCase& c : std::vector<BitsCase>{
             {"0xFF by 8", CoreEnumExt::CountBits(std::int32_t{0xFF}, 8), 8},
             {"0xFF by 4", CoreEnumExt::CountBits(std::int32_t{0xFF}, 4), 4},
             {"any value by 0", CoreEnumExt::CountBits(allOnes, 0), 0},
             {"negative positions", CoreEnumExt::CountBits(allOnes, -3), 0},
             {"64-bit positions wrap at 64", CoreEnumExt::CountBits(std::int64_t{1}, 65), 2},
             {"32-bit positions wrap at 32", CoreEnumExt::CountBits(std::int32_t{-1}, 40), 40},
             {"8-bit value reads 0 from bit 8", CoreEnumExt::CountBits(std::uint8_t{0xFF}, 32), 8},
             {"8-bit value wraps at 32", CoreEnumExt::CountBits(std::uint8_t{0x01}, 33), 2},
             {"the count wraps at 256", CoreEnumExt::CountBits(allOnes, 300), 300 - 256},
         }) {
        EXPECT_EQ(c.Count, c.Expected) << c.Name;
    }
}

TEST(CoreEnumExt, MembersComeInUnsignedValueOrder) {
    // The name table starts with Both and Top, so this order can only come from sorting. Top is
    // the lowest int, yet as unsigned it is 2147483648 and comes last.
    EXPECT_EQ(CoreEnumExt::GetEnumValues<Kinds>(),
              (std::vector<Kinds>{Kinds::None, Kinds::Left, Kinds::Right, Kinds::Both, Kinds::Top}));

    struct FlagsCase {
        Kinds Value;
        std::vector<Kinds> Called;
    };
    // Both (3) shares bit 0 with Left and is therefore called for Left alone. Top has only the
    // highest bit, which is why it appears just for -1.
    for (const FlagsCase& c : std::vector<FlagsCase>{
             {Kinds::Left, {Kinds::Left, Kinds::Both}}, // a member of several bits needs one
             {Kinds::Both, {Kinds::Left, Kinds::Right, Kinds::Both}},
             {Kinds::None, {}},
             {K(-1), {Kinds::Left, Kinds::Right, Kinds::Both, Kinds::Top}}, // never the zero member
         }) {
        std::vector<Kinds> called;
        CoreEnumExt::DoForAllFlags(c.Value, [&called](Kinds member) { called.push_back(member); });
        EXPECT_EQ(called, c.Called) << static_cast<int>(c.Value);
    }
}

TEST(CoreStringExt, EnumTextsByNameOrNumber) {
    struct ParseCase {
        const char* Text;
        std::optional<Kinds> Exact;   // ParseToEnum; nullopt: it throws
        std::optional<Kinds> AnyCase; // TryParseToEnum
    };
    // A number must fit the enum's 32-bit type: -2147483648 is its lowest value and parses, while
    // 2147483648 is one too high. Only one sign is allowed, and the whole text must be used up, so
    // "2x" fails.
    for (const ParseCase& c : std::vector<ParseCase>{
             {"Right", Kinds::Right, Kinds::Right},
             {"right", std::nullopt, Kinds::Right},
             {"BOTH", std::nullopt, Kinds::Both},
             {"2", Kinds::Right, Kinds::Right},
             {"+1", Kinds::Left, Kinds::Left},
             {"-2147483648", Kinds::Top, Kinds::Top},
             {"7", K(7), K(7)}, // a number is the value, member or not
             {"2147483648", std::nullopt, std::nullopt},
             {"+-1", std::nullopt, std::nullopt},
             {"2x", std::nullopt, std::nullopt},
             {" Right", std::nullopt, std::nullopt},
             {"Up", std::nullopt, std::nullopt},
             {"", std::nullopt, std::nullopt},
         }) {
        if (c.Exact) {
            EXPECT_EQ(CoreStringExt::ParseToEnum<Kinds>(c.Text), *c.Exact) << c.Text;
        } else {
            // Reads the message, which must repeat the text as it was given; a normal return is
            // reported as a failure.
            try {
                CoreStringExt::ParseToEnum<Kinds>(c.Text);
                ADD_FAILURE() << c.Text << " parsed";
            } catch (const Base::ArgumentException& e) {
                EXPECT_EQ(e.Message(), std::string("Requested value '") + c.Text + "' was not found.");
            }
        }
        // This form returns an empty optional on failure and doesn't throw. It also ignores letter
        // case, so "right" parses only here.
        EXPECT_EQ(CoreStringExt::TryParseToEnum<Kinds>(c.Text), c.AnyCase) << c.Text;
    }
}

// The macro generates the JSON reading and writing, and a field missing from the text keeps its
// default. A new field must be named in the macro too, or it is neither written nor read.
struct Prize {
    std::string Kind = "coins";
    std::vector<int> Amounts;
    bool operator==(const Prize&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Prize, Kind, Amounts)
};

TEST(CoreStringExt, JsonTextsReadByEitherForm) {
    // Empty text yields a default object, so Kind is "coins".
    EXPECT_EQ(CoreStringExt::ParseJsonLibrary<Prize>(""), Prize{});
    EXPECT_EQ(CoreStringExt::ParseJsonLibrary<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
    EXPECT_THROW(CoreStringExt::ParseJsonLibrary<Prize>("{"), Json::JsonException);
    // Amounts is missing from the text and stays empty, while Kind replaces its default.
    EXPECT_EQ(CoreStringExt::ParseGamehostJson<Prize>(R"({"Kind":"hints"})"), (Prize{"hints", {}}));
    EXPECT_THROW(CoreStringExt::ParseGamehostJson<Prize>(""), Json::JsonException); // no check of its own
    // The text is valid JSON, but this form accepts no array at the top level.
    EXPECT_THROW(CoreStringExt::ParseGamehostJson<std::vector<int>>("[1]"), Json::JsonException);
}

TEST(CoreObjectExt, JsonTextsAndDeepCopies) {
    const Prize prize{"hints", {1, 2}};
    // Keys are written in alphabetical order and not as declared, so Amounts comes before Kind.
    EXPECT_EQ(CoreObjectExt::ToLibraryJson(prize), R"({"Amounts":[1,2],"Kind":"hints"})");
    EXPECT_EQ(CoreObjectExt::ToGamehostJson(prize), R"({"Amounts":[1,2],"Kind":"hints"})");
    // Written to text and read back; the defaulted comparison then covers every field.
    EXPECT_EQ(CoreObjectExt::CopyByLibraryJson<Prize>(prize), prize);
    EXPECT_EQ(CoreObjectExt::CopyByGamehostJson<Prize>(prize), prize);
    EXPECT_EQ(CoreObjectExt::CopyByLibraryJson<std::vector<int>>(std::vector<int>{4, 5}),
              (std::vector<int>{4, 5}));
    // The engine's form holds objects only.
    EXPECT_THROW(CoreObjectExt::CopyByGamehostJson<std::vector<int>>(std::vector<int>{4}),
                 Json::JsonException);
}

TEST(CoreObjectExt, RichTextTags) {
    struct TagCase {
        std::string Text;
        std::string Expected;
    };
    // A typed variable is needed, because a bare nullptr has a type of its own and not that of a
    // text pointer.
    const char* missing = nullptr;
    // The colour is one number whose highest byte comes first in the tag, always as eight digits:
    // 0x0A0B0C0D keeps its leading zero. Sizes use the shortest form, so 0.1f shows no float
    // rounding digits.
    for (const TagCase& c : std::vector<TagCase>{
             {CoreObjectExt::ToStringColorize("x", 0xFF8000FFu), "<color=#FF8000FF>x</color>"},
             {CoreObjectExt::ToStringColorize(12, 0x0A0B0C0Du), "<color=#0A0B0C0D>12</color>"},
             {CoreObjectExt::ToStringColorize(missing, 0u), "<color=#00000000></color>"},
             {CoreObjectExt::ToStringSized("big", 1.5f), "<size=1.5>big</size>"},
             {CoreObjectExt::ToStringSized("x", 40.0f), "<size=40>x</size>"},
             {CoreObjectExt::ToStringSized("x", 0.1f), "<size=0.1>x</size>"},
         }) {
        EXPECT_EQ(c.Text, c.Expected);
    }
}

} // namespace
} // namespace Corvane::Extensions
