/*
 * Drives SubControllerProcessor through the life of holiday events: listing, start, finish by
 * time, closing, loss from the list and restart. The fixture builds a processor over saved data
 * and fake collaborators, moves a controlled clock and rebuilds both objects to imitate a restart,
 * so what survives has passed through storage. Tests feed lists to SetEvents and then compare
 * three views of the result: the live event, the cached state in the saved data and the analytics
 * sent. A second fixture adds two running score-points events and sends game results and
 * level-pack requests through the processor to them.
 */
#include "HolidayEventFake.h"
#include "PreparationEventFakes.h"
#include "core/runtime/CTime.h"
#include "engine/Gamehost.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/holiday/event/IHolidayWindows.h"
#include "events/holiday/levels/SubControllerLevels.h"
#include "events/holiday/module/EventConfigDataController.h"
#include "events/holiday/module/EventsDataController.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/packages/IHolidayShowRequests.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using State = PreparationEventState;
using Config = Core::Records::MasterConfigEvent;

constexpr std::uint32_t Day = 86'400;

// Builds an entry the processor accepts. Package ids derive from the event id and the package
// type, so event 9001 gets 90011, 90012 and 90014, and tests can name a package without looking it
// up.
Config Entry(std::uint32_t id, std::uint32_t durationSec = 7 * Day) {
    Config config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config.Meta->EventType = PreparationEvent::EventTypeId;
    config.Meta->EventId = id;
    config.Meta->AnalyticsId = "holiday_" + std::to_string(id);
    config.Meta->DurationSec = durationSec;
    // Specific data, packages and awards must all be non-empty: the invalid-entry test empties
    // them one at a time and gets a report for each.
    config.SpecificConfigData = {1};
    config.Packages = {Package(1, id * 10 + 1), Package(2, id * 10 + 2), Package(4, id * 10 + 4)};
    config.Awards = {{501, 1}};
    return config;
}

class ProcessorTest : public HolidayEventTest {
protected:
    // The clock is pinned before a processor exists, so event start times and the later advances
    // count from one known moment.
    ProcessorTest() {
        Corvane::Core::CTime::SetUtcNow(Core::Records::DateTimeExt::FromUnixTimestamp(1'800'000'000));
    }
    // A restart: the saved data is read again from its files.
    SubControllerProcessor& Make() {
        // The processor refers to the store, so it has to go first. Resetting the store before it
        // would leave the old processor with a dangling reference while it is destroyed.
        processor.reset();
        store.reset();
        store = std::make_unique<HolidaySavedData>(storage, sessions);
        // The event factory runs inside the processor, which passes in its own trackers. Both
        // lambdas capture the fixture, so they read whichever store is current when they are
        // called.
        processor = std::make_unique<SubControllerProcessor>(SubControllerProcessor::Deps{
            *store, door,
            [this](IHolidayEventTrackers& trackers) {
                // The callback returning 2 matches the segment number that the launch test expects
                // from EventLaunched.
                return PreparationEvent::Deps{*store,  door,    assets,
                                              show,    windows, trackers,
                                              nullptr, nullptr, [] { return 2U; },
                                              nullptr, nullptr, nullptr,
                                              nullptr, false,   false};
            },
            Core::EventsTimerBehaviour::Instance(), [this](std::uint32_t id) { terminated.push_back(id); }});
        // Initialize comes before the first SetEvents. The returned reference lasts until the next
        // Make or processor.reset, so tests that restart go on through the processor member or a
        // new reference.
        processor->Initialize();
        return *processor;
    }
    // Moves the clock and then announces a started session, which gives the timers the occasion to
    // handle deadlines now in the past. Tests that want time to pass unnoticed advance CTime
    // directly instead.
    void Advance(std::int64_t seconds) {
        Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(static_cast<double>(seconds)));
        Core::EventsTimerBehaviour::Instance().OnSessionStateChanged(Platform::VaneSessionState::started);
    }
    // Call this again after each Make: the store is replaced there, and a kept reference would
    // dangle.
    HolidaySavedData& Saved() { return *store; }
    // A missing record becomes 255, so the comparison fails with a readable mismatch instead of a
    // null dereference.
    State Cached(std::uint32_t id) {
        const auto* entry = Saved().Common().GetEvent(id);
        return entry ? static_cast<State>(entry->state) : static_cast<State>(255);
    }
    // Gives "uid state" for each state message in the order sent, for example "9001 finished".
    // Messages pile up until analytics is cleared.
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const auto& sent : analytics->EventsNamed("lo_state")) {
            states.push_back(sent.Param("uid").value_or("") + " " + sent.Param("state").value_or(""));
        }
        return states;
    }

    // The timers' object lives on it.
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    NoAssets assets;
    HolidayNoShowRequests show;
    HolidayNoWindows windows;
    // Filled by the processor's last callback. Make does not empty it, so ids from before a
    // restart stay in it.
    std::vector<std::uint32_t> terminated;
    // Declared before the processor on purpose: members are destroyed in reverse order, so the
    // processor goes before the store it refers to.
    std::unique_ptr<HolidaySavedData> store;
    std::unique_ptr<SubControllerProcessor> processor;
};

