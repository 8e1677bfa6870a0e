/*
 * Checks the plain functions that validate a holiday balance, prepare its reward stages and look
 * things up in it. IsDataValid returns no value for good data and otherwise a comma-separated list
 * of tokens, so the tests compare whole strings and thereby the order of the checks. Prepare fills
 * the derived fields RewardsInfo and StartItemIds once and marks the segment as prepared; the
 * stage lookups work on that result, so it has to run before them.
 */
#include "HolidayTestSupport.h"
#include "events/holiday/module/HolidayBalance.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using enum LevelsMode;

// Gives good data a visible word, so valid and faulty cases fit in one table of strings.
std::string Text(const std::optional<std::string>& error) {
    return error.value_or("valid");
}

// The modes decide what is checked. Under Default the faulty step of holes goes unmentioned; with
// ScorePoints and AnyLevel together both the null level and the step are reported. A mode outside
// the enum adds no demands, and only the general check for an empty segment remains.
TEST(HolidayBalanceChecks, TokensOfEachCase) {
    struct Case {
        const char* Name;
        SegmentBalance Segment;
        std::vector<LevelsMode> Modes;
        std::string Error;
    };
    SegmentBalance twins;
    twins.levels = {Level("a", {}, {1}), Level("b", {}, {1}), Level("a", {}, {1})};
    SegmentBalance holes;
    holes.levels = {Level("a", {}, {1}), Level("b", {}, {1}), nullptr};
    holes.steps = {Step(0)};
    SegmentBalance lastFinalOnly;
    // The second level has only an item to hide at its end, which does not count as items for a
    // last level.
    lastFinalOnly.levels = {Level("a", {}, {1}), Level("b", {}, {}, {4})};
    SegmentBalance noIds;
    // Two empty ids also count as equal, so each level is reported for its missing id and the pair
    // 0 and 1 as twins.
    noIds.levels = {Level("", {}, {1}), Level("", {}, {1})};
    SegmentBalance overflow;
    // 1 + 0x7fffffff is one more than a signed 32-bit number can hold. The excess is reported
    // once, although the third step adds 2 more, and the check still goes on to find the null step
    // at index 3.
    overflow.steps = {Step(1, {1}), Step(0x7fff'ffff, {1}), Step(2, {1}), nullptr};
    const std::vector<Case> cases = {
        {"nothing", {}, {Default}, "levels_and_steps_null,levels_null"},
        {"twin ids with ids required", twins, {Default}, "levels_same_id_0_2"},
        {"twin ids without", twins, {AnyLevel}, "valid"},
        {"null later level with ids required", holes, {Default}, "levels_2_null"},
        {"null level, empty step",
         holes,
         {ScorePoints, AnyLevel},
         "levels_2_null,steps_0_step_no_items,step_points_zero"},
        {"last level with final items only", lastFinalOnly, {AnyLevel}, "levels_1_last_level_no_items"},
        {"empty ids", noIds, {Default}, "levels_0_level_id_null,levels_same_id_0_1,levels_1_level_id_null"},
        {"points overflow past a null step",
         overflow,
         {ScorePoints},
         "steps_points_sum_too_big,steps_3_null"},
        {"steps asked, none given", twins, {ScorePoints}, "steps_null"},
        {"unknown mode asks nothing", {}, {static_cast<LevelsMode>(7)}, "levels_and_steps_null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(HolidayBalance::IsDataValid(c.Segment, c.Modes)), c.Error) << c.Name;
    }
}

TEST(HolidayBalanceChecks, ModesOfTheHeader) {
    EXPECT_EQ(Text(HolidayBalance::IsDataValid(EventBalance{ScorePoints, FinishEventMode::ByTime})), "valid");
    EXPECT_EQ(
        Text(HolidayBalance::IsDataValid(EventBalance{static_cast<LevelsMode>(3), FinishEventMode::Default})),
        "wrong_levels_mode");
    // Both fields are wrong here: the first fault does not stop the second from being reported.
    EXPECT_EQ(Text(HolidayBalance::IsDataValid(
                  EventBalance{static_cast<LevelsMode>(3), static_cast<FinishEventMode>(2)})),
              "wrong_levels_mode,wrong_finish_event_mode");
}

TEST(HolidayBalanceChecks, ItemIdsAgainstTheField) {
    const auto item = [](std::uint32_t id) {
        EventPreparationItemSettings settings;
        settings.id = id;
        return settings;
    };
    ItemsList items{item(1), std::nullopt, item(2)};
    LightingList lightings{EventPreparationLightingSettings{}};
    lightings[0]->id = 9;
    SegmentBalance segment;
    // Item 9 exists only among the lightings, so it passes with the list and fails at hide
    // position 1 without it. The null level is skipped but keeps its place, which is why the last
    // level is reported as 2. The levels_N prefix stands once per level, before its first token.
    segment.levels = {Level("a", {1, 9}, {3}), nullptr, Level("b", {}, {2}, {8})};
    segment.steps = {Step(5, {7}, {1})};
    EXPECT_EQ(Text(HolidayBalance::IsDataValid(segment, items, &lightings)),
              "levels_0_show_item_0_id_invalid,levels_2_final_hide_item_0_id_invalid,steps_0_hide_item_0_id_"
              "invalid");
    EXPECT_EQ(Text(HolidayBalance::IsDataValid(segment, items, nullptr)),
              "levels_0_hide_item_1_id_invalid,show_item_0_id_invalid,levels_2_final_hide_item_0_id_invalid,"
              "steps_0_hide_item_0_id_invalid");
    // Missing field items count as none: every id is reported by its position.
    EXPECT_EQ(Text(HolidayBalance::IsDataValid(*segment.levels[0], ItemsList{}, nullptr)),
              "hide_item_0_id_invalid,hide_item_1_id_invalid,show_item_0_id_invalid");
}

// Both ends belong to the stage: a stage of one level has From equal to To.
struct Stage {
    std::int32_t Index, From, To;
    bool operator==(const Stage&) const = default;
};

std::vector<Stage> Stages(const SegmentBalance& segment) {
    std::vector<Stage> stages;
    for (const RewardInfo& info : segment.RewardsInfo) {
        stages.push_back({info.Index, info.EventProgressFrom, info.EventProgressTo});
    }
    return stages;
}

// A stage closes at a level that has items. Levels 0 and 1 have none, so they join level 2 as 0 to
// 2, and level 3 forms a stage alone.
TEST(HolidayBalancePreparation, LevelsWithoutItemsFallIntoTheNextStage) {
    SegmentBalance segment;
    segment.levels = {Level("a"), Level("b"), Level("c", {1}), Level("d", {}, {2})};
    HolidayBalance::Prepare(segment, Default);
    EXPECT_EQ(Stages(segment), (std::vector<Stage>{{0, 0, 2}, {1, 3, 3}}));
    EXPECT_TRUE(segment.IsPrepared);
}

TEST(HolidayBalancePreparation, StepsMakeStagesOfTheirPoints) {
    SegmentBalance segment;
    // Ten points cover progress 0 to 9, and the next five cover 10 to 14.
    segment.steps = {Step(10, {1}), Step(5, {2})};
    HolidayBalance::Prepare(segment, ScorePoints);
    EXPECT_EQ(Stages(segment), (std::vector<Stage>{{0, 0, 9}, {1, 10, 14}}));
    struct Case {
        std::int32_t Progress, Stage;
        bool Last;
    };
    // Progress 20 lies past the end at 14 and still yields the last stage instead of null. Null is
    // left for a segment without stages.
    for (const Case c : {Case{12, 1, true}, Case{20, 1, true}, Case{0, 0, false}, Case{9, 0, false}}) {
        const auto [stage, last] = HolidayBalance::GetRewardInfo(segment, c.Progress);
        ASSERT_NE(stage, nullptr) << c.Progress;
        EXPECT_EQ(stage->Index, c.Stage) << c.Progress;
        EXPECT_EQ(last, c.Last) << c.Progress;
    }
    // Progress 9 belongs to stage 0 and 14 to stage 1, yet one stage is returned, so this is not a
    // plain overlap test.
    EXPECT_EQ(HolidayBalance::GetRewardsInfo(segment, 9, 14).size(), 1U);
    EXPECT_EQ(HolidayBalance::GetRewardsInfo(segment, 0, 15).size(), 2U);
    EXPECT_EQ(HolidayBalance::GetRewardInfo(SegmentBalance{}, 3).first, nullptr);
}

TEST(HolidayBalancePreparation, StartItemsAreThoseHiddenBeforeShownAndPreparationRunsOnce) {
    SegmentBalance segment;
    segment.startItemIds = {1};
    // Item 2 is hidden without having been shown, so it must be there from the start. Item 3 is
    // shown by the first level before the second hides it, so it is left out, and item 1 is not
    // listed twice.
    segment.levels = {Level("a", {1, 2}, {3}), Level("b", {3})};
    HolidayBalance::Prepare(segment, Default);
    EXPECT_EQ(segment.StartItemIds, (std::vector<std::uint32_t>{1, 2}));

    // The second call must change nothing, even with another mode; this segment has no steps from
    // which stages could be built.
    HolidayBalance::Prepare(segment, ScorePoints);
    EXPECT_EQ(segment.StartItemIds, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(Stages(segment), (std::vector<Stage>{{0, 0, 0}, {1, 1, 1}}));
}

TEST(HolidayBalanceLookups, LevelIndexById) {
    SegmentBalance segment;
    // The null level is passed over but counts in the index, and of the two levels named b the
    // first is found, at 2.
    segment.levels = {Level("a"), nullptr, Level("b"), Level("b")};
    EXPECT_EQ(HolidayBalance::GetLevelIndexById(segment, "b"), 2);
    EXPECT_EQ(HolidayBalance::GetLevelIndexById(segment, "z"), -1);
    EXPECT_EQ(HolidayBalance::GetLevelIndexById(segment, ""), -1);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
