/*
 * Drives the event's state controller through launch, finish, restart and termination, with a host
 * that notes the requests instead of carrying them out. The controller works on one record through
 * the host, the analytics source is built on the same record, and the recorder collects what is
 * sent. A test sets the record first, then calls Initialize, which settles the stored state, and
 * in most cases TryLaunch, before it moves time or reports what the screens did. The packages
 * registrar is tested alone at the end, with counters for its callbacks.
 */
#include "events/snakes_and_ladders/event/SnakesAndLaddersEventStateController.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"
#include "events/snakes_and_ladders/packages/SnakesAndLaddersEventPackagesRegistrar.h"
#include "events_snakes_and_ladders/SnlRaceFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Flag = SnakesAndLaddersEventFlags;
using State = SnakesAndLaddersGeneralState;
using Reason = SnakesAndLaddersFinishReason;
using Strings = std::vector<std::string>;
constexpr std::uint32_t Grace = 172800;
constexpr std::uint64_t Bit(Flag flag) {
    return static_cast<std::uint64_t>(flag);
}

// The event around the state machine, noting what it is asked to do.
class StateHost final : public ISnakesAndLaddersEventStateHost {
public:
    StateHost(SnakesAndLaddersEventMetaData& record, const SnakesAndLaddersAnalyticsSource& source)
        : Record(record), _source(source) {}
    SnakesAndLaddersEventMetaData& Meta() override { return Record; }
    const SnakesAndLaddersAnalyticsSource& AnalyticsSource() const override { return _source; }
    // Counted and not logged, so that comparing the whole Log does not depend on how often the
    // record is saved.
    void SaveCommonData() override { ++CommonSaves; }
    void SaveFinishData() override { Log.push_back("save finish"); }
    void LightFinish() override { Log.push_back("light finish"); }
    bool AllPackagesRegistered() const override { return Registered; }
    bool AllPackagesDownloaded() const override { return Downloaded; }
    void AllowValidations() override { Log.push_back("validate"); }
    // Stays false, so a completed board reaches the controller only through the ProgressCompleted
    // event.
    bool IsProgressComplete() const override { return false; }
    Base::Event<>& ProgressCompleted() override { return Completed; }
    void LaunchEnemies() override { Log.push_back("enemies"); }
    bool IsCanShowFullUi() const override { return FullUi; }
    // Sets FullUi as well, so that from here on IsCanShowFullUi answers as for a launched event.
    void Launch() override {
        FullUi = true;
        Log.push_back("launch");
    }
    void RequestShowPopup() override { Log.push_back("popup"); }
    void HideBanner() override { Log.push_back("hide banner"); }
    void TerminateOrRestart() override { Log.push_back("end"); }

    // The fixture's, made before the analytics source that reads it.
    SnakesAndLaddersEventMetaData& Record;
    bool Registered = true;
    bool Downloaded = true;
    bool FullUi = false;
    int CommonSaves = 0;
    Strings Log;
    Base::Event<> Completed;

private:
    const SnakesAndLaddersAnalyticsSource& _source;
};

// Event 7 of two hours on the race fixture's driven clock.
class SnlEventStates : public RaceFixture {
protected:
    // Record is a reference to the fixture's _record, so this assignment fills the very object
    // that _stateSource was given. The body runs after all members are built, so the controller is
    // constructed over a record that is still empty.
    SnlEventStates() { _event.Record = Record(State::Active, 0, 0); }

