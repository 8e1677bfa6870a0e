// The server's clock, the last error kept for the next request and the plan
// of the next poll after a failure, on a driven clock.

#include "TournamentsBackendFixture.h"
#include "base/Random.h"
#include "net/ServerSettingsScrObj.h"
#include "tournaments/backend/BackendErrorResponseController.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsServerLink.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

// Draws from the top or the bottom of every range.
class EdgeRandom : public Base::Random {
public:
    using Base::Random::Next;
    // The upper bound is exclusive, so the highest draw is maxValue - 1: Next(3, 6) gives 5 when
    // High is set and 3 when it is not.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override {
        return High ? maxValue - 1 : minValue;
    }
    bool High = false;
};

class RetryTest : public BackendTest {
protected:
    // The next-poll delay a failure leaves, none when no retry was called.
    std::optional<std::int64_t> Fail(const Net::ResponseHeaders& headers, std::string_view body = "") {
        bool called = false;
        // The callback has to run inside RegisterFail, because the flag is read straight after it.
        // The delay is not returned by the controller but left on the shared clock, which is why
        // it is read from there.
        _errors->RegisterFail(body, headers, [&] { called = true; });
        return called ? std::optional(_clock.GetNextRequestDelay()) : std::nullopt;
    }

    TimeStampController _clock;
    EdgeRandom _random;
    // The initialiser calls Fresh, which uses the clock and the random source, so both must stay
    // declared above this member.
    std::unique_ptr<BackendErrorResponseController> _errors = Fresh();

    // A new controller has no retries used and no last error code, but works on the same clock, so
    // the server offset and the delay carry over.
    std::unique_ptr<BackendErrorResponseController> Fresh() {
        return std::make_unique<BackendErrorResponseController>(_clock, &_random);
    }
};

// Follows one offset. A server time of Now - 100 sets it to -100; 30 seconds later the server
// clock reads Now + 30 - 100 = Now - 70. An update due at Now + 50 is then 120 seconds away.
TEST_F(RetryTest, TheServerClockIsAnOffsetFromTheDevices) {
    EXPECT_EQ(_clock.ServerTimeStamp(), Now);
    int raised = 0;
    auto subscription = _clock.OnTimestamp().Subscribe([&] { ++raised; });
    _clock.UpdateTimeStamp(Now - 100);
    EXPECT_TRUE(_clock.HasServerTimeStamp);
    EXPECT_EQ(raised, 1);
    AdvanceSeconds(30);
    EXPECT_EQ(_clock.ServerTimeStamp(), Now - 70);
    // Shifts the time it is given by the offset and ignores the 30 seconds that have passed.
    EXPECT_EQ(_clock.ApplyServerTimeStamp(Now), Now - 100);
    _clock.UpdateNextUpdateTimeStamp(Now + 50);
    EXPECT_EQ(_clock.GetNextRequestDelay(), 120);
    // A cleared flag keeps the last offset.
    _clock.ResetTimeStamp();
    EXPECT_FALSE(_clock.HasServerTimeStamp);
    EXPECT_EQ(_clock.ServerTimeStamp(), Now - 70);
}

