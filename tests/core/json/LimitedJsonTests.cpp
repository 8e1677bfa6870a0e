/*
 * Exercises the parser that bounds nesting depth and text size before a document is accepted.
 * ParseLimited reports a refusal as a discarded document, TryParseLimited as a result with a
 * reason and message, and the provider's Parse turns it into a JsonException. Excerpt makes
 * refused bytes printable.
 */
#include "core/json/JsonException.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/json/LimitedJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Json {
namespace {

// Nested(3) gives "[[[]]]", a well-formed text exactly three levels deep, so a refusal can come
// only from the depth limit.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A file nested this deep used to crash the game at every start: the
// document parsed, and writing it out again overflowed the stack.
TEST(LimitedJson, RefusesTextsNestedDeeperThanTheLimit) {
    EXPECT_FALSE(ParseLimited(Nested(MaxDepth)).is_discarded());
    EXPECT_TRUE(ParseLimited(Nested(MaxDepth + 1)).is_discarded());
    EXPECT_TRUE(ParseLimited("{\"a\":" + Nested(100'000) + "}").is_discarded());
    // Brackets inside strings, escaped quotes included, are no nesting.
    const std::string inString = "{\"k\": \"\\\"" + std::string(10'000, '[') + "\"}";
    const nlohmann::json document = ParseLimited(inString);
    ASSERT_FALSE(document.is_discarded());
    // The escaped quote is decoded to one character, which with the 10,000 brackets makes 10,001.
    EXPECT_EQ(document["k"].get<std::string>().size(), 10'001u);

    LibraryJsonProvider provider;
    EXPECT_THROW((void)provider.Parse(Nested(MaxDepth + 1)), JsonException);
    EXPECT_NO_THROW((void)provider.Parse(Nested(MaxDepth)));
}

TEST(LimitedJson, TheReasonOfARefusalIsAResult) {
    struct Case {
        const char* Name;
        std::string Text;
        ParseLimits Limits;
        std::optional<ParseFailure> Refused;
        const char* Message;
    };
    // Empty braces for the limits mean the defaults. Size counts trailing blanks: "[1]" fits 3
    // bytes, "[1] " does not. Byte positions start at 1 and, for a text cut short, point just past
    // its end: the 11 bytes of the cut object fail at byte 12.
    const std::vector<Case> cases{
        {"at the depth limit", Nested(MaxDepth), {}, std::nullopt, ""},
        {"one level deeper",
         Nested(MaxDepth + 1),
         {},
         ParseFailure::TooDeep,
         "nested deeper than 512 levels"},
        {"an object 75,000 deep",
         std::string(75'000, '{'),
         {},
         ParseFailure::TooDeep,
         "nested deeper than 512 levels"},
        {"a lower depth limit",
         Nested(3),
         {2, MaxTextBytes},
         ParseFailure::TooDeep,
         "nested deeper than 2 levels"},
        {"at the size limit", "[1]", {MaxDepth, 3}, std::nullopt, ""},
        {"over the size limit", "[1] ", {MaxDepth, 3}, ParseFailure::TooLarge, "larger than 3 bytes"},
        {"cut short", "{\"a\": [1, 2", {}, ParseFailure::Malformed, "not JSON (at byte 12)"},
        {"empty", "", {}, ParseFailure::Malformed, "not JSON (at byte 1)"},
        {"a number past a double",
         "[48e491]",
         {},
         ParseFailure::Malformed,
         "not JSON (a number out of range)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto parsed = TryParseLimited(c.Text, c.Limits);
        // An ASSERT, so that Error() is not read from a result that holds a value.
        ASSERT_EQ(parsed.HasValue(), !c.Refused);
        if (c.Refused) {
            EXPECT_EQ(parsed.Error().reason, *c.Refused);
            EXPECT_EQ(parsed.Error().message, c.Message);
        }
    }
}

TEST(LimitedJson, RefusesInvalidUtf8AndReportsAnEscapedExcerpt) {
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain "(" and no continuation byte. The
    // excerpt therefore escapes the first byte and keeps the second.
    const std::string bad = "{\"test\": \"gr\xC3\x28oup\"}";
    EXPECT_TRUE(ParseLimited(bad).is_discarded());
    const std::string excerpt = Excerpt(bad);
    EXPECT_EQ(excerpt, "{\"test\": \"gr\\xC3(oup\"}");
    // The excerpt can always be written as JSON text.
    EXPECT_NO_THROW((void)nlohmann::json(excerpt).dump());
    EXPECT_EQ(Excerpt(std::string(100, 'a'), 10), "aaaaaaaaaa...");
    // The backslash is escaped as well, so a "\x" in an excerpt cannot be mistaken for text that
    // was there before.
    EXPECT_EQ(Excerpt("a\\b\nc"), "a\\x5Cb\\x0Ac");
}

} // namespace
} // namespace Corvane::Json
