/*
 * Checks what a won game pays in dice and which place the player takes against the opponents. The
 * tests write a plan or a set of opponents straight into the fixture's records, call the race
 * controller and compare the wallet, the analytics and the save counts. Starting a race fills
 * those records, so a test's own values go in after Started.
 */
#include "events_snakes_and_ladders/SnlRaceFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Paid = std::vector<std::uint32_t>;

class SnlDice : public RaceFixture {
protected:
    // The pay is measured as the change of the wallet over each win, so the dice a race starts
    // with do not matter, and it must agree with the income the controller remembers.
    Paid WinGames(int count, float coefficient = 1.0f) {
        Paid paid;
        const SnakesAndLaddersEventLevelData level{true, coefficient};
        for (int i = 0; i < count; ++i) {
            const auto before = _controller.Dices();
            _controller.AnyLevelCompleted(3, 0, &level);
            paid.push_back(_controller.Dices() - before);
            EXPECT_EQ(_controller.LastAnyLevelIncome(), paid.back());
        }
        return paid;
    }
    void Plan(std::uint32_t available, std::uint32_t required) {
        Started();
        _data.Progress->AvailableDicesForReward = available;
        _data.Progress->RequiredFinishes = required;
        _data.Progress->ExtraFinishRewardFrom = 7;
        _data.Progress->ExtraFinishRewardTo = 7;
    }
};