TEST_F(ProcessorTest, AListedEventIsCachedStartedAndTracked) {
    auto& p = Make();
    // Before a first list the infos are absent, which callers can tell apart from the empty list
    // checked further down.
    EXPECT_FALSE(p.EventsInfos().has_value());
    std::vector<std::uint32_t> launched;
    auto sub = p.EventLaunched().Subscribe([&](std::uint32_t type, std::uint32_t id, std::uint32_t segment) {
        EXPECT_EQ(type, 101U);
        EXPECT_EQ(segment, 2U);
        launched.push_back(id);
    });
    p.SetEvents({Entry(9001)});
    ASSERT_NE(p.GetEvent(9001), nullptr);
    EXPECT_EQ(p.GetEvent(9001)->SavedState(), State::Active);
    EXPECT_EQ(Cached(9001), State::Active);
    EXPECT_EQ(launched, (std::vector<std::uint32_t>{9001}));
    EXPECT_EQ(p.GetCachedEventsIds(State::Active), (std::vector<std::uint32_t>{9001}));
    // Its config copy is written at first sight.
    ASSERT_TRUE(Saved().Config(9001).Config().Meta->EventId != 0);
    // Nothing is playable before its packages and balance: empty, not none.
    ASSERT_TRUE(p.EventsInfos().has_value());
    EXPECT_TRUE(p.EventsInfos()->empty());
    EXPECT_EQ(p.GetFinishedEventsCount(Core::EventFinishFilter::All), 0U);
}

TEST_F(ProcessorTest, TheFinishTimeThenTheAutoFinishEndTheEventForGood) {
    auto& p = Make();
    std::vector<std::uint32_t> finished;
    auto sub = p.EventFinished().Subscribe(
        [&](std::uint32_t, std::uint32_t id, std::uint32_t) { finished.push_back(id); });
    p.SetEvents({Entry(9001)});
    // One second short of the 604,800 second duration the event is still active. The next single
    // second reaches the limit exactly, so the finish time itself already counts as finished.
    Advance(7 * Day - 1);
    EXPECT_EQ(Cached(9001), State::Active);
    Advance(1);
    EXPECT_EQ(Cached(9001), State::Finished);
    EXPECT_EQ(p.GetFinishedEventsCount(Core::EventFinishFilter::All), 1U);
    EXPECT_EQ(p.GetFinishedEventsCount(Core::EventFinishFilter::Win), 0U);
    // 2880 minutes are 172,800 seconds, or two days. The extra second goes past the auto-finish
    // time, which drops the live event and leaves the cached state as the record of it.
    Advance(2880 * 60 + 1);
    EXPECT_EQ(Cached(9001), State::FullyFinished);
    EXPECT_EQ(p.GetEvent(9001), nullptr);
    // Two state changes have happened, Finished and FullyFinished, yet the finish is signalled
    // once, and so is the analytics message below.
    EXPECT_EQ(finished, (std::vector<std::uint32_t>{9001}));
    EXPECT_EQ(terminated, (std::vector<std::uint32_t>{9001}));
    ASSERT_EQ(analytics->EventsNamed("lo_finish").size(), 1U);
    EXPECT_EQ(analytics->EventsNamed("lo_finish")[0].Param("reason"), "time");
    // The config copy is deleted with the event, so reading it gives an event id of 0.
    EXPECT_FALSE(Saved().Config(9001).Config().Meta->EventId != 0);
    // A fully finished event is never created again, nor after a restart.
    p.SetEvents({Entry(9001)});
    EXPECT_EQ(p.GetEvent(9001), nullptr);
    Make().SetEvents({Entry(9001)});
    EXPECT_EQ(processor->GetEvent(9001), nullptr);
}

