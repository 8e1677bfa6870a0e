/*
 * Pins down the rules of pouring, completion, being stuck and shuffling on small boards written as
 * lists of colour numbers, bottom layer first and top layer last. The pour and stuck checks run
 * one table row per test, and the shuffles use fixed seeds, so a failure can be repeated. A pour
 * moves layers of the top run, and completion is judged on the target afterwards. The stuck check
 * asks for a pour of a whole run, which Shuffle then tries to bring about.
 */
#include "WaterSortFixtures.h"
#include "base/Random.h"
#include "events/water_sort/game/WaterSortPourRules.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
namespace Rules = WaterSortPourRules;

struct PourCase {
    const char* Name;
    FlaskText From;
    FlaskText To;
    bool Allowed;
    FlaskText FromAfter; // when allowed
    FlaskText ToAfter;
    bool Completes = false;
};

class WaterSortPourTest : public testing::TestWithParam<PourCase> {};

TEST_P(WaterSortPourTest, MovesTheTopRunThatFits) {
    const auto& c = GetParam();
    auto level = BoardOf({c.From, c.To});
    auto& from = level.Flasks[0];
    auto& to = level.Flasks[1];
    // Asserted, so a wrong answer ends the row before MakeMove runs on a pair the row did not mean
    // for it.
    ASSERT_EQ(Rules::CanMakeMove(from, to, 4), c.Allowed);
    if (!c.Allowed) {
        return;
    }
    const auto pour = Rules::MakeMove(from, to, 4);
    EXPECT_EQ(FlaskText(from.Colors.begin(), from.Colors.end()), c.FromAfter);
    EXPECT_EQ(FlaskText(to.Colors.begin(), to.Colors.end()), c.ToAfter);
    EXPECT_EQ(pour.Count, c.ToAfter.size() - c.To.size());
    EXPECT_EQ(pour.TargetCompleted, c.Completes);
    EXPECT_EQ(to.IsCompleted, c.Completes);
}

// With a capacity of 4, a target of two layers takes two of a run of three and is complete. A
// target of three layers takes one, and {2, 1, 2, 2} is then full without being complete.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterSortPourTest,
    testing::Values(
        PourCase{"RunOfTwoCompletesTheTarget", {1, 2, 2, 2}, {2, 2}, true, {1, 2}, {2, 2, 2, 2}, true},
        PourCase{"WholeRunIntoAnEmptyFlask", {1, 2, 2, 2}, {}, true, {1}, {2, 2, 2}},
        PourCase{"WholeFlaskIntoAnEmptyOne", {3, 3, 3}, {}, true, {}, {3, 3, 3}},
        PourCase{"RunCutToTheFreeSpace", {1, 2, 2, 2}, {2, 1, 2}, true, {1, 2, 2}, {2, 1, 2, 2}},
        PourCase{"OtherTopColour", {1, 2}, {2, 1}, false, {}, {}},
        PourCase{"FullTarget", {1, 2}, {1, 1, 1, 2}, false, {}, {}},
        PourCase{"EmptySource", {}, {1}, false, {}, {}}),
    [](const testing::TestParamInfo<PourCase>& param) { return std::string(param.param.Name); });

TEST(WaterSortRulesTest, CompletionNeedsAFullFlaskOfOneColour) {
    EXPECT_TRUE(Rules::CheckOnComplete(FlaskOf({5, 5, 5, 5}), 4));
    EXPECT_FALSE(Rules::CheckOnComplete(FlaskOf({5, 5, 5}), 4));
    EXPECT_FALSE(Rules::CheckOnComplete(FlaskOf({5, 5, 5, 4}), 4));
    // Size and capacity agree at 0 here, yet an empty flask has no colour to complete.
    EXPECT_FALSE(Rules::CheckOnComplete(FlaskOf({}), 0));
}

TEST(WaterSortRulesTest, PreparingFillsIdsCompletionAndColours) {
    const auto level = BoardOf({{1, 1, 1, 1}, {2, 3, 2}, {}});
    EXPECT_EQ(level.Flasks[2].Id, 2);
    EXPECT_TRUE(level.Flasks[0].IsCompleted);
    EXPECT_FALSE(level.Flasks[1].IsCompleted);
    EXPECT_EQ(level.ColorsCount, 3u);
}

struct StuckCase {
    const char* Name;
    WaterSortEventLevelProgressDataModel Level;
    bool MovePossible;
};

class WaterSortStuckTest : public testing::TestWithParam<StuckCase> {};

TEST_P(WaterSortStuckTest, FindsAWholeRunPour) {
    EXPECT_EQ(Rules::CheckMovesPossibility(GetParam().Level), GetParam().MovePossible);
}

