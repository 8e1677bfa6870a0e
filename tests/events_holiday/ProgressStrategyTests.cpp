/*
 * Checks how an event's Progression turns game results into progress, stages, awards and analytics
 * under each levels mode. The fixture stores a balance and a segment for one package, starts a
 * real PreparationEvent on them and lets tests feed points, event levels or ordinary games into
 * it. The mode in the balance selects the strategy, so the same call may count in one test and be
 * ignored in another. Saved data belongs to the fixture and outlives an event, so tests that start
 * several use separate ids or reset what the earlier one left.
 */
#include "HolidayEventFake.h"
#include "PreparationEventFakes.h"
#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/holiday/event/IHolidayEventTrackers.h"
#include "events/holiday/event/IHolidayWindows.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/levels/SubControllerLevels.h"
#include "events/holiday/packages/IHolidayShowRequests.h"

#include <any>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using State = PreparationEventState;

// Tests that loop over cases add the case index to this, which gives each case its own saved
// record.
constexpr std::uint32_t Id = 9001;
const EventPackage LevelsPackage{4, 40, 1'700'000'000, 100, "l", 0};

// Trackers that keep nothing: the finish time is far off.
class NoTrackers final : public IHolidayEventTrackers {
public:
    void TrackFinish(PreparationEvent&) override {}
    void RemoveTrackFinish(PreparationEvent&) override {}
    void TrackAutoFinish(PreparationEvent&) override {}
    void RemoveTrackAutoFinish(PreparationEvent&) override {}
};

// Six levels with items at levels 2 and 5: two stages, 0..2 and 3..5.
SegmentBalance TwoStageLevels() {
    SegmentBalance segment;
    for (int i = 0; i < 6; ++i) {
        // Items mark the end of a stage: level 2 gets item 9 and level 5 gets item 12, while the
        // other levels have none.
        segment.levels.push_back(
            Level("level_" + std::to_string(i), {}, i == 2 || i == 5 ? ItemIds{7U + i} : ItemIds{}));
        // Difficulty equals the index, so a test can tell from the number alone which level was
        // picked.
        segment.levels.back()->difficulty = static_cast<std::uint32_t>(i);
    }
    return segment;
}

// The first stage needs 3 points and the second 4 more, so stages close at totals of 3 and 7.
SegmentBalance ScoreSteps() {
    SegmentBalance segment;
    segment.steps = {Step(3, {}, {1}), Step(4, {}, {2})};
    return segment;
}

class ProgressStrategyTest : public HolidayEventTest {
protected:
    ProgressStrategyTest() {
        Corvane::Core::CTime::SetUtcNow(Core::Records::DateTimeExt::FromUnixTimestamp(1'800'000'000));
        // The bridge receives its awards before an event is started, because winning claims
        // through it.
        awardsBridge.Initialize(awards);
        door.Downloaded.insert(Key(LevelsPackage));
    }
    // Writes the content, builds the event and runs InitState. A second call overwrites the same
    // balance and segment, so one event at a time should depend on them.
    PreparationEvent& Started(LevelsMode mode, const SegmentBalance& segment, std::uint32_t id = Id) {
        Put(LevelsPackage, "balance", Bytes(EventBalance{mode, FinishEventMode::Default}));
        Put(LevelsPackage, "segment0", Bytes(segment));
        Core::Records::MasterConfigEvent config;
        config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
        config.Meta->EventType = 101;
        config.Meta->EventId = id;
        config.Meta->AnalyticsId = "holiday_" + std::to_string(id);
        config.Meta->DurationSec = 7 * 86'400;
        config.Packages = {LevelsPackage};
        config.Awards = {{501, 1}};
        // The assignment builds the new event before it destroys the old one. Tests that start a
        // second event reset instance first, so the two never overlap.
        instance = std::make_unique<PreparationEvent>(
            PreparationEvent::Deps{saved, door, assets, show, windows, trackers, nullptr, &awardsBridge,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, additionalAnalytics,
                                   additionalAnalytics},
            std::move(config));
        // The event is ready for results after this call; the constructor alone does not bring it
        // to its starting state.
        instance->InitState();
        return *instance;
    }
    // "stage level_num" of each "lo_stage_finish".
    std::vector<std::string> Stages() const {
        std::vector<std::string> stages;
        for (const auto& sent : analytics->EventsNamed("lo_stage_finish")) {
            stages.push_back(sent.Param("stage").value_or("") + " " + sent.Param("level_num").value_or(""));
        }
        return stages;
    }

    NoAssets assets;
    HolidayNoShowRequests show;
    HolidayNoWindows windows;
    NoTrackers trackers;
    std::shared_ptr<FakeAwards> awards = std::make_shared<FakeAwards>();
    Core::SubControllerAwards awardsBridge;
    // Declared after the fakes it refers to, so it is destroyed before them.
    std::unique_ptr<PreparationEvent> instance;
    // Read when Started builds the event, so a change has to come before that call.
    bool additionalAnalytics = false;
};

TEST_F(ProgressStrategyTest, ScorePointsOneAtATimeFinishBothStagesAndWin) {
    auto& ev = Started(LevelsMode::ScorePoints, ScoreSteps());
    ASSERT_EQ(ev.LevelsStrategy(), LevelsStrategyType::ScorePoints);
    std::vector<std::size_t> stagesAfter;
    for (int point = 0; point < 7; ++point) {
        ev.Progression().LevelScorePointsAchieved(1);
        stagesAfter.push_back(Stages().size());
    }
    // The third point closes the first stage and the seventh the second. Points in between add no
    // message, and none is repeated.
    EXPECT_EQ(stagesAfter, (std::vector<std::size_t>{0, 0, 1, 1, 1, 1, 2}));
    EXPECT_EQ(Stages(), (std::vector<std::string>{"1 3", "2 7"}));
    EXPECT_TRUE(ev.IsWin());
    // After the win, progress rests at the last index, 6, although 7 points were counted and the
    // stage message says 7.
    EXPECT_EQ(ev.EventProgress(), 6);
    EXPECT_EQ(ev.SavedState(), State::Completed);
    EXPECT_EQ(ev.Stage(), 2U);
    EXPECT_EQ(ev.Progress(), 1.0F);
    EXPECT_EQ(awards->Claimed, (std::vector<std::pair<std::uint32_t, bool>>{{501, true}}));
    EXPECT_EQ(analytics->EventsNamed("lo_reward_claim").size(), 1U);
    // Once won, nothing more counts, not even the widget animation.
    ev.Data().SetNeedWidgetAnimation(false);
    ev.Progression().LevelScorePointsAchieved(5);
    EXPECT_FALSE(ev.Data().NeedWidgetAnimation());
    EXPECT_EQ(awards->Claimed.size(), 1U);
    EXPECT_EQ(Stages().size(), 2U);
}

TEST_F(ProgressStrategyTest, ManyPointsAtOnceReportEveryStageInOrder) {
    auto& ev = Started(LevelsMode::ScorePoints, ScoreSteps());
    ev.Progression().LevelScorePointsAchieved(10);
    // Ten points cross both borders in one call. Each stage is still reported with its own total,
    // so the second says 7 and the surplus of 3 is dropped.
    EXPECT_EQ(Stages(), (std::vector<std::string>{"1 3", "2 7"}));
    EXPECT_EQ(ev.EventProgress(), 6);
    // Other results do not count in this mode.
    instance.reset();
    analytics->Clear();
    auto& again = Started(LevelsMode::ScorePoints, ScoreSteps());
    // The new event has the same id and would pick up the saved win, which stops all counting.
    // Both the win and the progress are reset, so the zero below really tests the ignored results.
    again.Data().SetIsWin(false);
    again.Data().SetEventProgress(0, "", 0.0F);
    again.Progression().AnyLevelCompleted("default", 0, {});
    again.Progression().EventLevelCompleted();
    EXPECT_EQ(again.EventProgress(), 0);
}

TEST_F(ProgressStrategyTest, EventLevelsWinStagesAtTheirLevels) {
    auto& ev = Started(LevelsMode::Default, TwoStageLevels());
    ASSERT_EQ(ev.LevelsStrategy(), LevelsStrategyType::EventLevels);
    EXPECT_EQ(ev.Progression().GetLevelId(), "level_0");
    for (int level = 0; level < 3; ++level) {
        ev.Progression().EventLevelCompleted();
    }
    // Completing levels 0, 1 and 2 reaches the item on level 2. The message gives the number of
    // levels done, 3, which is also the index of the next level.
    EXPECT_EQ(Stages(), (std::vector<std::string>{"1 3"}));
    EXPECT_EQ(ev.Progression().GetLevelId(), "level_3");
    EXPECT_EQ(ev.Progression().GetLevelDifficulty(), 3U);
    ev.Progression().EventLevelProgressChanged(0.5F);
    EXPECT_EQ(ev.Data().CurrentLevelProgress(), 0.5F);
    // Clears the partial progress within the current level; the completed levels stay, as the loop
    // from level 3 relies on.
    ev.Progression().ClearEventsLevelsProgress();
    EXPECT_EQ(ev.Data().CurrentLevelProgress(), 0.0F);
    for (int level = 3; level < 6; ++level) {
        ev.Progression().EventLevelCompleted();
    }
    EXPECT_EQ(Stages(), (std::vector<std::string>{"1 3", "2 6"}));
    // There is no seventh level to move on to, so progress and level id stay at the last level and
    // its own progress becomes full.
    EXPECT_EQ(ev.EventProgress(), 5);
    EXPECT_EQ(ev.Data().CurrentLevelProgress(), 1.0F);
    EXPECT_EQ(ev.Data().CurrentLevelId(), "level_5");
    EXPECT_EQ(ev.SavedState(), State::Completed);
    // GetStage takes a count of completed levels and not an index: 6 done means both stages, 0
    // done means none.
    EXPECT_EQ(ev.Progression().GetStage(6), 2U);
    EXPECT_EQ(ev.Progression().GetStage(0), 0U);
}

TEST_F(ProgressStrategyTest, AFinishedEventWonLateKeepsItsState) {
    auto& ev = Started(LevelsMode::ScorePoints, ScoreSteps());
    // The time ran out before the win. The win is still recorded and its award claimed, but it
    // must not turn Finished into Completed.
    ev.SetState(State::Finished, false);
    ev.Progression().LevelScorePointsAchieved(7);
    EXPECT_TRUE(ev.IsWin());
    EXPECT_EQ(ev.SavedState(), State::Finished);
    EXPECT_EQ(awards->Claimed.size(), 1U);
}

TEST_F(ProgressStrategyTest, AClockSetBackBeforeTheStartGivesStageTimeZero) {
    auto& ev = Started(LevelsMode::ScorePoints, ScoreSteps());
    // The clock now stands an hour before the event's start. The elapsed time would be -3600
    // seconds, and the report has to hold 0 instead.
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(-3600.0));
    ev.Progression().LevelScorePointsAchieved(3);
    EXPECT_EQ(analytics->EventsNamed("lo_stage_finish").at(0).Param("time_1s"), "0");
}

TEST_F(ProgressStrategyTest, ThePlayButtonAsksForTheLevelOfEachKind) {
    struct Case {
        const char* name;
        LevelsMode mode;
        SegmentBalance segment;
        EventLevelMode levelMode;
        std::uint32_t levelNum;
        std::string levelId;
        std::uint32_t difficulty;
        float progress;
    };
    const std::vector<Case> cases = {
        {"event levels", LevelsMode::Default, TwoStageLevels(), EventLevelMode::Self, 3, "level_2", 2, 0.25F},
        {"any level", LevelsMode::AnyLevel, TwoStageLevels(), EventLevelMode::Any, 3, "", 0, 0.0F},
        {"score points", LevelsMode::ScorePoints, ScoreSteps(), EventLevelMode::ScorePoints, 0, "", 0, 0.0F},
    };
    const ScreenRect button{10, 20, 30, 40};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each kind on an event of its own.
        instance.reset();
        // The distance from the start of the vector is the case index, giving ids 9001 to 9003. It
        // depends on the loop taking c by reference; a copy would have an unrelated address.
        const auto id = Id + static_cast<std::uint32_t>(&c - cases.data());
        auto& ev = Started(c.mode, c.segment, id);
        ev.Data().SetEventProgress(2, "", 0.0F);
        // A partial progress of 0.25 is saved for all three kinds, so the zeros expected for two
        // of them show that it is left out of the request.
        ev.Data().SetLevelProgress(2, ev.Progression().GetLevelId(), 0.25F);
        const auto request = ev.Progression().PlayRequest(button);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->EventType, 101U);
        EXPECT_EQ(request->EventId, id);
        EXPECT_EQ(request->EventAnalyticsId, "holiday_" + std::to_string(id));
        EXPECT_EQ(request->LevelMode, c.levelMode);
        EXPECT_EQ(request->LevelNum, c.levelNum);
        EXPECT_EQ(request->LevelId, c.levelId);
        EXPECT_EQ(request->Difficulty, c.difficulty);
        EXPECT_EQ(request->Progress, c.progress);
        EXPECT_EQ(request->PlayButton, std::optional<ScreenRect>(button));
    }
    // Without a balance the event counts nothing and plays nothing.
    instance.reset();
    // Drops the stored balance and segments, so the event below finds nothing to choose a strategy
    // from.
    door.Resources.clear();
    Core::Records::MasterConfigEvent config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    // Outside the range used by the cases above, so no saved progress is picked up.
    config.Meta->EventId = Id + 10;
    config.Meta->DurationSec = 86'400;
    PreparationEvent bare(PreparationEvent::Deps{saved, door, assets, show, windows, trackers, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false,
                                                 false},
                          std::move(config));
    bare.InitState();
    EXPECT_EQ(bare.LevelsStrategy(), LevelsStrategyType::Dummy);
    // The dummy strategy returns no request, so a caller has to check before using the result.
    EXPECT_FALSE(bare.Progression().PlayRequest(std::nullopt).has_value());
}

