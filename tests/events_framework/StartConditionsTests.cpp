/*
 * Drives the start conditions of an event through a controlled clock, zone, engine and game
 * adapters. The factory turns a map of condition keys and values into a list plus the entries it
 * does not know; the aggregate takes the list, is started, and raises Reached when the whole list
 * is met. Dates and days depend on the shared timer behaviour, counts on events raised by the
 * fakes. The zone has to be set before the local time, since the one is used to convert the other.
 */
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "fakes/FakeVaneAppController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

namespace CTime = Corvane::Core::CTime;
using Corvane::Core::DateTime;
using Corvane::Core::DateTimeKind;
using Corvane::Core::TimeSpan;
using Map = SubControllerStartConditions::ConditionsMap;

// Session can be changed without raising an event, so a test controls separately what the number
// is and when the change is announced.
class App final : public Fakes::FakeVaneAppController {
public:
    std::int32_t SessionNumber() override { return Session; }
    std::int32_t Session = 1;
};

// One object serves as both the levels and the tutorial adapter. Changing Levels or Tutorial
// raises nothing; the tests invoke the events themselves.
class Adapters final : public IEventsAdapterLevels, public IEventsAdapterTutorial {
public:
    std::uint32_t CompletedLevelsCount() const override { return Levels; }
    Base::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return LevelsChanged; }
    Base::Event<>& ActiveVariantsChanged() override { return _variants; }
    std::int32_t GetSegment() override { return 0; }
    std::int32_t GetSegmentationParameter(std::uint32_t) override { return 0; }
    std::uint32_t GetActiveVariant(std::uint32_t) override { return 0; }
    void RequestLevelStart(const EventPlayRequest&) override {}
    bool IsTutorialCompleted() const override { return Tutorial; }
    Base::Event<>& TutorialCompleted() override { return TutorialDone; }
    std::uint32_t Levels = 0;
    bool Tutorial = false;
    Base::Event<std::uint32_t> LevelsChanged;
    Base::Event<> TutorialDone;

private:
    Base::Event<> _variants;
};

// The clock digits are written as if they were UTC. Key 1 reads them back as local time unchanged,
// while key 2 takes them as UTC and adds the zone's offset.
std::uint32_t Unix(const DateTime& wallClock) {
    return Extensions::DateTimeUnix::CoreDateTimeUnixExt::ToUnixTimestamp(wallClock);
}

// A fixed clock in a fixed zone (UTC+1 unless a test says otherwise) and an
// engine whose frames move with it, in steps of one minute.
class EventsStartConditions : public ::testing::Test {
protected:
    // The zone comes first: 12:00 local is 11:00 UTC only once the offset of one hour is in force.
    // The adapters object is passed twice, once for each interface it implements.
    EventsStartConditions() {
        Corvane::Core::LocalTimeZone::SetFixedOffset(TimeSpan::FromHours(1));
        SetLocalNow(DateTime(2024, 3, 10, 12, 0, 0));
        factory.Initialize(app, adapters, adapters, EventsTimerBehaviour::Instance());
    }
    // The offset is shared by the whole process, so it is taken off again for the tests that
    // follow.
    ~EventsStartConditions() override { Corvane::Core::LocalTimeZone::SetFixedOffset(std::nullopt); }
    static void SetLocalNow(const DateTime& local) {
        CTime::SetUtcNow(DateTime::SpecifyKind(local, DateTimeKind::Local));
    }
    // The clock jumps the full span first and the frames follow, 60 s each. Timers checked in the
    // first of these frames therefore already see the final time.
    void RunMinutes(int minutes) {
        CTime::Advance(TimeSpan::FromMinutes(minutes));
        host.StepFrames(minutes, 60.0f);
    }
    // The aggregate of `entries`, started, counting its Reached.
    CommonEventStartConditions& Started(const Map& entries) {
        // Replaces the aggregate of an earlier call, so a reference returned before is dead after
        // the next call. The count in `reached` carries over; tests set it to 0 themselves.
        auto built = factory.GetConditions(&entries, 107, 5);
        aggregate = std::make_unique<CommonEventStartConditions>(std::move(built.List), 107, 5);
        // Subscribed before Start, because conditions already met raise Reached inside Start and
        // that call would otherwise be missed.
        token = aggregate->Reached().Subscribe([this] { ++reached; });
        aggregate->Start();
        return *aggregate;
    }
    static Map Of(std::vector<std::pair<std::uint32_t, std::uint32_t>> entries) {
        Map map;
        for (const auto& [key, value] : entries) {
            map.Add(key, value);
        }
        return map;
    }

