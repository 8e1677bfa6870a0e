/*
 * Sends every kind of snakes-and-ladders analytics event from a fixed in-memory source and checks
 * what a recorder captured. The tests call the analytics functions on the source, then read the
 * event back by its name and compare its parameter keys or values. The recorder keeps what it is
 * given until cleared, so a test that sends more than once clears it before the next send;
 * otherwise the lookup would find several events of one name. Cases change the source between
 * sends, and the next send reads the changed state.
 */
#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events_snakes_and_ladders/SnlRecordFixtures.h"
#include "fakes/RecordingAnalytics.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

namespace A = SnakesAndLaddersAnalytics;
using Keys = std::vector<std::string>;

// An event as the analytics see it: a player on cell 17 in place 2 with 6
// dice, two opponents and pattern 17 (group 2, game index 4), restart 1.
class FakeSource final : public SnakesAndLaddersAnalyticsSource {
public:
    // Later tests spell these numbers out. The first four numbers of an enemy row and its eighth
    // become the progress text, so {1, 2, 3, 4, {}, 1, 0, 40, 2} gives
    // "id:1,dif:2,thr:3,ses:4,total:40". The id 7 and the version given to _meta come back in the
    // exception report.
    FakeSource() : _meta("snl_7", 7, "snakes-and-ladders", "1.6.2") {
        _metaData = FullMeta(7);
        _metaData.GeneralState = SnakesAndLaddersGeneralState::Active;
        _metaData.Flags = 0;
        _data = FullEventData(2, 1);
        _data.Enemies[0] = {1, 2, 3, 4, {}, 1, 0, 40, 2};
        _data.Enemies[1] = {2, 1, 1, 2, {}, 1, 0, 35, 1};
    }

    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _meta; }
    const SnakesAndLaddersEventMetaData& MetaData() const override { return _metaData; }
    std::uint32_t StartDate() const override { return _metaData.StartDate; }
    std::uint32_t CellPosition() const override { return 17; }
    std::uint32_t Dices() const override { return 6; }
    std::uint32_t LeaderboardPosition() const override { return 2; }
    bool CanWinAwards() const override { return true; }
    // Zero stands for "no award at this place". With the default map only places 1 and 2 carry
    // one, so place 4 returns 0 and a finish there is not a win.
    std::uint32_t AwardIdForPlace(std::uint32_t place) const override {
        const auto found = Awards.find(place);
        return found == Awards.end() ? 0 : found->second;
    }
    const SnakesAndLaddersEventData* EventData() const override { return &_data; }
    SnakesAndLaddersPackagesState Packages() const override { return PackageState; }
    std::uint32_t BalanceDays() const override { return 5; }

    // Meta and Data hand out the same objects that the const getters expose, so an edit made
    // through them is seen by the next send without rebuilding the source.
    SnakesAndLaddersEventMetaData& Meta() { return _metaData; }
    SnakesAndLaddersEventData& Data() { return _data; }
    std::map<std::uint32_t, std::uint32_t> Awards = {{1, 501}, {2, 502}};
    SnakesAndLaddersPackagesState PackageState;

private:
    Core::Analytics::AnalyticsEventMeta _meta;
    SnakesAndLaddersEventMetaData _metaData;
    SnakesAndLaddersEventData _data;
};

// The type and id reappear in the report's object text: for event 7 this package is named
// "ev_7_levels_9".
Core::Records::MasterConfigEventPackage LevelsPackage() {
    Core::Records::MasterConfigEventPackage package;
    package.PackageType = 4;
    package.PackageId = 9;
    return package;
}