// The reversed flask {1, 1, 1, 2} has a single 2 as its top run, which fits whole on {2} with its
// three free layers. The partial row holds the same layers with three 1s on top and one free layer
// to take them.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterSortStuckTest,
    testing::Values(StuckCase{"AnEmptyFlask", BoardOf({{1, 2, 1, 2}, {2, 1, 2, 1}, {}}), true},
                    // One layer of the run of 3 would fit: a partial pour only.
                    StuckCase{"OnlyAPartialPour", BoardOf({{2, 1, 1, 1}, {2, 2, 1}, {2}}), false},
                    StuckCase{"ReversedFirstFlaskFits", BoardOf({{1, 1, 1, 2}, {2, 2, 1}, {2}}), true},
                    StuckCase{"OnlyACompletedFlaskMatches", BoardOf({{1, 1, 1, 1}, {2, 1}, {2, 2, 2}}),
                              false},
                    StuckCase{"EveryFlaskFull", BoardOf({{1, 1, 2, 2}, {2, 2, 3, 3}, {3, 3, 1, 1}}), false},
                    StuckCase{"NoFlasks", BoardOf({}), false}),
    [](const testing::TestParamInfo<StuckCase>& param) { return std::string(param.param.Name); });

TEST(WaterSortRulesTest, WonWhenEveryFlaskIsCompletedOrEmpty) {
    EXPECT_TRUE(Rules::CheckLevelToComplete(BoardOf({{1, 1, 1, 1}, {}, {2, 2, 2, 2}})));
    EXPECT_FALSE(Rules::CheckLevelToComplete(BoardOf({{1, 1, 1, 1}, {2}, {2, 2, 2}})));
}

TEST(WaterSortRulesTest, ShuffleStopsAtTheFirstFreeingReversal) {
    // Turning the first flask over puts its single 2 on top, which fits on the last flask. That
    // ends the shuffle before a random pass, so the other flasks keep their order.
    auto level = BoardOf({{2, 1, 1, 1}, {2, 2, 1}, {2}});
    Base::Random random(1);
    const auto outcome = Rules::Shuffle(level, random);
    EXPECT_TRUE(outcome.Freed);
    EXPECT_EQ(outcome.RandomPasses, 0);
    EXPECT_EQ(ColorsOf(level), (std::vector<FlaskText>{{1, 1, 1, 2}, {2, 2, 1}, {2}}));
}

TEST(WaterSortRulesTest, RegroupingGivesOneRunPerColourInEitherOrder) {
    const std::vector<std::pair<FlaskText, std::set<FlaskText>>> cases = {
        {{2, 2, 2, 1, 1}, {{2, 2, 2, 1, 1}, {1, 1, 2, 2, 2}}},
        {{1, 2, 1, 2}, {{1, 1, 2, 2}, {2, 2, 1, 1}}},
    };
    // The set must equal both orders, so one seed that splits a colour fails the case, and so do
    // forty seeds that never swap the runs. The first start is already grouped and still has to be
    // swapped by some seed.
    for (const auto& [start, orders] : cases) {
        std::set<FlaskText> seen;
        for (int seed = 0; seed < 40; ++seed) {
            auto flask = FlaskOf(start);
            Base::Random random(seed);
            Rules::ShuffleFlaskRandomly(flask, random);
            seen.insert(FlaskText(flask.Colors.begin(), flask.Colors.end()));
        }
        EXPECT_EQ(seen, orders);
    }
}

// A multiset ignores the order, which a shuffle may change, but still notices a layer lost,
// doubled or moved to another flask.
std::multiset<std::uint32_t> LayersOf(const WaterSortLevelFlaskDataModel& flask) {
    return {flask.Colors.begin(), flask.Colors.end()};
}

TEST(WaterSortRulesTest, SeededShufflesKeepLayersAndCompletedFlasks) {
    for (int seed = 0; seed < 100; ++seed) {
        auto level = BoardOf({{1, 2, 3, 1}, {3, 3, 3, 3}, {2, 1, 2, 1}, {2, 4, 4, 4}, {4}}, 4);
        const auto before = level;
        Base::Random random(seed);
        Rules::Shuffle(level, random);
        for (std::size_t i = 0; i < level.Flasks.size(); ++i) {
            EXPECT_EQ(LayersOf(level.Flasks[i]), LayersOf(before.Flasks[i]))
                << "seed " << seed << " flask " << i;
        }
        EXPECT_EQ(ColorsOf(level)[1], (FlaskText{3, 3, 3, 3})) << "seed " << seed;
    }
}

TEST(WaterSortRulesTest, AFullBoardStaysStuckAfterEveryPass) {
    // No flask has a free layer, so no order inside the flasks can open a pour and the passes run
    // out. A board without flasks ends the same way.
    auto level = BoardOf({{1, 1, 2, 2}, {2, 2, 3, 3}, {3, 3, 1, 1}});
    Base::Random random(7);
    const auto outcome = Rules::Shuffle(level, random);
    EXPECT_FALSE(outcome.Freed);
    EXPECT_EQ(outcome.RandomPasses, Rules::ShufflePasses);
    EXPECT_FALSE(Rules::CheckMovesPossibility(level));

    auto none = BoardOf({});
    const auto empty = Rules::Shuffle(none, random);
    EXPECT_FALSE(empty.Freed);
    EXPECT_EQ(empty.RandomPasses, Rules::ShufflePasses);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
