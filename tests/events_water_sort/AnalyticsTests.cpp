/*
 * Sends reports through WaterSortAnalytics and reads them back from the analytics fake, checking
 * event names, parameter order and values. A test mostly fills in the fake event source `ev`,
 * calls one report function and then fetches the result with `Only` or `Named`. Parameter keys are
 * compared as vectors, so moving a parameter fails just as losing one does. Recorded events pile
 * up within a test, so a test that reports in a loop must clear them between rounds.
 */
#include "ModuleFixtures.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
using Keys = std::vector<std::string>;

// One running event as the reports read it: "ws_7", id 7, segment 3.
class FakeSource final : public WaterSortAnalyticsSource {
public:
    // `_meta` is built once here and has no setter, while the fields of `Meta` are open to the
    // tests. A test that changes `Meta.EventId` or `Meta.AnalyticsId` therefore leaves
    // `AnalyticsMeta()` as it was; keep the two in step.
    FakeSource() : _meta("ws_7", 7, "watersort", "1.5.0") {
        Meta.EventId = 7;
        Meta.AnalyticsId = "ws_7";
        Meta.Segment = 3;
    }
    WaterSortEventMetaDataModel Meta;
    WaterSortEventDataModel Data;
    WaterSortPackagesState PackagesState;

    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _meta; }
    const WaterSortEventMetaDataModel& MetaData() const override { return Meta; }
    const WaterSortEventDataModel* EventData() const override { return &Data; }
    // Returns a copy, so `PackagesState` has to be filled in before the report function is called.
    WaterSortPackagesState Packages() const override { return PackagesState; }

private:
    Core::Analytics::AnalyticsEventMeta _meta;
};

class Reports : public ModuleFiles {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. Since the check
    // does not stop the test, the empty case returns a default event instead of indexing an empty
    // vector; the checks that follow then fail without a crash.
    Fakes::RecordedEvent Only(std::string_view eventId) const {
        const auto events = Named(eventId);
        EXPECT_EQ(events.size(), 1u) << eventId;
        return events.empty() ? Fakes::RecordedEvent{} : events[0];
    }
    // gtest builds a new fixture for each test, so values set here don't leak between tests. They
    // do last from one round of a loop to the next.
    FakeSource ev;
};

TEST_F(Reports, ALevelFinishCarriesTheLevelsCountersInOrder) {
    // The counters get different numbers, so a report that swaps two of them fails the checks
    // below: 4 must come out as `level_num`, 12 as `currency_count`, 2 as `shuffle_count`.
    ev.Data.CurrentSequenceIndex = 4;
    ev.Data.CurrencySpent = 12;
    ev.Data.Shuffles = 2;
    ev.Data.Time1S = 40;
    ev.Data.Currency = 30;
    // `Progress` is dereferenced straight away, so this relies on a default-built data model
    // already holding one.
    ev.Data.Progress->Id = 11;
    WaterSortAnalytics::WaterSortLevelFinished(ev);
    const auto event = Only("lo_level_finish");
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(event.ParamKeys(), (Keys{"id", "uid", "lo_type", "segment_id", "level_num", "level_id",
                                       "flasks", "colors", "difficulty_level", "stage", "time_1s",
                                       "module_ver", "currency_count", "currency_left", "shuffle_count"}));
    EXPECT_EQ(event.Param("level_num"), "4");
    EXPECT_EQ(event.Param("currency_count"), "12");
    EXPECT_EQ(event.Param("shuffle_count"), "2");
    EXPECT_EQ(event.Param("time_1s"), "40");
    EXPECT_EQ(event.Param("level_id"), "11");
    EXPECT_EQ(event.Param("segment_id"), "3");
}