    // Declared first and so destroyed last: the engine outlives the conditions and their timers.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    App app;
    Adapters adapters;
    SubControllerStartConditions factory;
    std::unique_ptr<CommonEventStartConditions> aggregate;
    // Declared after the aggregate, so at the end of a test it unsubscribes while the aggregate
    // still exists.
    Base::Subscription token;
    int reached = 0;
};

TEST_F(EventsStartConditions, NoOrOnlyUnknownConditionsAreReachedInsideStart) {
    // A null map gives neither a list nor unknown entries, which differs from a map of unknown
    // keys: that one gives an empty list and hands the entries back.
    const auto none = factory.GetConditions(nullptr);
    EXPECT_FALSE(none.List);
    EXPECT_FALSE(none.Unknown);
    Started(Map());
    EXPECT_EQ(reached, 1);

    const Map unknown = Of({{7, 1}, {42, 9}});
    const auto built = factory.GetConditions(&unknown);
    ASSERT_TRUE(built.List && built.Unknown);
    EXPECT_TRUE(built.List->empty());
    EXPECT_EQ(*built.Unknown, unknown);
    reached = 0;
    Started(unknown);
    EXPECT_EQ(reached, 1);
}

TEST_F(EventsStartConditions, DatesWaitForTheirWallClockTimeAndReportIt) {
    const DateTime past(2024, 3, 1, 9, 0, 0);
    auto& local = Started(Of({{1, Unix(past)}}));
    EXPECT_EQ(reached, 1) << "a past date is reached inside Start";
    EXPECT_EQ(local.TryGetStartDate()->Ticks(), past.Ticks())
        << "the configured time, not the moment of reaching";

    Corvane::Core::LocalTimeZone::SetFixedOffset(TimeSpan::FromMinutes(210));
    SetLocalNow(DateTime(2024, 1, 1, 3, 0, 0));
    reached = 0;
    // Key 2 is midnight UTC, which is 03:30 at an offset of 210 minutes; key 1 is 05:00 local.
    // From 03:00, 29 minutes lead to 03:29, before both. Two more hours lead to 05:29, after both.
    auto& utc =
        Started(Of({{2, Unix(DateTime(2024, 1, 1, 0, 0, 0))}, {1, Unix(DateTime(2024, 1, 1, 5, 0, 0))}}));
    EXPECT_EQ(utc.TryGetStartDate()->Ticks(), DateTime(2024, 1, 1, 3, 30, 0).Ticks())
        << "the earlier of the two";
    RunMinutes(29);
    EXPECT_EQ(reached, 0);
    RunMinutes(2 * 60);
    EXPECT_EQ(reached, 1) << "both dates passed";
}

TEST_F(EventsStartConditions, AUtcDateTakesTheOffsetInForceAtItsOwnInstant) {
    // UTC+1 in winter, UTC+2 from 31 March 01:00 UTC.
    Corvane::Core::LocalTimeZone::SetFixedOffset(std::nullopt);
    const std::int64_t summer = DateTime(2024, 3, 31, 1, 0, 0).Ticks();
    Corvane::Core::LocalTimeZone::SetRule(
        [summer](std::int64_t utcTicks) { return TimeSpan::FromHours(utcTicks >= summer ? 2 : 1); });
    SetLocalNow(DateTime(2024, 1, 15, 12, 0, 0));
    // Now is January, at UTC+1, but the date is in July, at UTC+2: midnight UTC becomes 02:00.
    // Using today's offset would give 01:00.
    auto& utc = Started(Of({{2, Unix(DateTime(2024, 7, 1, 0, 0, 0))}}));
    EXPECT_EQ(utc.TryGetStartDate()->Ticks(), DateTime(2024, 7, 1, 2, 0, 0).Ticks());
    // The rule is process-wide too, and the fixture's destructor clears just the fixed offset.
    Corvane::Core::LocalTimeZone::SetRule({});
}