class SnlAnalytics : public ::testing::Test {
protected:
    void SetUp() override {
        // Time parameters are measured against this clock, so it has to be fixed before anything
        // is sent. ValuesFollowTheEvent relies on it when it expects a time1s of 100.
        Corvane::Core::CTime::SetUtcNow(Core::Records::DateTimeExt::FromUnixTimestamp(1'700'000'100));
    }
    // Uses EXPECT rather than ASSERT because an ASSERT cannot return from a function with a
    // result. With no match it hands back an empty event, so the caller's comparisons fail instead
    // of reading past the list; with several it reports the count and returns the latest.
    Fakes::RecordedEvent Only(const char* name) const {
        const auto events = _recorder->EventsNamed(name);
        EXPECT_EQ(events.size(), 1u) << name;
        return events.empty() ? Fakes::RecordedEvent{} : events.back();
    }
    Fakes::ScopedRecordingAnalytics _recorder;
    FakeSource _ev;
};

TEST_F(SnlAnalytics, EveryOperationSendsItsParametersInOrder) {
    struct Case {
        const char* Event;
        std::function<void()> Send;
        Keys Expected;
    };
    // Most events carry these three keys first. The exceptions are written out in full below:
    // lo_state puts its state before them, and game_handled_exception has none of them.
    const Keys identity = {"id", "uid", "lo_type"};
    const auto with = [&identity](Keys tail) {
        Keys all = identity;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // The sends are stored as closures, not run here, so each one happens after the loop has
    // cleared the recorder. That matters for lo_progress, which appears twice: the user's version
    // ends with a place and the enemy's does not. Optional keys are covered too: a currency widget
    // adds value, boosters and dice, while dice accepted without a booster text has no boosters
    // key.
    const std::vector<Case> cases = {
        {"lo_state",
         [&] { A::StateActive(_ev); },
         {"state", "id", "uid", "lo_type", "segment_id", "message", "module_ver", "lo_replay_num"}},
        {"lo_start", [&] { A::EventStart(_ev); },
         with({"segment_id", "module_ver", "progress", "lo_replay_num", "balance", "pattern_id"})},
        {"lo_finish", [&] { A::EventFinish(_ev, true); },
         with({"reason", "stage", "segment_id", "module_ver", "lo_replay_num", "pattern_id"})},
        {"lo_progress", [&] { A::OnProgressChangedUser(_ev, 3, 5, 17, 20); },
         with({"segment_id", "module_ver", "object", "time1s", "count", "dice", "type", "from", "to", "state",
               "lo_replay_num", "pattern_id", "place"})},
        {"lo_progress", [&] { A::OnProgressChangedEnemy(_ev, 2, 1'700'000'050, 3, 5, 17, 20); },
         with({"segment_id", "module_ver", "object", "time1s", "count", "dice", "type", "from", "to", "state",
               "lo_replay_num", "pattern_id"})},
        {"lo_deeplink", [&] { A::Deeplink(&_ev, "snakesladders?eventid=7", true); },
         with({"url", "result", "module_ver", "lo_replay_num"})},
        {"lo_banner_click", [&] { A::OnBannerClick(_ev, ""); },
         with({"segment_id", "state", "type", "module_ver", "lo_replay_num"})},
        {"lo_screen", [&] { A::OnScreenShow(_ev, A::ScreenType::ge_no_dice, "ge_screen"); },
         with({"type", "placement", "segment_id", "module_ver", "progress", "place", "dice", "state",
               "lo_replay_num"})},
        {"lo_screen_action",
         [&] { A::OnScreenAction(_ev, A::ScreenType::ge_screen, Core::Analytics::ScreenActionType::play); },
         with({"type", "action", "segment_id", "module_ver", "progress", "place", "dice", "state",
               "lo_replay_num"})},
        {"lo_widget", [&] { A::WidgetShow(_ev, A::WidgetType::currency, 1, 30, "rewarded"); },
         with({"module_ver", "type", "position", "state", "place", "progress", "segment_id", "lo_replay_num",
               "value", "boosters", "dice"})},
        {"lo_widget_action",
         [&] { A::WidgetAction(_ev, A::WidgetType::progress, A::WidgetActionType::open, 0, -1, {}); },
         with({"action", "module_ver", "type", "position", "state", "place", "progress", "segment_id",
               "lo_replay_num"})},
        {"lo_reward_claim",
         [&] {
             A::RewardsClaim(_ev, {{"Coins", 50}});
         },
         with({"time_1s", "segment_id", "message", "module_ver", "lo_replay_num", "pattern_id"})},
        {"lo_onboarding", [&] { A::Onboarding(_ev, "1a"); },
         with({"step", "total_steps", "module_ver", "lo_replay_num"})},
        {"lo_get_dice", [&] { A::OnDiceAccepted(_ev, false, "0", 2, {}); },
         with({"progress", "place", "dice", "source", "count", "module_ver", "lo_replay_num"})},
        {"game_handled_exception",
         [&] {
             A::PackageInvalid(_ev.AnalyticsMeta(), LevelsPackage(), "bad",
                               Core::Analytics::ExceptionReason::parse_error);
         },
         {"module", "version", "source", "reason", "object", "message"}},
    };
    for (const Case& c : cases) {
        _recorder->Clear();
        c.Send();
        // Comparing whole key lists makes a missing, extra or moved parameter fail. Values are
        // left to the tests below.
        EXPECT_EQ(Only(c.Event).ParamKeys(), c.Expected) << c.Event;
    }
}

TEST_F(SnlAnalytics, ValuesFollowTheEvent) {
    A::EventStart(_ev);
    const auto start = Only("lo_start");
    // One entry per enemy in list order, joined by semicolons.
    EXPECT_EQ(start.Param("progress"), "id:1,dif:2,thr:3,ses:4,total:40;id:2,dif:1,thr:1,ses:2,total:35");
    EXPECT_EQ(start.Param("pattern_id"), "2_4");
    EXPECT_EQ(start.Param("balance"), "5");
    EXPECT_EQ(start.Param("lo_replay_num"), "1");

    _recorder->Clear();
    _ev.Data().Enemies.clear();
    // A pattern id of 0 means no pattern, and the parameter is then left out rather than sent as a
    // zero. An empty enemy list is different: its progress key stays and carries a fixed word.
    _ev.Data().RollsPattern->PatternId = 0;
    A::EventStart(_ev);
    EXPECT_EQ(Only("lo_start").Param("progress"), "zero-enemies");
    EXPECT_EQ(Only("lo_start").Param("pattern_id"), std::nullopt);

    _recorder->Clear();
    A::OnProgressChangedUser(_ev, 3, 5, 17, 20);
    const auto user = Only("lo_progress");
    EXPECT_EQ(user.Param("object"), "user");
    EXPECT_EQ(user.Param("time1s"), "100");
    EXPECT_EQ(user.Param("place"), "2");

    _recorder->Clear();
    A::OnDiceAccepted(_ev, true, "0", 4, "rewarded");
    const auto dice = Only("lo_get_dice");
    EXPECT_EQ(dice.CallerName, "OnDiceAccepted");
    // The true flag decides the source: it reads "reward" although "0" was passed as the source
    // text.
    EXPECT_EQ(dice.Param("source"), "reward");
    EXPECT_EQ(dice.Param("boosters"), "rewarded");

    _recorder->Clear();
    A::PackageInvalid(_ev.AnalyticsMeta(), LevelsPackage(), "cant deserialize. path: snl_enemies",
                      Core::Analytics::ExceptionReason::parse_error);
    const auto report = Only("game_handled_exception");
    EXPECT_EQ(report.Param("module"), "snakes-and-ladders");
    EXPECT_EQ(report.Param("version"), "1.6.2");
    EXPECT_EQ(report.Param("source"), "packages");
    // Built from the event id 7, the package kind and the package id 9.
    EXPECT_EQ(report.Param("object"), "ev_7_levels_9");
    EXPECT_EQ(report.Param("reason"), "parse_error");
}

// A promo widget sent with -1 has neither value nor dice. A currency widget sent with 0 still
// reports "0", so zero is an amount and must not be treated as absent; its dice come from the
// source, not from the call.
TEST_F(SnlAnalytics, WidgetValueAndDiceOnlyWhereTheyApply) {
    A::WidgetShow(_ev, A::WidgetType::promo, 2, -1, {});
    const auto promo = Only("lo_widget");
    EXPECT_EQ(promo.Param("value"), std::nullopt);
    EXPECT_EQ(promo.Param("dice"), std::nullopt);
    EXPECT_EQ(promo.Param("position"), "2");
    _recorder->Clear();
    A::WidgetShow(_ev, A::WidgetType::currency, 1, 0, {});
    EXPECT_EQ(Only("lo_widget").Param("value"), "0");
    EXPECT_EQ(Only("lo_widget").Param("dice"), "6");
}

TEST(SnlAnalyticsRules, RollTypes) {
    struct Case {
        std::uint32_t From, Dice, To;
        A::RollType Expected;
    };
    // The rule compares From plus Dice with To on a board of 100 cells. From 10 with 3 dice the
    // plain landing is 13, so 40 is a ladder and 4 a snake. 97 plus 6 is 103, beyond the board;
    // without the limit at 100, stopping on 100 would look like a fall and count as a snake.
    const std::vector<Case> cases = {
        {97, 6, 100, A::RollType::standard}, // past the last cell
        {10, 3, 13, A::RollType::standard},
        {10, 3, 40, A::RollType::ladder},
        {10, 3, 4, A::RollType::snake},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(A::GetRollType(c.From, c.Dice, c.To, 100), c.Expected)
            << c.From << "+" << c.Dice << "->" << c.To;
    }
}

TEST_F(SnlAnalytics, StatesAndFinishReasons) {
    struct Case {
        const char* Name;
        SnakesAndLaddersGeneralState State;
        SnakesAndLaddersFinishReason Reason;
        std::uint8_t FinishPosition;
        const char* StateText;
    };
    // For a completed event the award at the finish place separates a win from a mere completion:
    // place 1 has award 501, place 4 has none. A timeout outranks the award, as the last row also
    // finishes on place 1.
    const std::vector<Case> cases = {
        {"running", SnakesAndLaddersGeneralState::Active, SnakesAndLaddersFinishReason::None, 0, "active"},
        {"won a place with an award", SnakesAndLaddersGeneralState::Finished,
         SnakesAndLaddersFinishReason::Complete, 1, "finish_win"},
        {"a place without award", SnakesAndLaddersGeneralState::Finished,
         SnakesAndLaddersFinishReason::Complete, 4, "finish_complete"},
        {"timed out", SnakesAndLaddersGeneralState::Finished, SnakesAndLaddersFinishReason::Timeout, 1,
         "finish_timeout"},
    };
    for (const Case& c : cases) {
        _ev.Meta().GeneralState = c.State;
        _ev.Meta().FinishReason = c.Reason;
        _ev.Meta().FinishPosition = c.FinishPosition;
        EXPECT_EQ(Base::NameOf(A::GetState(_ev)), c.StateText) << c.Name;
    }

    // The finish event looks up the award of the current leaderboard place, which the source fixes
    // at 2. The loop above leaves FinishPosition at 1, whose award stays in the map, yet removing
    // the award of place 2 alone turns "win" into "completed".
    const auto reasonOf = [&](bool complete) {
        _recorder->Clear();
        A::EventFinish(_ev, complete);
        return Only("lo_finish").Param("reason");
    };
    EXPECT_EQ(reasonOf(true), "win"); // place 2 carries award 502
    _ev.Awards.erase(2);
    EXPECT_EQ(reasonOf(true), "completed");
    EXPECT_EQ(reasonOf(false), "time");
}

TEST_F(SnlAnalytics, WaitTextNamesWhatIsReady) {
    struct Case {
        const char* Name;
        bool ConditionsPassed;
        SnakesAndLaddersPackagesState Packages;
        const char* Text;
    };
    SnakesAndLaddersPackagesState all;
    // With all four downloads done the text shrinks to one word instead of listing them.
    all.BannerDownloaded = all.ResourcesDownloaded = all.LevelsDownloaded = all.LocalizationDownloaded = true;
    SnakesAndLaddersPackagesState some;
    // A partial set is listed item by item, joined by commas: the passed conditions first, then
    // downloads, then valid packages.
    some.BannerDownloaded = some.LevelsDownloaded = some.BannerValid = true;
    const std::vector<Case> cases = {
        {"all downloaded, none valid", false, all, "all_downloaded"},
        {"some of each", true, some, "conditions_passed,banner_downloaded,levels_downloaded,banner_valid"},
        {"nothing", false, {}, ""},
    };
    for (const Case& c : cases) {
        // The conditions reach the analytics through the meta's Flags, where 1 marks them as
        // passed, while the package flags travel separately through PackageState.
        _ev.Meta().Flags = c.ConditionsPassed ? 1 : 0;
        _ev.PackageState = c.Packages;
        _recorder->Clear();
        A::StateWait(_ev);
        EXPECT_EQ(Only("lo_state").Param("message"), c.Text) << c.Name;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