TEST_F(Reports, CurrencyGotNamesBoostersOnlyWhenGiven) {
    ev.Data.Currency = 25;
    // The 5 is what was gained and goes with the call, while `currency_count` is the balance read
    // from the event's data, 25 here.
    WaterSortAnalytics::CurrencyGot(ev, 5, "0");
    WaterSortAnalytics::CurrencyGot(ev, 5, "0", "rewarded");
    const auto events = Named("lo_currency_got");
    // ASSERT, not EXPECT, because the lines below index both events.
    ASSERT_EQ(events.size(), 2u);
    const Keys keys{"id", "uid", "lo_type", "segment_id", "value", "source", "currency_count", "module_ver"};
    EXPECT_EQ(events[0].ParamKeys(), keys);
    Keys withBoosters = keys;
    // Appending to the common keys also fixes the place: `boosters` comes last, after
    // `module_ver`.
    withBoosters.push_back("boosters");
    EXPECT_EQ(events[1].ParamKeys(), withBoosters);
    EXPECT_EQ(events[1].Param("boosters"), "rewarded");
    EXPECT_EQ(events[1].Param("currency_count"), "25");
}

TEST_F(Reports, AFinishAddsTheFourTotalsAfterTheModuleVersion) {
    ev.Data.CurrencyEarnedTotal = 90;
    ev.Data.CurrencySpentTotal = 70;
    ev.Data.Currency = 20;
    ev.Data.CurrentSequenceIndex = 9;
    ev.Data.CurrentStage = 3;
    // The `true` must come out as reason "win". `levels_finished_total` has no counter of its own
    // in this test: it is the sequence index, 9.
    WaterSortAnalytics::EventFinish(ev, true);
    const auto event = Only("lo_finish");
    EXPECT_EQ(event.ParamKeys(), (Keys{"id", "uid", "lo_type", "reason", "stage", "segment_id", "module_ver",
                                       "currency_earned_total", "currency_spent_total", "currency_left_total",
                                       "levels_finished_total"}));
    EXPECT_EQ(event.Param("reason"), "win");
    EXPECT_EQ(event.Param("stage"), "3");
    EXPECT_EQ(event.Param("currency_earned_total"), "90");
    EXPECT_EQ(event.Param("levels_finished_total"), "9");
}