TEST_F(ProcessorTest, ARestartPastTheAutoFinishClosesTheEventAtOnce) {
    Make().SetEvents({Entry(9001)});
    // With the processor gone, no live event can react to the clock change. The whole delay is
    // discovered by the next start.
    processor.reset();
    // Ten days exceed the seven days of running plus the two days until the auto-finish, so both
    // deadlines have passed at the restart.
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(10.0 * Day));
    analytics->Clear();
    Make().SetEvents({Entry(9001)});
    EXPECT_EQ(Cached(9001), State::FullyFinished);
    // Exact equality shows that the jump from active to fully finished sends one state message,
    // with no separate one for the step between.
    EXPECT_EQ(States(), (std::vector<std::string>{"9001 finished"}));
    EXPECT_EQ(analytics->EventsNamed("lo_finish").at(0).Param("reason"), "time");
}

TEST_F(ProcessorTest, AFirstListWithoutRememberedEventsClosesThem) {
    auto& p = Make();
    // The longer duration keeps 9002 active when 9001 reaches its seven days, so the restart below
    // meets one finished and one active event.
    p.SetEvents({Entry(9001), Entry(9002, 30 * Day)});
    Advance(7 * Day);
    p.SetEvents({Entry(9001), Entry(9002, 30 * Day)});
    EXPECT_EQ(Cached(9001), State::Finished);
    EXPECT_EQ(Cached(9002), State::Active);
    processor.reset();
    analytics->Clear();
    // An empty first list after the restart closes both, each by its remembered state: the
    // finished one becomes FullyFinished, the active one DisappearedFromConfig.
    Make().SetEvents({});
    EXPECT_EQ(Cached(9001), State::FullyFinished);
    EXPECT_EQ(Cached(9002), State::DisappearedFromConfig);
    // 9001 had already finished, so closing it sends no further state message.
    EXPECT_EQ(States(), (std::vector<std::string>{"9002 disappeared"}));
    EXPECT_FALSE(Saved().Config(9002).Config().Meta->EventId != 0);
    // The start time is wiped along with the config. That is what lets the same id begin a new run
    // when it is listed again.
    EXPECT_EQ(Saved().Event(9002).StartTime(), 0U);
    // A disappeared event listed again starts afresh.
    processor->SetEvents({Entry(9002)});
    ASSERT_NE(processor->GetEvent(9002), nullptr);
    EXPECT_EQ(Cached(9002), State::Active);
    EXPECT_EQ(processor->GetEvent(9001), nullptr);
}

TEST_F(ProcessorTest, AnEventLeavingALaterListEnds) {
    auto& p = Make();
    p.SetEvents({Entry(9001)});
    // Unlike the restart tests, the event is live here, so its removal also has to reach the
    // termination callback. With nothing left, the infos go back to absent instead of empty.
    p.SetEvents({});
    EXPECT_EQ(Cached(9001), State::DisappearedFromConfig);
    EXPECT_EQ(p.GetEvent(9001), nullptr);
    EXPECT_EQ(terminated, (std::vector<std::uint32_t>{9001}));
    EXPECT_FALSE(p.EventsInfos().has_value());
}