// The expected numbers fit the dice left divided by the wins left: 10 / 4 = 2, 8 / 3 = 2, 6 / 2 =
// 3, 3 / 1 = 3, then the extra 7. With fewer dice than wins a win still pays 1, and the count of
// available dice stops at 0 instead of wrapping.
TEST_F(SnlDice, TheAlgorithmSpreadsThePlanThenPaysTheExtraRange) {
    struct Case {
        const char* Name;
        std::uint32_t Available;
        std::uint32_t Required;
        Paid Expected;
    };
    const std::vector<Case> cases = {
        {"10 over 4", 10, 4, {2, 2, 3, 3, 7}},
        {"2 over 5", 2, 5, {1, 1, 1, 1, 1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        _meta.Flags = 0;
        Plan(c.Available, c.Required);
        EXPECT_EQ(WinGames(static_cast<int>(c.Expected.size())), c.Expected);
        EXPECT_EQ(_data.Progress->RequiredFinishes, 0u);
        EXPECT_EQ(_data.Progress->AvailableDicesForReward, 0u);
    }
}

TEST_F(SnlDice, TheExtraRangeIsInclusive) {
    Plan(0, 0);
    _data.Progress->ExtraFinishRewardFrom = 2;
    _data.Progress->ExtraFinishRewardTo = 3;
    for (const auto paid : WinGames(40)) {
        EXPECT_TRUE(paid == 2 || paid == 3) << paid;
    }
}

// 1.5 is exact in binary, so 3 * 1.5 = 4.5 and 5 * 1.5 = 7.5 are true halves and go to the even
// neighbours 4 and 8; rounding halves up would give 5 for the first. 4 * 1.5 = 6 needs no
// rounding.
TEST_F(SnlDice, TheCoefficientRoundsHalfToEven) {
    struct Case {
        std::uint32_t Base;
        std::uint32_t Expected;
    };
    for (const Case c : {Case{3, 4}, Case{5, 8}, Case{4, 6}}) {
        _meta.Flags = 0;
        Plan(0, 0);
        _data.Progress->ExtraFinishRewardFrom = static_cast<std::uint16_t>(c.Base);
        _data.Progress->ExtraFinishRewardTo = static_cast<std::uint16_t>(c.Base);
        EXPECT_EQ(WinGames(1, 1.5f), Paid{c.Expected}) << c.Base;
    }
}

TEST_F(SnlDice, EveryPaymentIsReportedWithTheGameTypeAndSaved) {
    Plan(10, 4);
    WinGames(2);
    const auto events = _recorder->EventsNamed("lo_get_dice");
    ASSERT_EQ(events.size(), 2u);
    for (const auto& e : events) {
        EXPECT_EQ(e.Param("source"), "3");
        EXPECT_EQ(e.Param("count"), "2");
    }
    EXPECT_EQ(_dataSaves, 2);
}

TEST_F(SnlDice, UnacceptableLevelsPayNothing) {
    Plan(10, 4);
    const SnakesAndLaddersEventLevelData refused{false, 1.0f};
    _controller.AnyLevelCompleted(3, 0, &refused);
    _controller.AnyLevelCompleted(3, 0, nullptr);
    EXPECT_EQ(_controller.Dices(), 5u);
    EXPECT_EQ(_controller.LastAnyLevelIncome(), 0u);
    EXPECT_EQ(_dataSaves, 0);
}

// The map goes from difficulty to dice, and the game is won at difficulty 0. Without that key the
// first value in insertion order is paid: 9 in the second case, where an order by key would give
// 6. An empty map pays 0, and both misses make one report.
TEST_F(SnlDice, BalanceModeWithoutTheDifficultyReportsAndPaysTheFirstValue) {
    struct Case {
        Dictionary<std::int32_t, std::uint16_t> Map;
        std::uint32_t Expected;
        std::size_t Reports;
    };
    for (const Case& c : {Case{{{0, 4}, {1, 6}}, 4, 0}, Case{{{2, 9}, {1, 6}}, 9, 1}, Case{{}, 0, 1}}) {
        _meta.Flags = 0;
        _recorder->Clear();
        Plan(0, 0);
        _data.Progress->RewardMode = SnakesAndLaddersRewardMode::Balance;
        _data.Progress->RewardsForDifficulty = c.Map;
        EXPECT_EQ(WinGames(1), Paid{c.Expected});
        const auto reports = _recorder->EventsNamed("game_handled_exception");
        ASSERT_EQ(reports.size(), c.Reports);
        if (!reports.empty()) {
            EXPECT_EQ(reports[0].Param("source"), "event_data");
            EXPECT_EQ(reports[0].Param("object"), "ev_7");
            EXPECT_EQ(reports[0].Param("message"), "no_data_for_difficulty_0");
            EXPECT_EQ(reports[0].Param("reason"), "no_data");
        }
    }
}

// In the algorithm's mode an advert draws on the plan, 10 / 4 = 2, and the caller is told to
// update it; in Balance mode it gives the fixed Rewarded value and asks for no update.
TEST_F(SnlDice, RewardedAdvertsFollowTheMode) {
    Plan(10, 4);
    auto next = _controller.GetNextRewardForRewarded();
    EXPECT_EQ(next.Dices, 2u);
    EXPECT_TRUE(next.NeedUpdateDataForAlgorithm);
    _data.Progress->RewardMode = SnakesAndLaddersRewardMode::Balance;
    _data.Progress->Rewarded = 6;
    next = _controller.GetNextRewardForRewarded();
    EXPECT_EQ(next.Dices, 6u);
    EXPECT_FALSE(next.NeedUpdateDataForAlgorithm);
}

class SnlPlaces : public RaceFixture {
protected:
    void Opponents(std::vector<std::pair<std::uint32_t, std::uint32_t>> finishAndCell) {
        _data.Enemies.clear();
        std::uint8_t id = 1;
        for (const auto& [finish, cell] : finishAndCell) {
            SnakesAndLaddersEventEnemyData enemy;
            enemy.EnemyId = id++;
            enemy.FinishDate = finish;
            enemy.CellPosition = cell;
            _data.Enemies.push_back(enemy);
        }
    }
};

// The place is one more than the number of opponents already finished. A finish at this very
// second does not count, and a finish date of 0 means never, although 0 is the smallest date of
// all.
TEST_F(SnlPlaces, OpponentsFinishedStrictlyBeforeNowAreAhead) {
    Started();
    struct Case {
        const char* Name;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> Opponents;
        std::uint8_t Place;
    };
    const std::vector<Case> cases = {
        {"two before, one later", {{Start - 10, 40}, {Start - 1, 40}, {Start + 60, 20}}, 3},
        {"one exactly now", {{Start, 40}, {Start - 5, 40}}, 2},
        {"never finishing", {{0, 12}, {0, 30}}, 1},
    };
    for (const Case& c : cases) {
        Opponents(c.Opponents);
        EXPECT_EQ(_controller.GetFinishPlace(), c.Place) << c.Name;
    }
}

// The player stands on cell 1, so 10 and 20 are ahead and the opponent on 1 is not: rank 3. While
// the race runs, a repeated update with the same rank raises nothing; once FinishPosition is set
// it gives the rank and both updates raise it, hence 3, 2, 2.
TEST_F(SnlPlaces, RankCountsOpponentsStrictlyAheadAndFinishingFixesIt) {
    Started();
    Opponents({{0, 10}, {0, 1}, {0, 20}});
    std::vector<std::uint32_t> raised;
    const auto token =
        _controller.LeaderboardPositionChanged.Subscribe([&](std::uint32_t p) { raised.push_back(p); });
    _controller.UpdateLeaderboardData();
    _controller.UpdateLeaderboardData();
    EXPECT_EQ(_controller.LeaderboardPosition(), 3u);
    _meta.FinishPosition = 2;
    _controller.UpdateLeaderboardData();
    _controller.UpdateLeaderboardData();
    EXPECT_EQ(raised, (std::vector<std::uint32_t>{3, 2, 2}));
}

// The second number of an award is its key: ten times the restart number plus the place less one.
// Place 2 after one restart has key 11 and so award 111; place 4 of the first run has key 3, which
// no award holds, so the id is 0.
TEST_F(SnlPlaces, AwardsAreLookedUpPerRunAndClaimedSynchronised) {
    _awards = {{101, 0}, {102, 1}, {103, 2}, {110, 10}, {111, 11}, {112, 12}};
    SnakesAndLaddersEventAwardsController awards(_context);
    EXPECT_EQ((std::vector<std::uint32_t>{awards.GetAwardId(1), awards.GetAwardId(2), awards.GetAwardId(3),
                                          awards.GetAwardId(4)}),
              (std::vector<std::uint32_t>{101, 102, 103, 0}));
    _meta.RestartsData = std::make_shared<SnakesAndLaddersEventRestartsData>();
    _meta.RestartsData->RestartNumber = 1;
    EXPECT_EQ((std::vector<std::uint32_t>{awards.GetAwardId(1), awards.GetAwardId(2), awards.GetAwardId(3)}),
              (std::vector<std::uint32_t>{110, 111, 112}));

    Started();
    Opponents({{Start - 10, 40}});
    _data.Progress->CellPosition = 38;
    _data.Progress->DiceRolls = {4};
    ASSERT_TRUE(_controller.TryRoll());
    EXPECT_EQ(_meta.FinishPosition, 2);
    ASSERT_EQ(_awardsService->Claims.size(), 1u);
    EXPECT_EQ(_awardsService->Claims[0].AwardId(), 111u);
    EXPECT_TRUE(_awardsService->Claims[0].IsSyncRequired());
    EXPECT_EQ(_commonSaves, 2); // the finishing place, then the first-roll flag
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
