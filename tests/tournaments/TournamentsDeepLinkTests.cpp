// The tournaments' link reader: what counts as a link, its target and its
// query, and texts that must parse without failing however they are made.

#include "tournaments/deeplinks/BaseDeepLink.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

const std::vector<std::string> Targets = {"tournaments", "universal"};

TEST(TournamentsDeepLink, OnlyAnExactSupportedTargetOfALinkWhoseSchemeIsNotTheWebsIsTaken) {
    const struct {
        const char* Text;
        bool IsLink;
        std::optional<std::string> Target; // none: refused
    } cases[] = {
        {"anyapp://TOURNAMENTS", true, "tournaments"},
        {"anyapp://universal", true, "universal"},
        {"anyapp://tournaments/", true, std::nullopt},
        {"anyapp://tournaments/list", true, std::nullopt},
        {"https://tournaments", false, std::nullopt},
        {"http://tournaments", false, std::nullopt},
        {"sms://tournaments", true, "tournaments"},
        {"HTTPS://tournaments", true, "tournaments"},       // capitals are outside the web's letters
        {"open anyapp://tournaments", true, "tournaments"}, // the scheme is all before the first ":"
        {"anyapp://", false, std::nullopt},
        {"anyapp://\nx", false, std::nullopt},
        {"://tournaments", false, std::nullopt},
        {"", false, std::nullopt},
        {"anyapp:/tournaments", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(BaseDeepLink::IsDeepLink(c.Text), c.IsLink);
        const auto link = BaseDeepLink::ParseDeepLink(c.Text, Targets);
        // Both sides must agree on presence before the block below reads through the two
        // optionals; a mismatch ends the test here.
        ASSERT_EQ(link.has_value(), c.Target.has_value());
        if (link) {
            EXPECT_EQ(link->Target, *c.Target);
            EXPECT_TRUE(link->IsTargetDeepLink());
        }
    }
}

// A key with no "=" and a key with nothing after it both map to no value. An item whose key is
// empty because it starts with "=" is dropped, while an entirely empty item, as between the two
// marks of "a&&b", is kept under the empty key.
TEST(TournamentsDeepLink, TheQueryIsReadItemByItemAtItsFirstEqualsSign) {
    using Table = BaseDeepLink::ParameterTable;
    const struct {
        const char* Query;
        // None means that no table is made at all, which differs from a table whose keys have no
        // values.
        std::optional<Table> Expected;
    } cases[] = {
        {"", std::nullopt},
        {"from=push&x", Table{{"from", "push"}, {"x", std::nullopt}}},
        {"=skip&a=1", Table{{"a", "1"}}},
        {"a=b=c", Table{{"a", "b=c"}}},
        {"name=", Table{{"name", std::nullopt}}},
        {"a=1&a=2", Table{{"a", "2"}}}, // the last value wins
        {"a&&b", Table{{"a", std::nullopt}, {"", std::nullopt}, {"b", std::nullopt}}},
        {"v=%20", Table{{"v", "%20"}}}, // nothing is unescaped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BaseDeepLink::GetDeeplinkParameters(c.Query), c.Expected) << c.Query;
    }
    // Follows one link through the whole reader: scheme, target, keys and values all come out in
    // lower case, so "From=Push" is found as "from" with "push".
    const auto link = BaseDeepLink::ParseDeepLink("AnyApp://Tournaments?From=Push&x", Targets);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->UrlScheme, "anyapp");
    EXPECT_EQ(link->TryGetParameter("from"), "push") << "the query is lower-cased too";
    // The key is in the table but has no value, and the lookup gives none for that.
    EXPECT_EQ(link->TryGetParameter("x"), std::nullopt);
    // A question mark with nothing behind it leaves Parameters unset, just as the empty query does
    // in the table above.
    EXPECT_EQ(BaseDeepLink::ParseDeepLink("anyapp://tournaments?", Targets)->Parameters, std::nullopt);
}

TEST(TournamentsDeepLink, StrangeAndHugeTextsParseWithoutFailing) {
    const std::string longTarget = "anyapp://" + std::string(1 << 20, 'x');
    // The 10,240 marks make as many empty items, which collapse into one empty key. The last item
    // splits at its first "=", so all 100 signs after it are the value of "a".
    const std::string longQuery =
        "anyapp://tournaments?" + std::string(10 * 1024, '&') + "a=" + std::string(100, '=');
    // The divider "://" is completed by the last colon, after 199,999 others, while the scheme
    // before the first colon is empty, so the text is refused.
    const std::string manyMarks = std::string(200000, ':') + "//";
    const struct {
        const char* Name;
        std::string Text;
        bool Taken;
    } cases[] = {
        {"empty", "", false},
        {"only the divider", "://", false},
        {"a query before the target", "x:?//", false},
        {"a mark before the target's start", "a?b://tournaments", false},
        {"a one-megabyte target", longTarget, false},
        {"a ten-kilobyte query", longQuery, true},
        {"dividers only", manyMarks, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BaseDeepLink::ParseDeepLink(c.Text, Targets).has_value(), c.Taken);
    }
    // Being taken is not enough for the long query: the value behind the thousands of empty items
    // must also survive intact.
    const auto query = BaseDeepLink::ParseDeepLink(longQuery, Targets);
    ASSERT_TRUE(query && query->Parameters);
    EXPECT_EQ(query->TryGetParameter("a"), std::string(100, '='));
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
