// The request headers of the tournament server, the readers of a reply's
// headers, the app values behind them and the module's time helpers.

#include "TournamentsBackendFixture.h"
#include "tournaments/backend/Optimize.h"
#include "tournaments/backend/RequestHeadersBuilder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using HeadersTest = BackendTest;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flattens the headers in the order they were built, so a comparison with a list covers order as
// well as content. A header without a value fails the test but stays in the list as an empty text,
// so the remaining pairs still line up.
Pairs Sent(const Net::RequestHeaders& headers) {
    Pairs pairs;
    for (const auto& [name, value] : headers) {
        EXPECT_TRUE(value.has_value()) << name;
        pairs.emplace_back(name, value.value_or(""));
    }
    return pairs;
}

// Looks a name up by its exact spelling, letter case included, and returns the first match. A
// missing header and a header without a value both give nullopt, so a check for nullopt can't tell
// the two apart.
std::optional<std::string> Value(const Net::RequestHeaders& headers, const std::string& name) {
    for (const auto& [key, value] : headers) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

TEST_F(HeadersTest, EveryHeaderGoesInTheProtocolsOrder) {
    _app.AppId = "app-7";
    // The empty group in the middle must leave no trace: the expected X-Vane-Ab is "a,b", not
    // "a,,b".
    _ab.Groups = {"a", "", "b"};
    auto info = Info();
    // The error header joins the last two values with a comma, 503 and its message giving
    // "503,Service Unavailable".
    HeadersInfo headers{"user-1", "state=9", RequestReason::upgrade, "t-42", 503, "Service Unavailable"};
    EXPECT_EQ(Sent(RequestHeadersBuilder(headers, *info).BuildHeaders()),
              (Pairs{{"X-Vane-Cuid", "user-1"},
                     {"X-Vane-Caid", "app-7"},
                     {"X-Vane-Version", "1.2.3"},
                     {"user-agent", "app-7/1.2.3"},
                     {"connection", "keep-alive"},
                     {"keep-alive", "timeout=600, max=1000"},
                     {"X-Vane-Ab", "a,b"},
                     {"X-Vane-State", "state=9"},
                     {"X-Vane-Action", "upgrade"},
                     {"X-Vane-Tournament", "t-42"},
                     {"X-Vane-Last-Error", "503,Service Unavailable"}}));
}

TEST_F(HeadersTest, AClockRequestWithoutIdsOrGroupsCarriesOnlyTheBasics) {
    auto info = Info();
    HeadersInfo headers;
    headers.authToken = "user-1";
    // With no app id the X-Vane-Caid header is left out entirely, but the user agent keeps its
    // slash and becomes "/1.2.3". The default reason, error code, state and tournament add no
    // header either.
    EXPECT_EQ(Sent(RequestHeadersBuilder(headers, *info).BuildHeaders()),
              (Pairs{{"X-Vane-Cuid", "user-1"},
                     {"X-Vane-Version", "1.2.3"},
                     {"user-agent", "/1.2.3"},
                     {"connection", "keep-alive"},
                     {"keep-alive", "timeout=600, max=1000"}}));
    // No version either: the user agent is the slash alone.
    auto bare = Info("");
    EXPECT_EQ(Value(RequestHeadersBuilder(HeadersInfo(), *bare).BuildHeaders(), "user-agent"), "/");
}

// The code alone decides whether X-Vane-Last-Error is sent: 0 and -1 send nothing although "lost"
// is set. With a code of 404 and no message the value is "404", without a trailing comma. The
// reason `empty` sends no action, while the others go out under their own names.
TEST_F(HeadersTest, TheValuesOfTheOptionalHeaders) {
    const struct {
        const char* Name;
        std::vector<std::string> Groups;
        RequestReason Reason;
        std::int32_t Code;
        std::string Message;
        std::optional<std::string> Ab, Action, LastError;
    } cases[] = {
        {"503 with a message",
         {},
         RequestReason::empty,
         503,
         "Service Unavailable",
         {},
         {},
         "503,Service Unavailable"},
        {"404 alone", {"a"}, RequestReason::click, 404, "", "a", "click", "404"},
        {"code 0", {"a", "b"}, RequestReason::game, 0, "lost", "a,b", "game", {}},
        {"code -1", {}, RequestReason::session, -1, "lost", {}, "session", {}},
        {"relogin", {}, RequestReason::relogin, 0, "", {}, "relogin", {}},
    };
    for (const auto& c : cases) {
        _ab.Groups = c.Groups;
        auto info = Info();
        // Only the reason and the error are filled in from the row. The state and the tournament
        // id keep their defaults, which is why both of their headers must be absent in each case.
        HeadersInfo headers;
        headers.reason = c.Reason;
        headers.lastErrorCode = c.Code;
        headers.lastErrorMessage = c.Message;
        const auto built = RequestHeadersBuilder(headers, *info).BuildHeaders();
        EXPECT_EQ(Value(built, "X-Vane-Ab"), c.Ab) << c.Name;
        EXPECT_EQ(Value(built, "X-Vane-Action"), c.Action) << c.Name;
        EXPECT_EQ(Value(built, "X-Vane-Last-Error"), c.LastError) << c.Name;
        EXPECT_FALSE(Value(built, "X-Vane-State")) << c.Name;
        EXPECT_FALSE(Value(built, "X-Vane-Tournament")) << c.Name;
    }
}

// The whole text must be one signed decimal once the blanks around it are dropped. Trailing
// letters, a second sign, an exponent or a hex prefix make the value none instead of a partly read
// number. One past INT64_MAX is also none, so it neither wraps nor stops at the limit.
TEST(HeadersReaders, TimeHeadersParseAsSignedDecimalsOnly) {
    const struct {
        const char* Value;
        std::optional<std::int64_t> Parsed;
    } cases[] = {{"1800000000", 1800000000},
                 {"  42 \t", 42},
                 {"-7", -7},
                 {"+5", 5},
                 {"9223372036854775807", INT64_MAX},
                 {"9223372036854775808", std::nullopt},
                 {"1e5", std::nullopt},
                 {"", std::nullopt},
                 {"   ", std::nullopt},
                 {"12abc", std::nullopt},
                 {"+-3", std::nullopt},
                 {"0x10", std::nullopt}};
    // The failure text puts the value in quotes, since the empty and the blank cases could not be
    // told apart otherwise.
    for (const auto& c : cases) {
        EXPECT_EQ(RequestHeadersBuilder::RetrieveLongHeader({{"X-Vane-Time", c.Value}}, "X-Vane-Time"),
                  c.Parsed)
            << '"' << c.Value << '"';
    }
    // Names match whatever their letter case; a missing header is none.
    EXPECT_EQ(RequestHeadersBuilder::RetrieveLongHeader({{"x-vane-time", "7"}}, "X-Vane-Time"), 7);
    // A valid number under another name must not be picked up.
    EXPECT_EQ(RequestHeadersBuilder::RetrieveLongHeader({{"X-Vane-State", "7"}}, "X-Vane-Time"),
              std::nullopt);
    EXPECT_EQ(RequestHeadersBuilder::RetrieveStringHeader({{"x-vane-state", "s1"}}, "X-Vane-State"), "s1");
    // For text headers an empty value counts as missing, so callers have a single case to handle.
    EXPECT_EQ(RequestHeadersBuilder::RetrieveStringHeader({{"X-Vane-State", ""}}, "X-Vane-State"),
              std::nullopt);
    EXPECT_EQ(RequestHeadersBuilder::RetrieveStringHeader({}, "X-Vane-State"), std::nullopt);
}

TEST_F(HeadersTest, TheAppsIdsAreReadOnceAndTheRestEachTime) {
    _app.AppId = "app-1";
    _app.SetCuid("user-1");
    // The ids must be set before this call. Neither is asked for here until both have changed, so
    // getting the old ones below shows they were taken by the time Info() returned. The groups and
    // the update interval change on the same object and must show their new values.
    auto info = Info();
    // No value is configured yet, so 6 is the fallback; the same call gives 2 once the key is set.
    EXPECT_EQ(info->NextUpdateDefaultValueInHours(), 6);
    _app.AppId = "app-2";
    _app.SetCuid("user-2");
    _ab.Groups = {"g"};
    _config->Values["tournaments_next_update_h"] = 2;
    EXPECT_EQ(info->Caid(), "app-1");
    EXPECT_EQ(info->Cuid(), "user-1");
    EXPECT_EQ(info->ActualGroups(), std::vector<std::string>{"g"});
    EXPECT_EQ(info->NextUpdateDefaultValueInHours(), 2);
    EXPECT_EQ(info->GetNameFont(true), TournamentsSettings().MediumGamehostFont);
    EXPECT_EQ(info->GetNameFont(false), TournamentsSettings().DefaultGamehostFont);
}

// Minutes are cut toward zero, not rounded down: -9:30 gives -9 and 5:45 gives 5. The result is
// then held within twelve hours, so an offset of +14 is sent as 12.
TEST_F(HeadersTest, TheTimeZoneIsSentAsWholeHoursWithinTwelve) {
    const struct {
        int Minutes;
        std::int32_t Hours;
    } cases[] = {{0, 0},           {14 * 60, 12},   {-(9 * 60 + 30), -9},
                 {5 * 60 + 45, 5}, {-12 * 60, -12}, {-3 * 60 - 30, -3}};
    for (const auto& c : cases) {
        Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan::FromMinutes(c.Minutes));
        EXPECT_EQ(Optimize::TimeZoneHours(), c.Hours) << c.Minutes;
    }
}