// A server's headers may hold any 64-bit time: the clock and the next poll
// hold at the ends of the range instead of wrapping.
TEST_F(RetryTest, ServerTimesAtTheEndsOfTheRangeHoldThereInsteadOfWrapping) {
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    const struct {
        const char* Name;
        // ServerBehind says whether the server clock must read earlier than the device's, and
        // PollLater whether the delay must be positive. The signs are compared and not exact
        // values, because a wrapped difference would come out with the wrong sign.
        std::int64_t ServerTime, NextUpdate;
        bool ServerBehind, PollLater;
    } cases[] = {
        {"the earliest time, the latest update", Min, Max, true, true},
        {"the latest time, the earliest update", Max, Min, false, false},
        {"the earliest time and update", Min, Min, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TimeStampController clock;
        clock.UpdateTimeStamp(c.ServerTime);
        EXPECT_EQ(clock.ServerTimeStamp() < Now, c.ServerBehind);
        // The device's time does not move in this loop, so shifting Now by the offset must equal
        // the server clock, also where the offset is held at its limit.
        EXPECT_EQ(clock.ApplyServerTimeStamp(Now), clock.ServerTimeStamp());
        clock.UpdateNextUpdateTimeStamp(c.NextUpdate);
        EXPECT_EQ(clock.GetNextRequestDelay() > 0, c.PollLater);
        // The same update time goes in a second time through a failure's header, a separate way to
        // the same delay.
        BackendErrorResponseController errors(clock, &_random);
        errors.RegisterFail(
            "", {{"responseCode", "429"}, {"X-Vane-Update-Time", std::to_string(c.NextUpdate)}}, [] {});
        EXPECT_EQ(clock.GetNextRequestDelay() > 0, c.PollLater) << "the failure's poll";
    }
}

// Runs the climb once with the lowest and once with the highest draws: 3, 10 and 300 minutes, then
// 5, 15 and 359. The fourth failure calls no retry.
TEST_F(RetryTest, ScheduledPollsClimbThroughThreeRetriesThenStop) {
    const Net::ResponseHeaders failed{{"responseCode", "502"}};
    for (bool high : {false, true}) {
        _random.High = high;
        // The pass before has used all three retries, so without this the second pass would stop
        // at its first failure.
        _errors->ResetRetries();
        const std::optional<std::int64_t> expected[] = {(high ? 5 : 3) * 60, (high ? 15 : 10) * 60,
                                                        (high ? 359 : 300) * 60, std::nullopt};
        for (const auto& delay : expected) {
            EXPECT_EQ(Fail(failed), delay) << high;
        }
        // The fourth failure does not raise the count past three, yet its code is still recorded.
        EXPECT_EQ(_errors->CurrentRetry(), 3);
        EXPECT_EQ(_errors->LastErrorCode(), 502);
    }
    // Any success starts the climb again.
    _errors->RegisterSuccess();
    EXPECT_EQ(_errors->LastErrorCode(), -1);
    // The code 0 counts as a failure and takes the first step again. High is still set from the
    // last pass, so the draw is 5 minutes and not 3.
    EXPECT_EQ(Fail({{"responseCode", "0"}}), 5 * 60);
}

TEST_F(RetryTest, EachKindOfFailurePlansItsPoll) {
    // The server clock runs 1000 seconds behind, so an update time of Now - 400 gives a delay of
    // 600 and one of Now gives 1000.
    _clock.UpdateTimeStamp(Now - 1000);
    const struct {
        const char* Name;
        Net::ResponseHeaders Headers;
        std::optional<std::int64_t> Delay;
        // A usable update time leaves the retry count at 0, because the server has set the plan. A
        // 429 whose time is absent or unreadable goes straight to the long step and counts as the
        // third retry. High is unset here, so the drawn delays are the lowest ones.
        std::int32_t Retry, Code;
    } cases[] = {
        {"504", {{"responseCode", "504"}}, 180, 1, 504},
        {"429 with its time",
         {{"responseCode", "429"}, {"X-Vane-Update-Time", std::to_string(Now - 400)}},
         600,
         0,
         429},
        {"lower-case names",
         {{"responsecode", "503"}, {"x-vane-update-time", std::to_string(Now)}},
         1000,
         0,
         503},
        {"429 without a time", {{"responseCode", "429"}}, 300 * 60, 3, 429},
        {"429 with a blank time", {{"responseCode", "429"}, {"X-Vane-Update-Time", " "}}, 300 * 60, 3, 429},
        {"429 with an exponent", {{"responseCode", "429"}, {"X-Vane-Update-Time", "1e9"}}, 300 * 60, 3, 429},
        // Not an error status: the delay the headers set stands, nothing retries.
        {"302 with a time",
         {{"responseCode", "302"}, {"X-Vane-Update-Time", std::to_string(Now)}},
         std::nullopt,
         0,
         302},
        // A time-out has no code: nothing is recorded, the caller retries on its plan.
        {"time-out", {}, 77, 0, -1},
        {"a code past 32 bits", {{"responseCode", "4294967798"}}, 77, 0, -1},
    };
    // The code past 32 bits is 4294967296 + 502: cut to 32 bits it would pass for a 502, so it has
    // to be treated as no code at all.
    for (const auto& c : cases) {
        _errors = Fresh();
        // A marker value: a case that expects 77 shows that the failure called the retry without
        // touching the delay.
        _clock.SetNextRequestDelay(77);
        EXPECT_EQ(Fail(c.Headers), c.Delay) << c.Name;
        EXPECT_EQ(_errors->CurrentRetry(), c.Retry) << c.Name;
        EXPECT_EQ(_errors->LastErrorCode(), c.Code) << c.Name;
    }
}

// The message is first cut to 256 UTF-16 units and then stripped of what the next request cannot
// carry. Text that is not valid UTF-8 gives no message at all, which differs from one that was
// stripped down to a space.
TEST_F(RetryTest, TheErrorBodyIsCleanedForTheNextRequest) {
    const std::string letters(300, 'x');
    const std::string emoji = "\xF0\x9F\x98\x80";
    // With the "a" put in front, the letters take 129 units and the 64 emoji 128 more, so the cut
    // at 256 falls inside the last pair and leaves the "b" out. Stripping before the cut would
    // have kept the "b".
    std::string pairs;
    for (int i = 0; i < 128; ++i) {
        pairs += "a";
    }
    for (int i = 0; i < 64; ++i) {
        pairs += emoji;
    }
    pairs += "b";
    const struct {
        const char* Name;
        std::string Body;
        std::optional<std::string> Message;
    } cases[] = {
        {"punctuation", "Bad: request!", "Bad request"},
        {"300 letters", letters, std::string(256, 'x')},
        {"Cyrillic",
         "\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0 "
         "\xD1\x81\xD0\xB5\xD1\x80\xD0\xB2\xD0\xB5\xD1\x80\xD0\xB0",
         " "},
        {"a pair at the cut", "a" + pairs, std::string(129, 'a')},
        {"not UTF-8", "Bad \xC3\x28", std::nullopt},
        {"a lone surrogate", "x\xED\xA0\x80", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BackendErrorResponseController::CleanErrorMessage(c.Body), c.Message) << c.Name;
    }
    // Without an update time: the long step.
    EXPECT_EQ(Fail({{"responseCode", "503"}}, "Service: Unavailable"), 300 * 60);
    EXPECT_EQ(_errors->LastErrorMessage(), "Service Unavailable");
    // No body keeps the last message; a broken one is reported and empties it.
    Fail({{"responseCode", "503"}});
    EXPECT_EQ(_errors->LastErrorMessage(), "Service Unavailable");
    // These two bytes can never occur in UTF-8.
    Fail({{"responseCode", "503"}}, "\xFF\xFE");
    EXPECT_EQ(_errors->LastErrorMessage(), "");
    const auto reports = _analytics->EventsNamed("game_handled_exception");
    // The invalid bodies in the table above add no report, so the single one comes from
    // RegisterFail and not from CleanErrorMessage.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "string_serializer");
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("object"), "last_error_data");
}

// Settings without a matching entry still give an object to ask, one without a link and with a
// time-out of 5. A named entry brings its own values.
TEST(TournamentsServerLinkTest, TheLinkNamedTournamentsOrNone) {
    auto shipped = Net::ServerSettingsScrObj::FromJson(R"({"links": []})");
    // Checked before the value is dereferenced below; a failed parse must end the test here.
    ASSERT_TRUE(shipped.HasValue());
    auto none = TournamentsServerLink::From(*shipped.Value());
    EXPECT_FALSE(none->HasLink());
    EXPECT_EQ(none->GetTimeout(), 5);
    auto named = Net::ServerSettingsScrObj::FromJson(
        R"({"links": [{"moduleName": "Tournaments", "link": "http://127.0.0.1:1", "timeout": 9}]})");
    ASSERT_TRUE(named.HasValue());
    auto link = TournamentsServerLink::From(*named.Value());
    EXPECT_EQ(link->GetLink(), "http://127.0.0.1:1");
    EXPECT_EQ(link->GetTimeout(), 9);
    EXPECT_EQ(link->ModuleName(), "Tournaments");
    // The entry names no request delays, so none are made up for it.
    EXPECT_FALSE(link->GetRequestDelays());
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