TEST_F(Reports, TheWaitTextNamesTheStepsReached) {
    struct Case {
        const char* name;
        bool conditions;
        WaterSortPackagesState packages;
        std::string text;
    };
    WaterSortPackagesState some;
    // One download and one validity flag short of complete, so the steps must be named one by one.
    some.BannerDownloaded = some.LevelsDownloaded = some.BannerValid = true;
    WaterSortPackagesState all;
    // With the four downloads set, their names give way to the single "all_downloaded", and
    // `AllValid` adds "all_valid". The conditions step is not folded in: the "everything" row
    // leaves it unset and its text doesn't mention it.
    all.BannerDownloaded = all.ResourcesDownloaded = all.LevelsDownloaded = all.LocalizationDownloaded = true;
    all.AllValid = true;
    const std::vector<Case> cases = {
        {"nothing yet", false, {}, ""},
        {"some", true, some, "conditions_passed,banner_downloaded,levels_downloaded,banner_valid"},
        {"everything", false, all, "all_downloaded,all_valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second round would find two "lo_state" events and `Only` would fail.
        analytics->Clear();
        // Assigns the whole flag word, so the bit set for "some" is gone again for "everything".
        ev.Meta.Flags = c.conditions ? static_cast<std::uint64_t>(WaterSortEventFlags::ConditionsPassed) : 0;
        ev.PackagesState = c.packages;
        WaterSortAnalytics::StateWait(ev);
        const auto event = Only("lo_state");
        EXPECT_EQ(event.Param("state"), "wait");
        // An absent parameter reads as an empty optional, which never equals a string. The
        // "nothing yet" row therefore demands a message that is present and empty.
        EXPECT_EQ(event.Param("message"), c.text);
    }
}

TEST_F(Reports, WidgetsCarryValueAndBoostersOnlyWhenTheyHaveThem) {
    ev.Data.Currency = 8;
    WaterSortAnalytics::WidgetShow(ev, WaterSortAnalytics::WidgetType::currency, 1, 6, false);
    // The -1 stands for no value: this event must carry just the common keys.
    WaterSortAnalytics::WidgetShow(ev, WaterSortAnalytics::WidgetType::progress, 2, -1, false);
    WaterSortAnalytics::WidgetShow(ev, WaterSortAnalytics::WidgetType::currency, 1, 6, true);
    const auto events = Named("lo_widget");
    ASSERT_EQ(events.size(), 3u);
    // `value` is expected after these common keys, so the optional parameter must not shift the
    // others.
    const Keys common{"id",    "uid",   "lo_type",  "module_ver",    "type",
                      "stage", "state", "position", "currency_count"};
    Keys wallet = common;
    wallet.push_back("value");
    EXPECT_EQ(events[0].ParamKeys(), wallet);
    EXPECT_EQ(events[0].Param("value"), "6");
    EXPECT_EQ(events[0].Param("state"), "active");
    EXPECT_EQ(events[1].ParamKeys(), common);
    EXPECT_EQ(events[1].Param("type"), "progress");
    EXPECT_EQ(events[2].Param("boosters"), "rewarded");
}

TEST_F(Reports, TheWidgetStateFollowsTheFinish) {
    struct Case {
        WaterSortGeneralState state;
        WaterSortFinishReason reason;
        WaterSortAnalytics::StateType expected;
    };
    // The first row pairs Active with a Timeout reason and still expects `active`: the finish
    // reason counts only once the state is Finished.
    for (const Case c : {Case{WaterSortGeneralState::Active, WaterSortFinishReason::Timeout,
                              WaterSortAnalytics::StateType::active},
                         Case{WaterSortGeneralState::Finished, WaterSortFinishReason::Timeout,
                              WaterSortAnalytics::StateType::time_out},
                         Case{WaterSortGeneralState::Finished, WaterSortFinishReason::Complete,
                              WaterSortAnalytics::StateType::completed}}) {
        ev.Meta.GeneralState = static_cast<std::uint8_t>(c.state);
        ev.Meta.FinishReason = static_cast<std::uint8_t>(c.reason);
        EXPECT_EQ(WaterSortAnalytics::GetState(ev), c.expected);
    }
}

TEST_F(Reports, HandledExceptionsAreTheModulesAndCutLongMessages) {
    // Longer than the 128 characters the report keeps, so the tail must be cut off.
    const std::string message(300, 'm');
    // No event is passed in, so the module name and version checked below have to come from the
    // module itself.
    WaterSortAnalytics::HandledException("packages", "", message,
                                         WaterSortAnalytics::ExceptionReason::parse_error);
    const auto event = Only("game_handled_exception");
    EXPECT_EQ(event.Param("module"), "watersort");
    EXPECT_EQ(event.Param("version"), "1.5.0");
    EXPECT_EQ(event.Param("message"), std::string(128, 'm'));
    EXPECT_FALSE(event.Param("object")) << "an empty subject is left out";
}

TEST_F(Reports, PackageReportsNameThePackage) {
    // The first number picks the package kind and the second is its id: (4, 17) is reported as
    // levels 17. The validation report writes "package_levels_17", whereas the exception report
    // below puts the event id in front, as in "ev_7_resources_5".
    WaterSortAnalytics::PackageInvalid(ev.AnalyticsMeta(), PackageOf(4, 17), "balance bytes are null");
    const auto invalid = Only("lo_validation_error");
    EXPECT_EQ(invalid.ParamKeys(), (Keys{"id", "uid", "lo_type", "object", "message", "module_ver"}));
    EXPECT_EQ(invalid.Param("object"), "package_levels_17");

    WaterSortAnalytics::PackageException(ev.AnalyticsMeta(), PackageOf(2, 5), "broken",
                                         WaterSortAnalytics::ExceptionReason::no_data);
    EXPECT_EQ(Only("game_handled_exception").Param("object"), "ev_7_resources_5");
}

TEST_F(Reports, ARemovedEventReportsItsDisappearance) {
    // Takes the saved record alone, not a whole source, so the report can't draw on event data or
    // package states. `state` leads the keys here.
    WaterSortAnalytics::StateRemoved(ev.Meta);
    const auto event = Only("lo_state");
    EXPECT_EQ(event.ParamKeys(),
              (Keys{"state", "id", "uid", "lo_type", "segment_id", "message", "module_ver"}));
    EXPECT_EQ(event.Param("state"), "disappeared");
    EXPECT_EQ(event.Param("segment_id"), "3");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