TEST_F(HeadersTest, UnixTimesOnTheDevicesClock) {
    EXPECT_EQ(Optimize::UtcNowUnixSeconds(), Now);
    // A time marked UTC is converted without any offset: midnight on 2 January 1970 is one day
    // after the epoch, 86400 seconds.
    EXPECT_EQ(
        Optimize::FromLocalTimeToUnixTimeStamp(Core::DateTime(1970, 1, 2, 0, 0, 0, Core::DateTimeKind::Utc)),
        86400);
    // With the device two hours ahead, 02:00 local is midnight UTC, so the result must again be
    // 86400.
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan::FromHours(2));
    EXPECT_EQ(Optimize::FromLocalTimeToUnixTimeStamp(
                  Core::DateTime(1970, 1, 2, 2, 0, 0, Core::DateTimeKind::Local)),
              86400);
    // A claim date is shown shifted by the offset now, still marked UTC.
    const auto shown = Optimize::ConvertFromUnixTimestamp(86400);
    EXPECT_EQ(shown, Core::DateTime(1970, 1, 2, 2, 0, 0));
    // The expected time above names no kind, so the kind gets its own check. A caller that
    // converted this value from UTC to local time would add the offset twice.
    EXPECT_EQ(shown.Kind(), Core::DateTimeKind::Utc);
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