    // A record of `state` whose two-hour run started `agoSeconds` before now.
    static SnakesAndLaddersEventMetaData Record(State state, std::int64_t agoSeconds, std::uint64_t flags) {
        SnakesAndLaddersEventMetaData meta;
        meta.EventId = 7;
        meta.AnalyticsId = "snl_7";
        meta.Duration = 7200;
        meta.GeneralState = state;
        // The end lies 7200 - agoSeconds from now: 3600 leaves an hour, 7201 puts the end one
        // second in the past.
        meta.StartDate = static_cast<std::uint32_t>(Now() - agoSeconds);
        meta.Flags = Bit(Flag::ConditionsPassed) | flags;
        meta.RestartsData = std::make_shared<SnakesAndLaddersEventRestartsData>();
        return meta;
    }
    void Initialize() {
        _states.Initialize([this] { ++_stateChanges; });
    }
    // The timers wait in engine time: one frame a second.
    void RunFor(int seconds) {
        // CTime jumps the whole way before the first frame, so whatever wakes during the frames
        // already reads the later time.
        Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(seconds));
        _host.StepFrames(seconds, 1.0f);
    }
    Strings StatesSent() const {
        Strings values;
        for (const auto& event : _recorder->EventsNamed("lo_state")) {
            values.push_back(event.Param("state").value_or("-"));
        }
        return values;
    }
    std::pair<State, Reason> Finish() const {
        return {_event.Record.GeneralState, _event.Record.FinishReason};
    }
    bool Did(std::string_view entry) const { return std::ranges::count(_event.Log, entry) > 0; }

    // The order of these members matters, because they are built from top to bottom: _stateSource
    // needs _record, _event needs both, and _states needs the host, the conditions and the
    // terminator. Destruction runs the other way, so the controller goes first.
    SnakesAndLaddersEventMetaData _record;
    RaceAnalyticsSource _stateSource{_record, _data};
    StateHost _event{_record, _stateSource};
    Core::CommonEventStartConditions _conditions{std::nullopt, 104, 7};
    Core::CommonEventTerminator _terminator{Grace, Core::EventsTimerBehaviour::Instance()};
    SnakesAndLaddersEventFinishConditions _finish{Core::EventsTimerBehaviour::Instance()};
    SnakesAndLaddersEventStateController _states{
        {_event, _conditions, _terminator, _finish, &RaceFixture::Now}};
    int _stateChanges = 0;
};

