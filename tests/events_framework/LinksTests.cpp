#include "events/framework/links/EventDeeplink.h"
#include "events/framework/links/EventNotificationIntent.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {
namespace {

TEST(EventDeeplinks, ASchemeTargetAndParametersAreReadLowerCased) {
    const EventDeeplink link("MyApp://Events?eventid=12&src=push");
    ASSERT_TRUE(link.IsValid());
    EXPECT_EQ(link.OriginalDeeplink(), "MyApp://Events?eventid=12&src=push");
    EXPECT_EQ(link.UrlScheme(), "myapp");
    EXPECT_EQ(link.Target(), "events");
    ASSERT_TRUE(link.Parameters());
    EXPECT_EQ(*link.Parameters(), (EventDeeplink::ParameterMap{{"eventid", "12"}, {"src", "push"}}));
    EXPECT_EQ(link.IsEventIdParameter(), 12u);
    EXPECT_EQ(link.IsParameter("src"), "push");
    EXPECT_EQ(link.IsParameter("none"), std::nullopt);

    const EventDeeplink bare("myapp://events");
    ASSERT_TRUE(bare.IsValid());
    EXPECT_EQ(bare.Target(), "events");
    EXPECT_EQ(bare.Parameters(), std::nullopt);
    EXPECT_EQ(bare.IsEventIdParameter(), std::nullopt);
    // A question mark with nothing after it reads like a link without one: there is no map at all.
    EXPECT_EQ(EventDeeplink("myapp://events?").Parameters(), std::nullopt);
}

TEST(EventDeeplinks, ParameterPieces) {
    struct Case {
        const char* parameters;
        EventDeeplink::ParameterMap expected;
        std::optional<std::uint32_t> eventId;
    };
    // The first equals sign splits a pair, so a=b=c gives key a with value b=c. A pair without a
    // key is dropped, and a key without a value is kept with none. 4294967295 is the largest
    // 32-bit id: one more, or any sign, leaves the text in the map but yields no id.
    const Case cases[] = {
        {"EventId=7", {{"eventid", "7"}}, 7u},
        {"eventid=abc", {{"eventid", "abc"}}, std::nullopt},
        {"=5", {}, std::nullopt},
        {"flag", {{"flag", std::nullopt}}, std::nullopt},
        {"key=", {{"key", std::nullopt}}, std::nullopt},
        {"a=b=c", {{"a", "b=c"}}, std::nullopt},
        // A repeated key keeps its first value.
        {"eventid=3&eventid=4", {{"eventid", "3"}}, 3u},
        {"eventid=4294967295", {{"eventid", "4294967295"}}, 4294967295u},
        {"eventid=4294967296", {{"eventid", "4294967296"}}, std::nullopt},
        {"eventid=99999999999", {{"eventid", "99999999999"}}, std::nullopt},
        {"eventid=-1", {{"eventid", "-1"}}, std::nullopt},
        {"eventid=+1", {{"eventid", "+1"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const EventDeeplink link(std::string("myapp://events?") + c.parameters);
        SCOPED_TRACE(c.parameters);
        ASSERT_TRUE(link.IsValid());
        // Even "=5" has a map, though an empty one, unlike a bare question mark.
        ASSERT_TRUE(link.Parameters());
        EXPECT_EQ(*link.Parameters(), c.expected);
        EXPECT_EQ(link.IsEventIdParameter(), c.eventId);
    }
    // A key without a value answers with an empty string, which keeps it apart from an absent
    // key's nullopt.
    EXPECT_EQ(EventDeeplink("myapp://e?flag").IsParameter("flag"), "");
}

TEST(EventDeeplinks, InvalidLinksKeepEveryFieldEmpty) {
    // This link has 10017 characters and is refused, while the one at the end of the test has 2017
    // and is accepted. The exact limit between them is not pinned here.
    const std::string tooLong = "myapp://events?x=" + std::string(10000, 'a');
    for (const std::string& text :
         {std::string("http://x"), std::string("https://x"), std::string("spt://x"), std::string(""),
          std::string("myapp:/events"), std::string("no link"), std::string("my?app://x"), tooLong}) {
        const EventDeeplink link(text);
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_FALSE(link.IsValid());
        EXPECT_EQ(link.OriginalDeeplink(), text);
        EXPECT_EQ(link.UrlScheme(), "");
        EXPECT_EQ(link.Target(), "");
        EXPECT_EQ(link.Parameters(), std::nullopt);
        EXPECT_EQ(link.IsEventIdParameter(), std::nullopt);
    }
    EXPECT_TRUE(EventDeeplink("myapp://events?x=" + std::string(2000, 'a')).IsValid());
}

TEST(EventNotificationIntents, ReadTypeAndEventId) {
    struct Case {
        const char* text;
        bool valid;
        std::uint32_t type;
        const char* data;
        bool validEventId;
        std::uint32_t eventId;
    };
    // The type must be a 32-bit number or the whole intent is invalid. The data may be absent or
    // hold more colons: 107:a:b gives type 107 and data a:b. Data that is no event id leaves the
    // intent valid with id 0, so IsValidEventId has to be asked first.
    const Case cases[] = {
        {"events_core:107:5", true, 107, "5", true, 5},
        {"EVENTS_CORE:107:5", true, 107, "5", true, 5},
        {"events_core:107", true, 107, "", false, 0},
        {"events_core:107:a:b", true, 107, "a:b", false, 0},
        {"events_core:107:4294967296", true, 107, "4294967296", false, 0},
        {"foo:107", false, 0, "", false, 0},
        {"events_core:x", false, 0, "", false, 0},
        {"events_core", false, 0, "", false, 0},
        {"events_core:4294967296", false, 0, "", false, 0},
        {"", false, 0, "", false, 0},
    };
    for (const Case& c : cases) {
        const EventNotificationIntent intent(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(intent.OriginalIntent(), c.text);
        EXPECT_EQ(intent.IsValid(), c.valid);
        EXPECT_EQ(intent.EventTypeId(), c.type);
        EXPECT_EQ(intent.Data(), c.data);
        EXPECT_EQ(intent.IsValidEventId(), c.validEventId);
        EXPECT_EQ(intent.EventId(), c.eventId);
    }
    // The strings built here have the same form as the ones read above, from a number or from free
    // text.
    EXPECT_EQ(EventNotificationIntent::GetIntentString(107, 5), "events_core:107:5");
    EXPECT_EQ(EventNotificationIntent::GetIntentString(101, std::string("a:b")), "events_core:101:a:b");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
