/*
 * Runs a real PreparationEvent over recording fakes and a hand-moved clock, and checks its states,
 * saved data, analytics, trackers and popups. The fixture owns the fakes and the one live event,
 * while the saved data outlives that event, so resetting the instance and starting again plays a
 * restart. The fake windows and trackers merely log, so a test moves the clock, sets the state and
 * fires popup callbacks itself. The later tests build finish strategies directly over such an
 * event and go through their rules in tables of cases.
 */
#include "HolidayEventFake.h"
#include "PreparationEventFakes.h"
#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/holiday/event/IHolidayEventTrackers.h"
#include "events/holiday/event/IHolidayWindows.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/packages/IHolidayShowRequests.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using State = PreparationEventState;
using Type = FinishEventStrategyType;

constexpr std::uint32_t Id = 9001;
constexpr std::uint32_t Day = 86'400;

// The clock in Unix seconds, the unit of the saved start and finish, so the values compare
// directly.
std::uint32_t Now() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}
// Moves the static clock that the event reads too. Steps add up within a test, also across the
// rows of a table, so expected dates are counted from the event's own start.
void Advance(std::int64_t seconds) {
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

Core::Records::MasterConfigEvent Config(std::uint32_t durationSec = 7 * Day) {
    Core::Records::MasterConfigEvent config;
    // A new meta for each call: a test can change the meta of an update without touching the one
    // the running event was given.
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config.Meta->EventType = PreparationEvent::EventTypeId;
    config.Meta->EventId = Id;
    config.Meta->UpdatedAtUnix = 100;
    config.Meta->AnalyticsId = "holiday_9001";
    config.Meta->DurationSec = durationSec;
    // Equal values keep their config order: 502 is the first of the lowest.
    config.Awards = {{503, 7}, {502, 1}, {501, 1}};
    return config;
}

// Notes every request; the popups open as the test says.
class FakeWindows final : public IHolidayWindows {
public:
    std::vector<std::string> Calls;
    bool WinOpens = false;
    bool LoseOpens = false;
    bool AvatarOpens = false;
    bool PromoOpens = true;
    // Empty until OpenPromoPopup has been called; firing either callback earlier would throw
    // std::bad_function_call.
    std::function<void()> PromoOpened;
    std::function<void()> PromoClosed;

    void RequestShowBanner(PreparationEvent&) override { Calls.push_back("show banner"); }
    void RequestHideBanner(std::uint32_t) override { Calls.push_back("hide banner"); }
    void OnShowBanner(PreparationEvent&) override {}
    void OnHideBanner(PreparationEvent&) override {}
    void RequestShowPopup(PreparationEvent&) override { Calls.push_back("popups"); }
    bool OpenPromoPopup(PreparationEvent&, std::string_view placement, std::function<void()> onOpen,
                        std::function<void()> onClosed) override {
        Calls.push_back("promo " + std::string(placement));
        // Kept instead of run, so that the test chooses when the popup opens and closes. They are
        // stored even when PromoOpens makes the call return false.
        PromoOpened = std::move(onOpen);
        PromoClosed = std::move(onClosed);
        return PromoOpens;
    }
    void ClosePromoPopup() override { Calls.push_back("close promo"); }
    // The callback is dropped, so nothing follows from a finish popup by itself; the tests call
    // the Opened and Closed notifications directly.
    bool OpenFinishWinPopup(PreparationEvent&, std::function<void()>) override {
        Calls.push_back("win popup");
        return WinOpens;
    }
    bool OpenFinishLosePopup(PreparationEvent&, std::function<void()>) override {
        Calls.push_back("lose popup");
        return LoseOpens;
    }
    bool TryOpenRewardAvatarPopup(PreparationEvent&, std::string_view) override {
        Calls.push_back("avatar popup");
        return AvatarOpens;
    }
};

class FakeTrackers final : public IHolidayEventTrackers {
public:
    std::vector<std::string> Calls;
    bool Finish = false;
    bool AutoFinish = false;
    void TrackFinish(PreparationEvent&) override { Note("finish", Finish, true); }
    void RemoveTrackFinish(PreparationEvent&) override { Note("finish", Finish, false); }
    void TrackAutoFinish(PreparationEvent&) override { Note("auto", AutoFinish, true); }
    void RemoveTrackAutoFinish(PreparationEvent&) override { Note("auto", AutoFinish, false); }

private:
    // Logs changes, not calls: tracking what is already tracked adds no entry, while a removal
    // followed by a new tracking gives "-finish", "+finish". An empty log therefore means that the
    // tracker never changed, not that it was never called.
    void Note(const char* name, bool& tracked, bool on) {
        if (tracked != on) {
            Calls.push_back(std::string(on ? "+" : "-") + name);
        }
        tracked = on;
    }
};

class PreparationEventTest : public HolidayEventTest {
protected:
    PreparationEventTest() {
        // A set start makes the dates repeatable: seven days of 86,400 seconds end at
        // 1,800,604,800. It also undoes whatever an earlier test did to the static clock.
        Corvane::Core::CTime::SetUtcNow(Core::Records::DateTimeExt::FromUnixTimestamp(1'800'000'000));
        // Has to come before Make, which hands the event the address of this bridge. The awards
        // member already exists here, as members are built before the constructor body runs.
        awardsBridge.Initialize(awards);
    }

    PreparationEvent& Make(Core::Records::MasterConfigEvent config = Config()) {
        // The 4 returned by the lambda among these arguments is the content segment the first test
        // expects. The assignment destroys the previous event only after the new one is built, so
        // tests that need the old one gone first call instance.reset() themselves.
        instance = std::make_unique<PreparationEvent>(
            PreparationEvent::Deps{
                saved, door, assets, show, windows, trackers, nullptr, &awardsBridge, [] { return 4U; },
                nullptr, nullptr,
                [this](std::uint32_t, HolidaySettingsKind kind, Core::Records::EventPackageType source,
                       const nlohmann::json&) {
                    // Added without a check for duplicates, so a setting registered twice would
                    // show up as a longer list.
                    registered.push_back({kind, source});
                },
                [this](std::uint32_t, HolidaySettingsKind kind, Core::Records::EventPackageType source) {
                    std::erase(registered, std::pair{kind, source});
                },
                false, false},
            std::move(config));
        return *instance;
    }
    // The reference is valid until the instance is reset or made again.
    PreparationEvent& Started(Core::Records::MasterConfigEvent config = Config()) {
        auto& made = Make(std::move(config));
        made.InitState();
        return made;
    }
    // "state message" of each "lo_state".
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const auto& sent : analytics->EventsNamed("lo_state")) {
            // A missing parameter reads as empty text and the space is added regardless, which is
            // why a "new" state without a message is expected as "new " with a trailing space.
            states.push_back(sent.Param("state").value_or("") + " " + sent.Param("message").value_or(""));
        }
        return states;
    }
    std::vector<std::string> FinishReasons() const {
        std::vector<std::string> reasons;
        for (const auto& sent : analytics->EventsNamed("lo_finish")) {
            reasons.push_back(sent.Param("reason").value_or(""));
        }
        return reasons;
    }

    NoAssets assets;
    HolidayNoShowRequests show;
    FakeWindows windows;
    FakeTrackers trackers;
    std::shared_ptr<FakeAwards> awards = std::make_shared<FakeAwards>();
    Core::SubControllerAwards awardsBridge;
    std::vector<std::pair<HolidaySettingsKind, Core::Records::EventPackageType>> registered;
    // Declared last and so destroyed first: the event holds the bridge's address and lambdas that
    // use this fixture, and they must still be there when its destructor runs.
    std::unique_ptr<PreparationEvent> instance;
};

TEST_F(PreparationEventTest, WithoutStartConditionsTheEventStartsInsideInitState) {
    const auto start = Now();
    auto& ev = Make();
    EXPECT_EQ(ev.SavedState(), State::New);
    ev.InitState();

    EXPECT_EQ(ev.SavedState(), State::Active);
    EXPECT_EQ(ev.Data().StartTime(), start);
    EXPECT_EQ(ev.Data().FinishTime(), start + 7 * Day);
    EXPECT_EQ(ev.ContentSegment(), 4U);
    EXPECT_TRUE(ev.Data().IsSegmentSet());
    EXPECT_FALSE(ev.IsSkipped());
    // An ASSERT, since the next lines index into the list and must not run on a shorter one.
    ASSERT_EQ(States().size(), 3U);
    EXPECT_EQ(States()[0], "new ");
    // "wait wait_condition" is 19 characters long; cutting there leaves the rest of the message
    // free to change.
    EXPECT_EQ(States()[1].substr(0, 19), "wait wait_condition");
    EXPECT_TRUE(trackers.Finish);
    // Compares the whole log, so it fixes order and number: the hides come before the single show,
    // and the popups are asked for last.
    EXPECT_EQ(windows.Calls,
              (std::vector<std::string>{"hide banner", "hide banner", "show banner", "popups"}));
    // Every award is asked for in config order, for its picture.
    EXPECT_EQ(awards->Cached, (std::vector<std::uint32_t>{503, 502, 501}));
    // Without a balance both strategies are Dummy and nothing can show.
    EXPECT_EQ(ev.FinishStrategy().Type(), Type::Dummy);
    EXPECT_EQ(ev.LevelsStrategy(), LevelsStrategyType::Dummy);
    EXPECT_EQ(ev.Stage(), 0U);
    EXPECT_EQ(ev.Progress(), 0.0F);
    EXPECT_FALSE(ev.CanShowBanner());
    EXPECT_FALSE(ev.CanShowWidget());
}

TEST_F(PreparationEventTest, ASavedStateIsResumedAndNotReported) {
    Started();
    // Only the instance goes; the saved data stays in the fixture and is what the second Started
    // finds. The logs are cleared next, so that reports of the first run are not taken for new
    // ones.
    instance.reset();
    analytics->Clear();
    windows.Calls.clear();
    auto& again = Started();
    EXPECT_EQ(again.SavedState(), State::Active);
    EXPECT_TRUE(States().empty());
    EXPECT_TRUE(trackers.Finish);
}

TEST_F(PreparationEventTest, AnUnknownSavedStateReadsAsNew) {
    // Stored before the event is built, so that InitState meets the odd value as saved data. It is
    // expected to report "new" and go on to Active within the same call.
    saved.Event(Id).SetState(static_cast<State>(9));
    saved.Event(Id).Save();
    auto& ev = Started();
    EXPECT_EQ(States().at(0), "new ");
    EXPECT_EQ(ev.SavedState(), State::Active);
}

// A changed duration moves the finish counted from the original start, not from the moment of the
// update. In the "shorter" row three days are played and the new length is two, so the finish
// lands a day in the past and the tracker is still re-armed.
TEST_F(PreparationEventTest, ConfigUpdates) {
    struct Case {
        const char* name;
        std::uint32_t duration;
        std::int64_t played;
        std::uint32_t updatedAt;
        std::int64_t finishFromStart;
        std::vector<std::string> trackerCalls;
    };
    const std::vector<Case> cases = {
        // An equal meta replaces the config and re-arms nothing.
        {"equal meta", 7 * Day, Day, 100, 7 * Day, {}},
        {"longer", 9 * Day, Day, 100, 9 * Day, {"-finish", "+finish"}},
        {"shorter", 2 * Day, 3 * Day, 100, 2 * Day, {"-finish", "+finish"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& ev = Started();
        const auto start = ev.Data().StartTime();
        Advance(c.played);
        // Starting has already logged a "+finish"; without the clear it would appear in front of
        // the expected calls.
        trackers.Calls.clear();
        auto update = Config(c.duration);
        update.Meta->UpdatedAtUnix = c.updatedAt;
        update.Awards = {{777, 1}};
        ev.MergeFromEvent(update);
        EXPECT_EQ(ev.Data().FinishTime(), start + c.finishFromStart);
        EXPECT_EQ(trackers.Calls, c.trackerCalls);
        EXPECT_EQ(ev.Config().Awards.front().AwardId, 777U);
        // Hiding removes the saved data. Without it the next row would resume this row's event and
        // its old start date instead of starting a new one.
        ev.HideEvent(false);
        instance.reset();
    }
}

// A duration near 2^32 ends at the last 32-bit date, at the start and at a
// config update alike, not at a wrapped date already past.
TEST_F(PreparationEventTest, AFinishNearTheEndOfTimeSaturatesInsteadOfWrapping) {
    // Added to the start of 1,800,000,000 this gives 6,094,967,000, above the 32-bit limit of
    // 4,294,967,295. Wrapped, it would be 1,799,999,704, which is 296 seconds before the start,
    // and the event would count as skipped.
    constexpr std::uint32_t FarDuration = 4'294'967'000u;
    auto& ev = Started(Config(FarDuration));
    EXPECT_EQ(ev.Data().FinishTime(), 4'294'967'295u);
    EXPECT_FALSE(ev.IsSkipped());
    // One second less makes the meta differ, because an equal one would leave the finish as it is
    // and the update would prove nothing. The sum is still far above the limit.
    ev.MergeFromEvent(Config(FarDuration - 1));
    EXPECT_EQ(ev.Data().FinishTime(), 4'294'967'295u);
}

TEST_F(PreparationEventTest, AStartAlreadyPastItsFinishIsSkipped) {
    // With a duration of 0 the finish equals the start, and that already counts as past. The event
    // still becomes Active, but it is marked as skipped.
    auto& ev = Started(Config(0));
    EXPECT_TRUE(ev.IsSkipped());
    EXPECT_EQ(ev.SavedState(), State::Active);
    // No "active" report for a skipped start.
    EXPECT_EQ(States().size(), 2U);
    // For a skipped event the banner is still noted as shown in the data, while the start report
    // is left out.
    ev.OnShowBanner();
    EXPECT_TRUE(analytics->EventsNamed("lo_start").empty());
    EXPECT_TRUE(ev.Data().IsBannerShown());
    EXPECT_FALSE(ev.TryShowPromoPopupFromStartScreen(nullptr));
    ev.HideEvent(false);
    EXPECT_EQ(FinishReasons(), (std::vector<std::string>{"skipped"}));
}

TEST_F(PreparationEventTest, TheBannerStartsTheEventOnce) {
    auto& ev = Started();
    ev.OnShowBanner();
    ev.OnShowBanner();
    EXPECT_EQ(analytics->EventsNamed("lo_start").size(), 1U);
}

TEST_F(PreparationEventTest, HideEventEndsForGoodAndRemovesTheData) {
    struct Case {
        const char* name;
        bool win;
        const char* reason;
    };
    for (const auto& c : {Case{"time", false, "time"}, Case{"win", true, "win"}}) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        auto& ev = Started();
        // The reason follows this flag and not the clock: no time has passed here, yet an event
        // that is not won reports "time".
        ev.Data().SetIsWin(c.win);
        std::vector<State> changes;
        // Subscribed after the start, so the list is to hold the final change and none of those
        // made by InitState.
        auto sub = ev.StateChanged().Subscribe([&](State state) { changes.push_back(state); });
        ev.HideEvent(false);
        EXPECT_EQ(changes, (std::vector<State>{State::FullyFinished}));
        EXPECT_EQ(ev.SavedState(), State::FullyFinished);
        EXPECT_TRUE(ev.IsRemoved());
        EXPECT_FALSE(trackers.Finish);
        EXPECT_EQ(FinishReasons(), (std::vector<std::string>{c.reason}));
        // A final state is kept: no later change is taken.
        ev.SetState(State::Active, false);
        EXPECT_EQ(ev.SavedState(), State::FullyFinished);
        EXPECT_EQ(changes.size(), 1U);
        instance.reset();
        // The next instance of the id starts afresh.
        EXPECT_EQ(saved.Event(Id).State(), State::New);
        EXPECT_EQ(saved.Event(Id).StartTime(), 0U);
    }
}

// 502 and 501 share the lowest value 1, and 502 is listed first. The reported time is in seconds
// since the start, hence "90" after a step of 90.
TEST_F(PreparationEventTest, ClaimAwardTakesTheFirstLowestAward) {
    auto& ev = Started();
    Advance(90);
    ev.ClaimAward();
    ASSERT_EQ(awards->Claimed.size(), 1U);
    EXPECT_EQ(awards->Claimed[0], std::make_pair(502U, true));
    const auto claims = analytics->EventsNamed("lo_reward_claim");
    ASSERT_EQ(claims.size(), 1U);
    EXPECT_EQ(claims[0].Param("time_1s"), "90");
    EXPECT_NE(claims[0].Param("message").value_or("").find("502"), std::string::npos);
}

TEST_F(PreparationEventTest, AClockSetBackBeforeTheStartClaimsAtTimeZero) {
    auto& ev = Started();
    Advance(-Day);
    ev.ClaimAward();
    EXPECT_EQ(analytics->EventsNamed("lo_reward_claim").at(0).Param("time_1s"), "0");
}

TEST_F(PreparationEventTest, ThePromoPopupNeedsEveryPackageAndClosesWhenTheEventEnds) {
    auto config = Config();
    config.Packages = {Package(1, 10), Package(2, 20), Package(4, 40)};
    // Two of three packages are present, so the first attempt must fail without asking for the
    // popup. Adding the third key later is enough for the same event to succeed, with no restart.
    door.Downloaded = {Key(config.Packages[0]), Key(config.Packages[1])};
    auto& ev = Started(config);
    EXPECT_EQ(ev.PackagesData().PackagesCurrent().size(), 3U);
    EXPECT_FALSE(ev.TryShowPromoPopupFromStartScreen(nullptr));
    EXPECT_TRUE(windows.Calls.empty() || windows.Calls.back() != "promo g_startscreen");

    door.Downloaded.insert(Key(config.Packages[2]));
    int done = 0;
    ASSERT_TRUE(ev.TryShowPromoPopupFromStartScreen([&] { ++done; }));
    EXPECT_EQ(windows.Calls.back(), "promo g_startscreen");
    windows.PromoOpened();
    // The clock is brought to the finish date before the state is set, so that the two agree when
    // the event handles the change.
    Advance(7 * Day);
    ev.SetState(State::Finished, false);
    EXPECT_NE(std::ranges::find(windows.Calls, "close promo"), windows.Calls.end());
    // The fake's ClosePromoPopup only logs, so the test has to report the closing itself. By then
    // the caller's callback must have run exactly once.
    windows.PromoClosed();
    EXPECT_EQ(done, 1);
    // Closed: later changes reach no popup.
    windows.Calls.clear();
    ev.HideEvent(false);
    EXPECT_EQ(std::ranges::find(windows.Calls, "close promo"), windows.Calls.end());
}

// Kind and source together form the key: four calls with one repeated pair leave three entries.
// Removal goes by source alone, so dropping Banner takes both Sound and Themes and leaves the
// Sound entry that came from Resources.
TEST_F(PreparationEventTest, SettingsAreRegisteredOncePerKindAndSource) {
    auto& ev = Started();
    using Source = Core::Records::EventPackageType;
    ev.AddSettings(HolidaySettingsKind::Sound, Source::Banner, {});
    ev.AddSettings(HolidaySettingsKind::Sound, Source::Banner, {});
    ev.AddSettings(HolidaySettingsKind::Themes, Source::Banner, {});
    ev.AddSettings(HolidaySettingsKind::Sound, Source::Resources, {});
    EXPECT_EQ(registered.size(), 3U);
    EXPECT_TRUE(ev.HasSettings(HolidaySettingsKind::Sound, Source::Banner));
    ev.RemoveSettings(Source::Banner);
    EXPECT_FALSE(ev.HasSettings(HolidaySettingsKind::Sound, Source::Banner));
    EXPECT_FALSE(ev.HasSettings(HolidaySettingsKind::Themes, Source::Banner));
    EXPECT_EQ(registered, (decltype(registered){{HolidaySettingsKind::Sound, Source::Resources}}));
}

// The finish rules of each kind over an event that has finished by time.
class FinishStrategyTest : public PreparationEventTest {
protected:
    // Steps to the exact finish second and then sets the state by hand, because the fake trackers
    // never call back when the time is up.
    PreparationEvent& Finished() {
        auto& ev = Started();
        Advance(7 * Day);
        ev.SetState(State::Finished, false);
        return ev;
    }
};

TEST_F(FinishStrategyTest, TimesFollowTheSavedFinish) {
    auto& ev = Started();
    // Built beside the event's own strategy, which is Dummy without a balance; this way each type
    // can be tested on the same event.
    FinishEventStrategy strategy(Type::ByTime, ev, windows, trackers);
    EXPECT_FALSE(strategy.IsFinishedByTime());
    Advance(7 * Day);
    EXPECT_TRUE(strategy.IsFinishedByTime());
    EXPECT_FALSE(strategy.IsAutoFinishedByTime());
    // 2880 minutes are 172,800 seconds, or two days after the finish. The two limits differ at the
    // edge: the finish counts from its exact second, the auto-finish only from one second past its
    // own.
    Advance(2880 * 60);
    EXPECT_FALSE(strategy.IsAutoFinishedByTime());
    Advance(1);
    EXPECT_TRUE(strategy.IsAutoFinishedByTime());
    // An event that never started is neither.
    ev.Data().SetFinishTime(0);
    EXPECT_FALSE(strategy.IsFinishedByTime());
    EXPECT_FALSE(strategy.IsAutoFinishedByTime());
}

TEST_F(FinishStrategyTest, EnteringFinishedArmsTheAutoFinish) {
    // Entering Finished swaps the trackers: the one for the finish is dropped and the one for the
    // auto-finish takes its place, until hiding the event removes that too.
    auto& ev = Finished();
    EXPECT_TRUE(trackers.AutoFinish);
    EXPECT_FALSE(trackers.Finish);
    EXPECT_EQ(windows.Calls.back(), "popups");
    ev.HideEvent(true);
    EXPECT_FALSE(trackers.AutoFinish);
}

// Without a win nothing is tried. With one, the win popup comes first and the avatar popup is the
// fallback, or the first choice when the finish popup is to be skipped. If neither opens,
// ByTimeAndWin ends the event, whereas ByTime leaves it as it is.
TEST_F(FinishStrategyTest, WinPopupRules) {
    struct Case {
        Type type;
        bool win, skip, winOpens, avatarOpens;
        bool shown;
        std::vector<std::string> calls;
        bool hidden;
    };
    const std::vector<Case> cases = {
        {Type::ByTimeAndWin, false, false, true, true, false, {}, false},
        {Type::ByTimeAndWin, true, false, true, false, true, {"win popup"}, false},
        {Type::ByTimeAndWin, true, true, true, true, true, {"avatar popup"}, false},
        {Type::ByTimeAndWin,
         true,
         false,
         false,
         false,
         false,
         {"win popup", "avatar popup", "hide banner"},
         true},
        {Type::ByTime, true, false, false, false, false, {"win popup", "avatar popup"}, false},
        {Type::Dummy, true, true, false, true, true, {"avatar popup"}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        auto& ev = Started();
        // Both flags are set in each row, since a row that does not end the event leaves its saved
        // data for the next Started to resume.
        ev.Data().SetIsWin(c.win);
        ev.Data().SetNeedSkipFinishPopup(c.skip);
        windows.WinOpens = c.winOpens;
        windows.AvatarOpens = c.avatarOpens;
        // Starting logs banner and popup requests of its own, so the log is emptied just before
        // the call under test.
        windows.Calls.clear();
        FinishEventStrategy strategy(c.type, ev, windows, trackers);
        EXPECT_EQ(strategy.TryShowFinishWinPopup(nullptr), c.shown);
        EXPECT_EQ(windows.Calls, c.calls);
        EXPECT_EQ(ev.SavedState() == State::FullyFinished, c.hidden);
        if (c.hidden) {
            EXPECT_EQ(FinishReasons().back(), "win");
        }
        instance.reset();
    }
}

// Before the finish the call does nothing. After it, the popup shows if the banner was seen, no
// finish popup was opened before, the auto-finish has not passed and the window opens. Each
// finished row that fails one of these expects the event to end instead of waiting on. The
// auto-finished row is 172,801 seconds past the finish, one more than the limit.
TEST_F(FinishStrategyTest, LosePopupRules) {
    struct Case {
        const char* name;
        bool finished, seen, skip, opens;
        std::int64_t after;
        bool shown, hidden;
    };
    const std::vector<Case> cases = {
        {"not finished", false, true, false, true, 0, false, false},
        {"seen", true, true, false, true, 0, true, false},
        {"never seen", true, false, false, true, 0, false, true},
        {"popup done", true, true, true, true, 0, false, true},
        {"auto-finished", true, true, false, true, 2880 * 60 + 1, false, true},
        {"does not open", true, true, false, false, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& ev = c.finished ? Finished() : Started();
        // Set by hand, because the fake windows log the banner request but never report the banner
        // as shown.
        ev.Data().SetIsBannerShown(c.seen);
        ev.Data().SetNeedSkipFinishPopup(c.skip);
        Advance(c.after);
        windows.LoseOpens = c.opens;
        EXPECT_EQ(ev.TryShowFinishLosePopup(nullptr), c.shown);
        EXPECT_EQ(ev.SavedState() == State::FullyFinished, c.hidden);
        instance.reset();
    }
}

// Opening a popup may hide the banner, and closing it may end the event, depending on the type.
// ByTimeAndWin does both for either popup, ByTime only for the lose popup, and Dummy for neither.
TEST_F(FinishStrategyTest, PopupNotifications) {
    struct Case {
        Type type;
        bool winOpenedHides, winClosedEnds, loseOpenedHides, loseClosedEnds;
    };
    for (const auto& c :
         {Case{Type::ByTimeAndWin, true, true, true, true}, Case{Type::ByTime, false, false, true, true},
          Case{Type::Dummy, false, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        for (const bool win : {true, false}) {
            auto& ev = Finished();
            FinishEventStrategy strategy(c.type, ev, windows, trackers);
            win ? strategy.FinishWinPopupOpened() : strategy.FinishLosePopupOpened();
            EXPECT_EQ(ev.Data().IsBannerHidden(), win ? c.winOpenedHides : c.loseOpenedHides);
            win ? strategy.FinishWinPopupClosed() : strategy.FinishLosePopupClosed();
            EXPECT_EQ(ev.SavedState() == State::FullyFinished, win ? c.winClosedEnds : c.loseClosedEnds);
            instance.reset();
        }
    }
}

TEST_F(FinishStrategyTest, AnOpenedFinishPopupIsNeverOfferedAgain) {
    auto& ev = Finished();
    // Rules out the other ground for refusal: a finished event whose banner was never seen would
    // not offer the lose popup anyway.
    ev.Data().SetIsBannerShown(true);
    ev.FinishLosePopupOpened();
    EXPECT_TRUE(ev.Data().NeedSkipFinishPopup());
    // The skip flag has to come back from the saved data, as the object that set it is gone.
    // LoseOpens is then true, so a refusal cannot come from the fake window.
    instance.reset();
    auto& again = Started();
    windows.LoseOpens = true;
    windows.Calls.clear();
    EXPECT_FALSE(again.TryShowFinishLosePopup(nullptr));
    EXPECT_TRUE(std::ranges::find(windows.Calls, "lose popup") == windows.Calls.end());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