TEST_F(EventsStartConditions, DaysCountFromSevenOClockOfTheInstallDay) {
    app.SetInstallDate(DateTime(2024, 3, 10, 18, 45, 0));
    // Two days from 07:00 on 10 March end at 07:00 on 12 March, although the install was at 18:45.
    // The clock reads 06:59 after the first run below and 07:01 after the second.
    auto& days = Started(Of({{6, 2}}));
    EXPECT_FALSE(days.TryGetStartDate()) << "days report no start date";
    SetLocalNow(DateTime(2024, 3, 12, 6, 58, 0));
    // The app comes back two days later: the timers are checked again.
    EventsTimerBehaviour::Instance().OnSessionStateChanged(Platform::VaneSessionState::started);
    RunMinutes(1);
    EXPECT_EQ(reached, 0);
    RunMinutes(2);
    EXPECT_EQ(reached, 1);
}

TEST_F(EventsStartConditions, CountsWaitForTheirOwnChanges) {
    app.Session = 3;
    Started(Of({{4, 5}, {3, 4}, {5, 0}}));
    // The number already meets the condition here, yet it counts when a `started` state arrives;
    // the three other states do not trigger it.
    app.Session = 5;
    for (auto state : {Platform::VaneSessionState::merged, Platform::VaneSessionState::may_stop,
                       Platform::VaneSessionState::stopped}) {
        app.SessionStateChanged().Invoke(state);
    }
    // Three levels are one short of four. CompletedLevelsCount still answers 0 throughout, so the
    // condition goes by the number the event carries.
    adapters.LevelsChanged.Invoke(3);
    adapters.TutorialDone.Invoke();
    EXPECT_EQ(reached, 0) << "no session start yet";
    app.SessionStateChanged().Invoke(Platform::VaneSessionState::started);
    EXPECT_EQ(reached, 0);
    adapters.LevelsChanged.Invoke(4);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(aggregate->TryGetStartDate());
}

// A value of 0 is met from the start for levels, sessions and days. Key 100 is a known key that
// ignores its value: a whole day in 1440 frames does not reach it.
TEST_F(EventsStartConditions, ZeroCountsAreReachedAtOnceAndKeyHundredNever) {
    Started(Of({{3, 0}, {4, 0}, {6, 0}}));
    EXPECT_EQ(reached, 1);
    reached = 0;
    Started(Of({{100, 0}}));
    RunMinutes(60 * 24);
    EXPECT_EQ(reached, 0);
}

TEST_F(EventsStartConditions, RestartStopsTheOldConditionsAndAbortIsFinal) {
    auto& conditions = Started(Of({{1, Unix(DateTime(2024, 3, 10, 12, 30, 0))}, {3, 2}}));
    const Map levelOne = Of({{3, 1}});
    // Level 1 reaches the new list but would not have met the old one, which asked for two levels
    // and a date.
    conditions.Restart(factory.GetConditions(&levelOne).List);
    EXPECT_EQ(EventsTimerBehaviour::Instance().TimerCount(), 0u) << "the old date's timer went";
    adapters.LevelsChanged.Invoke(1);
    EXPECT_EQ(reached, 1);
    const Map never = Of({{100, 0}});
    conditions.Restart(factory.GetConditions(&never).List);
    EXPECT_TRUE(conditions.IsReached()) << "a restart after reaching changes nothing";

    reached = 0;
    auto& aborted = Started(Of({{3, 2}}));
    aborted.Abort();
    // Start after Abort does not revive the conditions: five levels would meet the two asked for,
    // yet nothing is raised. IsStarted still answers true, so it does not tell whether conditions
    // are being watched.
    aborted.Start();
    adapters.LevelsChanged.Invoke(5);
    EXPECT_EQ(reached, 0);
    EXPECT_TRUE(aborted.IsStarted());
}

TEST_F(EventsStartConditions, ExtremeValuesNeitherOverflowNorReach) {
    // The largest 32-bit value, read as unsigned Unix seconds, falls in 2106; as a signed number
    // it would be -1, just before 1970. As days, below, it is nearly twelve million years.
    auto& last = Started(Of({{1, 4294967295u}}));
    EXPECT_EQ(last.TryGetStartDate()->Year(), 2106);
    app.SetInstallDate(DateTime(2024, 3, 10));
    Started(Of({{6, 4294967295u}}));
    RunMinutes(60);
    EXPECT_EQ(reached, 0);

    Map large;
    // Keys 1000 to 10999 are unknown, 10000 in number. The known key added last must still be
    // found among them.
    for (std::uint32_t i = 0; i < 10000; ++i) {
        large.Add(1000 + i, i);
    }
    large.Add(3, 0);
    const auto built = factory.GetConditions(&large);
    EXPECT_EQ(built.List->size(), 1u);
    EXPECT_EQ(built.Unknown->Count(), 10000u);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