TEST_F(ProcessorTest, InvalidEntriesAreReportedAndKeepARunningEvent) {
    struct Case {
        const char* name;
        // Damages one aspect of an otherwise valid entry, so the expected messages belong to that
        // aspect alone.
        std::function<void(Config&)> spoil;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"no data",
         [](Config& c) { c.SpecificConfigData.clear(); },
         {"Specific config data is null or empty. EventId: 9001"}},
        {"no packages", [](Config& c) { c.Packages.clear(); }, {"Packages are empty. EventId: 9001"}},
        {"no awards", [](Config& c) { c.Awards.clear(); }, {"Awards are empty. EventId: 9001"}},
        {"two packages missing",
         [](Config& c) { c.Packages.erase(c.Packages.begin() + 1, c.Packages.end()); },
         {"event_id:9001 package:Resources - package is null",
          "event_id:9001 package:Levels - package is null"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        auto& p = Make();
        // Each round reuses id 9001. This works because the previous round ended it as
        // disappeared, and not as fully finished, which would block it from starting again.
        p.SetEvents({Entry(9001)});
        p.GetEvent(9001)->Data().SetEventProgress(3, "", 0.0F);
        auto spoiled = Entry(9001);
        c.spoil(spoiled);
        p.SetEvents({spoiled});
        std::vector<std::string> messages;
        for (const auto& report : Reports()) {
            messages.push_back(report.Param("message").value_or(""));
        }
        // The valid entry was listed after the clear too, so equality also proves that it caused
        // no report. Two missing packages give two messages, in package order.
        EXPECT_EQ(messages, c.messages);
        // Still running, with its progress and its last good config.
        ASSERT_NE(p.GetEvent(9001), nullptr);
        EXPECT_EQ(p.GetEvent(9001)->SavedState(), State::Active);
        EXPECT_EQ(p.GetEvent(9001)->Data().GetEventProgress(nullptr), 3);
        // The spoiled entry held as few as zero packages. Three here means it did not replace the
        // stored config.
        EXPECT_EQ(p.GetEvent(9001)->Config().Packages.size(), 3U);
        // Only a missing id ends it.
        p.SetEvents({});
        EXPECT_EQ(Cached(9001), State::DisappearedFromConfig);
    }
}

TEST_F(ProcessorTest, AnOlderSavedVersionDropsTheRememberedPackagesOnce) {
    struct Case {
        const char* saved;
        bool clears;
    };
    // The border lies between 2.6.9 and 2.7.0, and an empty version counts as older. Equal or
    // newer versions keep the packages.
    for (const auto& c : {Case{"2.6.9", true}, Case{"", true}, Case{"2.7.0", false}, Case{"2.7.1", false}}) {
        SCOPED_TRACE(c.saved);
        Make().SetEvents({Entry(9001)});
        Saved().Packages(9001).SetPackages({Package(1, 90011)}, {});
        Saved().Common().SetVersion(c.saved);
        // Make reads the files again, so the old version has to be saved or the restart would not
        // see it.
        Saved().Common().Save();
        processor.reset();
        // Cleared after the old processor is gone, so calls made during its teardown do not enter
        // the count.
        door.Calls.clear();
        auto& p = Make();
        EXPECT_EQ(p.NeedClearResources(), c.clears);
        // The current version is written during the start in all four cases, so a later start no
        // longer sees the old one.
        EXPECT_EQ(Saved().Common().Version(), "2.7.1");
        const auto removals = [&] {
            return std::ranges::count(door.Calls, "remove " + Key(Package(1, 90011)));
        };
        // The first list consumes the flag: the remembered package is removed and the request to
        // clear is over. The second list below must leave the count as it is.
        p.SetEvents({Entry(9001)});
        EXPECT_FALSE(p.NeedClearResources());
        EXPECT_EQ(removals(), c.clears ? 1 : 0);
        p.SetEvents({Entry(9001)});
        EXPECT_EQ(removals(), c.clears ? 1 : 0);
        processor.reset();
        // Forgets the event and the version, so the next case starts with 9001 unknown.
        Saved().Common().DeleteRecord();
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

TEST_F(ProcessorTest, AnEventSeenInOneListOnlyIsClosedAtTheNextStart) {
    Make().SetEvents({Entry(9001)});
    Make().SetEvents({});
    // A single listing is enough for the event to be remembered, so its absence at the next start
    // is noticed.
    EXPECT_EQ(Cached(9001), State::DisappearedFromConfig);
    EXPECT_EQ(States().back(), "9001 disappeared");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

// Two score-points events and the game's doors for results.
class HolidayLevelsTest : public ProcessorTest {
protected:
    HolidayLevelsTest() {
        for (const std::uint32_t id : {9001U, 9002U}) {
            // Index 2 is the type 4 package built by Entry, with id 90014 for 9001 and 90024 for
            // 9002.
            const auto levels = Entry(id).Packages[2];
            door.Downloaded.insert(Key(levels));
            SegmentBalance segment;
            // The steps need 3 and then 4 points. The tests here add two at most, so no stage is
            // completed along the way.
            segment.steps = {Step(3, {}, {1}), Step(4, {}, {2})};
            Put(levels, "balance", Bytes(EventBalance{LevelsMode::ScorePoints, FinishEventMode::Default}));
            Put(levels, "segment0", Bytes(segment));
        }
        // Listed last, once the balance and segment are available; an event without a balance
        // would not get the score-points strategy.
        Make().SetEvents({Entry(9001), Entry(9002)});
    }
    std::vector<std::int32_t> Progresses() {
        std::vector<std::int32_t> values;
        for (const auto& held : processor->Events()) {
            values.push_back(held->EventProgress());
        }
        return values;
    }
    // The points test tries 0 and 107 from this list and 111, 3 and 4 from outside it.
    const std::vector<std::int32_t> modes{0, 101, 103, 1, 107};
};

TEST_F(HolidayLevelsTest, MatchPointsOfTheListedGameTypesReachEveryEvent) {
    PreparationEventFeatureScorePoints points(*processor, modes);
    PreparationEventFeatureAnyLevels games(*processor, modes);
    ASSERT_EQ(processor->Events().at(0)->LevelsStrategy(), LevelsStrategyType::ScorePoints);
    struct Case {
        std::int32_t mode;
        std::int32_t added;
    };
    std::int32_t expected = 0;
    // The total goes 1, 2 and then stays at 2 for the three unlisted types. Both events must show
    // the same number, since one result is passed to each of them.
    for (const auto& c : {Case{0, 1}, Case{107, 1}, Case{111, 0}, Case{3, 0}, Case{4, 0}}) {
        SCOPED_TRACE(c.mode);
        points.LevelScorePointsAchieved("default", c.mode, 0, 1, {});
        expected += c.added;
        EXPECT_EQ(Progresses(), (std::vector<std::int32_t>{expected, expected}));
    }
    // A won game is no point in this mode.
    games.AnyLevelCompleted("default", 0, 0,
                            std::any(EventPreparationLevelAdditionalData{30, {{"Hint", "1"}}, 500}));
    EXPECT_EQ(Progresses(), (std::vector<std::int32_t>{expected, expected}));
    // Nothing counts for an empty list of game types.
    PreparationEventFeatureScorePoints none(*processor, {});
    none.LevelScorePointsAchieved("default", 0, 0, 1, {});
    EXPECT_EQ(Progresses(), (std::vector<std::int32_t>{expected, expected}));
}

TEST_F(HolidayLevelsTest, LevelPackBytesNeedALiveEventWithALevelsPackage) {
    std::vector<std::string> asked;
    SubControllerLevels levels(*processor, [&](std::uint32_t type, std::uint32_t id, std::uint32_t hash) {
        asked.push_back(std::to_string(type) + ":" + std::to_string(id) + ":" + std::to_string(hash));
        return std::optional<Core::LevelPackBytes>(Core::LevelPackBytes{1, 2});
    });
    EXPECT_EQ(levels.GetBytesFromLevelPack(9001, 77), (Core::LevelPackBytes{1, 2}));
    // The package type and id come from the event's own packages, and the hash is passed through
    // unchanged.
    EXPECT_EQ(asked, (std::vector<std::string>{"4:90014:77"}));
    EXPECT_FALSE(levels.GetBytesFromLevelPack(1234, 77).has_value());
    // A levels package with id 0 is treated like no package at all.
    processor->GetEvent(9002)->PackagesData().SetPackages({Package(4, 0)}, {});
    EXPECT_FALSE(levels.GetBytesFromLevelPack(9002, 77).has_value());
    processor->GetEvent(9002)->PackagesData().SetPackages({}, {});
    EXPECT_FALSE(levels.GetBytesFromLevelPack(9002, 77).has_value());
    // Still one call: the unknown event, the zero id and the empty package set were each refused
    // before the byte source was asked.
    EXPECT_EQ(asked.size(), 1U);
}

TEST_F(HolidayLevelsTest, ALostEventLevelIsOnlyReported) {
    // The loss path works without a byte source, so none is given.
    SubControllerLevels levels(*processor, nullptr);
    EventPlayRequest request;
    request.EventType = 101;
    request.EventId = 9001;
    request.LevelNum = 3;
    levels.EventLevelLose(request, 40);
    const auto losses = analytics->EventsNamed("lo_level_lose");
    ASSERT_EQ(losses.size(), 1U);
    EXPECT_EQ(losses[0].Param("boosters"), "");
    EXPECT_EQ(Progresses(), (std::vector<std::int32_t>{0, 0}));
    // No event has this id, so the loss is dropped without a message and the count stays at one.
    request.EventId = 4321;
    levels.EventLevelLose(request, 40);
    EXPECT_EQ(analytics->EventsNamed("lo_level_lose").size(), 1U);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