TEST_F(ProgressStrategyTest, AnEventLevelReportsItsStartAndWinThenCounts) {
    auto& ev = Started(LevelsMode::Default, TwoStageLevels());
    // Two levels done puts the next win on level 2, the end of the first stage, so this one win
    // changes the stage as well.
    ev.Data().SetEventProgress(2, "", 0.0F);
    // Held as a value, so it stays usable after the event that made it is destroyed further down.
    const auto request = *ev.Progression().PlayRequest(std::nullopt);
    ev.Progression().EventLevelStarted(request);
    ev.Progression().EventLevelCompleted(request, 42, {{"Hint", "2"}});
    const auto starts = analytics->EventsNamed("lo_level_start");
    const auto finishes = analytics->EventsNamed("lo_level_finish");
    ASSERT_EQ(starts.size(), 1U);
    ASSERT_EQ(finishes.size(), 1U);
    EXPECT_EQ(starts[0].Param("level_num"), "3");
    // Sent before the win, while the count is still 2 and no stage is complete.
    EXPECT_EQ(starts[0].Param("stage"), "0");
    // The win closes the first stage: it is reported at the stage it reaches.
    EXPECT_EQ(finishes[0].Param("stage"), "1");
    EXPECT_EQ(finishes[0].Param("boosters"), "Hint:2");
    EXPECT_EQ(Stages(), (std::vector<std::string>{"1 3"}));
    EXPECT_EQ(ev.EventProgress(), 3);
    // The onboarding went on to a won level, saved with the event.
    EXPECT_EQ(ev.Data().OnboardingValue() & 0xFFFFU, 5U);
    // Other kinds report nothing of event levels and count no event-level win.
    instance.reset();
    analytics->Clear();
    auto& points = Started(LevelsMode::ScorePoints, ScoreSteps());
    // The request comes from an event-levels event. A score-points event must ignore it, whatever
    // the request itself says.
    points.Progression().EventLevelStarted(request);
    points.Progression().EventLevelCompleted(request, 1, {});
    EXPECT_TRUE(analytics->EventsNamed("lo_level_start").empty());
    EXPECT_TRUE(analytics->EventsNamed("lo_level_finish").empty());
}