// A timeout leads to the finish popup only if the banner or the card had been shown; otherwise the
// event ends at once with nothing shown. Completing the board gives the popup without either flag.
// Once the 48 h are over the event ends even if its banner was shown: found that late it offers no
// popup, while a finished event still inside them gets the popup first and the end when they run
// out.
TEST_F(SnlEventStates, EachWayAnEventEndsOnADrivenClock) {
    struct Case {
        const char* Name;
        State Stored;
        std::int64_t StartedAgo;
        std::uint64_t Flags;
        // After Initialize and a launch attempt.
        std::function<void()> Act;
        std::pair<State, Reason> Expected;
        bool Popup;
        bool Ended;
        const char* StateSent;
    };
    // Returns a function, so the time moves when the case is run and not while the table is being
    // built.
    const auto run = [this](int seconds) { return [this, seconds] { RunFor(seconds); }; };
    // With 3600 s of the two hours gone, 3601 s more pass the end by one second. The grace case
    // starts 10 s before the 48 h are over and runs for 11. Its reason stays None because the
    // stored record was already Finished with no reason set.
    const Case cases[] = {
        {"the end passes, no banner ever shown",
         State::Active,
         3600,
         0,
         run(3601),
         {State::Finished, Reason::Timeout},
         false,
         true,
         "time_out"},
        {"the end passes after the banner was shown",
         State::Active,
         3600,
         Bit(Flag::BannerShown),
         run(3601),
         {State::Finished, Reason::Timeout},
         true,
         false,
         "time_out"},
        {"the end passes after the card was shown",
         State::Active,
         3600,
         Bit(Flag::WidgetShown),
         run(3601),
         {State::Finished, Reason::Timeout},
         true,
         false,
         "time_out"},
        {"the player reaches the last cell",
         State::Active,
         60,
         0,
         [this] { _event.Completed.Invoke(); },
         {State::Finished, Reason::Complete},
         true,
         false,
         "completed"},
        {"found 48 h + 1 s past its end",
         State::Active,
         7200 + Grace + 1,
         Bit(Flag::BannerShown),
         nullptr,
         {State::Finished, Reason::Timeout},
         false,
         true,
         "terminated"},
        {"the grace runs out while the game runs",
         State::Finished,
         7200 + Grace - 10,
         Bit(Flag::BannerShown),
         run(11),
         {State::Finished, Reason::None},
         true,
         true,
         "terminated"},
        {"found past its end, never seen",
         State::Active,
         7201,
         0,
         nullptr,
         {State::Finished, Reason::Timeout},
         false,
         true,
         "time_out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        _event.Record = Record(c.Stored, c.StartedAgo, c.Flags);
        _event.Log.clear();
        _event.FullUi = false;
        _recorder->Clear();
        // Each case gets its own finish conditions, terminator and controller, so that no timer or
        // termination from the case before can change the result. The controller is declared last
        // and so destroyed first, while the objects it was given still exist.
        SnakesAndLaddersEventFinishConditions finish{Core::EventsTimerBehaviour::Instance()};
        Core::CommonEventTerminator terminator{Grace, Core::EventsTimerBehaviour::Instance()};
        SnakesAndLaddersEventStateController states{
            {_event, _conditions, terminator, finish, &RaceFixture::Now}};
        states.Initialize([] {});
        states.TryLaunch();
        // The cases without an Act are already past their end when loaded: Initialize and
        // TryLaunch alone must finish them.
        if (c.Act) {
            c.Act();
        }
        EXPECT_EQ(Finish(), c.Expected);
        EXPECT_EQ(Did("popup"), c.Popup);
        EXPECT_EQ(Did("end"), c.Ended);
        EXPECT_EQ(states.IsTerminated(), c.Ended);
        EXPECT_EQ(std::ranges::count(StatesSent(), c.StateSent), 1) << ::testing::PrintToString(StatesSent());
    }
}

TEST_F(SnlEventStates, AStoredStateOutsideTheFourIsSavedAsIdleAndLaunchesOnceEveryPackageIsIn) {
    _event.Record.GeneralState = static_cast<State>(7);
    _event.Registered = false;
    Initialize();
    EXPECT_EQ(_event.Record.GeneralState, State::Idle);
    EXPECT_GE(_event.CommonSaves, 1);
    // Comparing the whole log shows that Initialize asks for the validation and for nothing else.
    EXPECT_EQ(_event.Log, Strings{"validate"});

    _states.TryLaunch();
    _states.TryLaunch();
    EXPECT_FALSE(Did("launch")) << "a package is missing";
    // Each refused attempt sends "wait" again. Once launched, a further attempt neither launches
    // nor reports a second start.
    EXPECT_EQ(std::ranges::count(StatesSent(), "wait"), 2);
    _event.Registered = true;
    _states.TryLaunch();
    _states.TryLaunch();
    EXPECT_EQ(_event.Record.GeneralState, State::Active);
    EXPECT_EQ(std::ranges::count(_event.Log, "launch"), 1);
    EXPECT_EQ(_stateChanges, 1);
    EXPECT_EQ(_recorder->EventsNamed("lo_start").size(), 1u);
}

TEST_F(SnlEventStates, ARestartedRunKeepsItsEndAndLaysANewBoardAtItsLaunch) {
    // Completed with 13 h of a 7-day run left, one restart of at least 12 h allowed.
    _event.Record = Record(State::IdleRestarted, 7 * 86400 - 13 * 3600,
                           Bit(Flag::BalanceApplied) | Bit(Flag::BannerShown) | Bit(Flag::FinishPopupShown));
    // Replaces the two hours that Record set. The start is 558000 s ago and the duration 604800 s,
    // so 46800 s are left, which is 13 h.
    _event.Record.Duration = 7 * 86400;
    *_event.Record.RestartsData = {12, 1, 0};
    // Read before Initialize, which moves the start and shortens the duration.
    const std::uint32_t end = SnakesAndLaddersEventMetaDataExt::EndDate(_event.Record);
    Initialize();
    EXPECT_EQ(_event.Record.RestartsData->RestartNumber, 1u);
    EXPECT_EQ(SnakesAndLaddersEventMetaDataExt::EndDate(_event.Record), end);
    EXPECT_EQ(_event.Record.StartDate, Now());
    EXPECT_EQ(_event.Record.Flags & ~Bit(Flag::ConditionsPassed), Bit(Flag::IsRestarted))
        << "the run's flags are cleared: the next validation lays a new board";
    _states.TryLaunch();
    EXPECT_EQ(_event.Record.GeneralState, State::Active);
    EXPECT_TRUE(Did("launch"));

    _states.OnRestartPopupOpen();
    _states.OnRestartPopupOpen();
    EXPECT_TRUE((_event.Record.Flags & Bit(Flag::RestartPopupShown)) != 0);
    EXPECT_TRUE(_states.IsOpenRestartPopup());
}

TEST_F(SnlEventStates, TheFinishPopupOpensOnceAndTheNextBannerShowEndsTheEvent) {
    _event.Record = Record(State::Active, 60, 0);
    Initialize();
    _states.TryLaunch();
    _event.Completed.Invoke();
    ASSERT_TRUE(Did("popup"));
    EXPECT_TRUE(
        SnakesAndLaddersEventMetaDataExt::CanShowFinishPopupFromStartScreen(_event.Record, true, false));

    _states.OnFinishPopupOpenFromStartScreen();
    EXPECT_TRUE(Did("light finish"));
    EXPECT_FALSE(
        SnakesAndLaddersEventMetaDataExt::CanShowFinishPopupFromStartScreen(_event.Record, true, false));
    // Closing the popup only hides the banner; the end waits for the next banner show, which sets
    // BannerShownAfterFinish.
    _states.OnFinishPopupClosedFromStartScreen();
    EXPECT_TRUE(Did("hide banner"));
    EXPECT_FALSE(Did("end"));

    _states.OnBannerShown();
    EXPECT_TRUE(Did("enemies"));
    EXPECT_TRUE((_event.Record.Flags & Bit(Flag::BannerShownAfterFinish)) != 0);
    EXPECT_TRUE(Did("end"));
    EXPECT_TRUE(_states.IsTerminated());
    _states.OnBannerHide();
    EXPECT_EQ(std::ranges::count(_event.Log, "end"), 1) << "the end runs once";
}

TEST_F(SnlEventStates, AFinishedEventWhosePackagesAreMissingAtStartEndsWithoutShowingAnything) {
    // This event ended 100 s ago, far inside the 48 h, so it is the missing download and not the
    // terminator that ends it.
    _event.Record = Record(State::Finished, 7300, Bit(Flag::BannerShown));
    _event.Record.FinishReason = Reason::Timeout;
    _event.Downloaded = false;
    Initialize();
    EXPECT_TRUE(Did("end"));
    EXPECT_FALSE(Did("validate"));
    EXPECT_FALSE(Did("popup"));
}

// The registrar's four registrations, each followed by a launch attempt.
TEST(SnlPackagesRegistrar, LaunchesOnlyOnceAllFourAreRegisteredInAnyOrder) {
    int attempts = 0;
    int unregistered = 0;
    SnakesAndLaddersEventPackagesRegistrar registrar(nullptr, 7);
    registrar.Initialize(
        {}, {}, {}, [&] { ++attempts; }, [&] { ++unregistered; });
    registrar.RegisterLevels({}, {});
    registrar.RegisterLocalization();
    registrar.RegisterBanner({});
    // Each registration makes its own launch attempt, even while others are missing. Refusing is
    // left to the one called, as TryLaunch does by sending "wait".
    EXPECT_EQ(attempts, 3);
    EXPECT_FALSE(registrar.IsAllRegistered()) << "the resources failed";
    registrar.RegisterResources({});
    EXPECT_TRUE(registrar.IsAllRegistered());
    registrar.UnregisterAll();
    EXPECT_EQ(unregistered, 1);
    EXPECT_TRUE(registrar.IsAllRegistered()) << "the flags stay";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