TEST_F(ProgressStrategyTest, CountedOrdinaryGamesReportAsLevelsWithTheAdditionalAnalytics) {
    struct Case {
        const char* name;
        LevelsMode mode;
        SegmentBalance segment;
        bool additional;
        std::vector<std::string> steps; // the onboarding steps sent
        int progress;                   // after the two wins, from 2
        std::size_t reports;            // of each of start, finish and lose
        const char* finishStage;
        const char* loseStage;
        std::optional<std::string> score; // "score_earned" of the finish and the loss
    };
    // For any level, two wins lead from 2 to 4, and the first of them reaches the count of 3 that
    // closes stage 1. The loss comes after that win, so it reports stage 1 too. Under score points
    // a won game adds nothing, so progress stays 2 and the stage 0. Event levels ignore ordinary
    // games altogether, even with the additional analytics on.
    const std::vector<Case> cases = {
        {"any level", LevelsMode::AnyLevel, TwoStageLevels(), true, {"4", "5"}, 4, 1, "1", "1", std::nullopt},
        {"any level, no extra",
         LevelsMode::AnyLevel,
         TwoStageLevels(),
         false,
         {"4", "5"},
         4,
         0,
         "",
         "",
         std::nullopt},
        {"score points", LevelsMode::ScorePoints, ScoreSteps(), true, {"4", "5"}, 2, 1, "0", "0", "40"},
        {"score points, no extra",
         LevelsMode::ScorePoints,
         ScoreSteps(),
         false,
         {"4", "5"},
         2,
         0,
         "",
         "",
         std::nullopt},
        {"event levels", LevelsMode::Default, TwoStageLevels(), true, {}, 2, 0, "", "", std::nullopt},
    };
    const EventPreparationLevelAdditionalData game{12.7F, {{"Hint", "2"}}, 40};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        instance.reset();
        analytics->Clear();
        // Set before Started, which passes the value into the event.
        additionalAnalytics = c.additional;
        auto& ev = Started(c.mode, c.segment, Id + static_cast<std::uint32_t>(&c - cases.data()));
        ev.Data().SetEventProgress(2, "", 0.0F);
        ev.Progression().AnyLevelStarted("level_x", 3);
        ev.Progression().AnyLevelCompleted("level_x", 3, std::any(game));
        // The loss is sent between the two wins. It does not change the progress, so the totals
        // come from the wins alone.
        ev.Progression().AnyLevelLose("level_x", 3, std::any(game));
        // A win without the game's data still counts, unreported.
        ev.Progression().AnyLevelCompleted("level_x", 3, std::any());

        std::vector<std::string> steps;
        for (const auto& sent : analytics->EventsNamed("lo_onboarding")) {
            steps.push_back(sent.Param("step").value_or(""));
        }
        // A start, two wins and a loss produce two steps at most, so the second win does not send
        // step 5 again.
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(ev.Data().OnboardingValue() & 0xFFFFU, c.steps.empty() ? 0U : 5U) << "saved";
        EXPECT_EQ(ev.EventProgress(), c.progress);
        const auto starts = analytics->EventsNamed("lo_level_start");
        const auto finishes = analytics->EventsNamed("lo_level_finish");
        const auto losses = analytics->EventsNamed("lo_level_lose");
        // Asserted and not merely expected, because the lines below index into these lists.
        ASSERT_EQ(starts.size(), c.reports);
        ASSERT_EQ(finishes.size(), c.reports);
        ASSERT_EQ(losses.size(), c.reports);
        // Without reports the lists are empty, and taking their first elements would be out of
        // bounds.
        if (c.reports == 0) {
            continue;
        }
        for (const auto* sent : {&starts[0], &finishes[0], &losses[0]}) {
            EXPECT_EQ(sent->Param("level_id"), "level_x");
            EXPECT_EQ(sent->Param("difficulty_level"), "3");
            EXPECT_TRUE(sent->Param("lo_progress_source").has_value());
        }
        EXPECT_EQ(starts[0].Param("stage"), "0");
        EXPECT_EQ(finishes[0].Param("stage"), c.finishStage);
        EXPECT_EQ(losses[0].Param("stage"), c.loseStage);
        for (const auto* sent : {&finishes[0], &losses[0]}) {
            EXPECT_EQ(sent->Param("boosters"), "Hint:2");
            // The game lasted 12.7 seconds and the report drops the fraction; rounding would give
            // 13.
            EXPECT_EQ(sent->Param("time_1s"), "12");
            // Compares optionals, so for the any-level case the parameter has to be absent, not
            // just empty.
            EXPECT_EQ(sent->Param("score_earned"), c.score);
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
