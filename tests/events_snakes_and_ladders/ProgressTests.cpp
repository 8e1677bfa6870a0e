/*
 * Checks how a race is laid out and played: the first start builds the board and its decorations,
 * plans the won games and picks a rolls pattern, and each roll then moves the player, applies
 * ropes and portals and pays the rewards of the cell reached. Most race tests call Started on the
 * shared fixture, then adjust _data or _meta directly to force a situation before TryRoll. Saves,
 * claimed rewards and analytics events are counted by the fixture, so a test can also prove that
 * nothing happened. The helpers for movers, planning, decorations and pattern choice are tested
 * apart from a running race.
 */
#include "events/snakes_and_ladders/progress/BoardHelper.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventRollsPatternController.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersProgressCreator.h"
#include "events_snakes_and_ladders/SnlRaceFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

namespace Creator = SnakesAndLaddersProgressCreator;
using Cells = std::vector<std::uint32_t>;

// A kind with no entry in the dictionary gives an empty list, so tests need not tell a missing
// kind from an empty one.
Cells Decor(const SnakesAndLaddersEventData& data, Creator::DecorItemType kind) {
    const auto* cells = data.Board->Decors.Find(static_cast<std::uint8_t>(kind));
    return cells ? Cells(cells->begin(), cells->end()) : Cells{};
}

using SnlBoard = RaceFixture;

TEST_F(SnlBoard, FirstStartLaysTheBoardAndPlansTheWonGames) {
    const auto result = _controller.ApplyBalances({}, nullptr, RaceBalance(), _enemies, 1, Week);
    EXPECT_TRUE(result.IsFirstSet);
    EXPECT_TRUE(result.NeedSave);
    EXPECT_EQ(_dataSaves, 1);
    EXPECT_TRUE(_context.HasFlag(SnakesAndLaddersEventFlags::BalanceApplied));
    const auto& progress = *_data.Progress;
    EXPECT_EQ(progress.RequiredFinishes, 32u); // 7 × 3 × 1.5 = 31.5, half to even
    EXPECT_EQ(progress.AvailableDicesForReward, 60u);
    EXPECT_EQ(progress.Dices, 5u);
    EXPECT_EQ(progress.CellPosition, 1u);
    // These are the rolls of pattern 5, copied into the progress; TryRoll uses them up before it
    // turns to the random source.
    EXPECT_EQ(progress.DiceRolls, (List<std::uint8_t>{5, 3}));
    ASSERT_TRUE(_common.LastRollsPattern);
    EXPECT_EQ(_common.LastRollsPattern->PatternId, 5u);
    EXPECT_EQ(_data.RollsPattern->PatternId, 5u);

    EXPECT_EQ(Decor(_data, Creator::DecorItemType::Column), (Cells{8, 16, 24, 32}));
    const auto torches = Decor(_data, Creator::DecorItemType::Torch);
    EXPECT_LE(torches.size(), 5u);
    EXPECT_FALSE(torches.empty());
    // No torch may stand on the first or last cell, on a column (8, 16, 24, 32) or on a cell where
    // a mover starts or ends (6, 14, 30, 11). The torches are drawn at random, so the test checks
    // these limits and not exact cells.
    const std::set<std::uint32_t> forbidden = {1, 40, 8, 16, 24, 32, 6, 14, 30, 11};
    for (const auto torch : torches) {
        EXPECT_FALSE(forbidden.contains(torch)) << torch;
    }
    EXPECT_TRUE(std::ranges::is_sorted(torches));

    // A later validation keeps the board.
    EXPECT_FALSE(_controller.ApplyBalances({}, nullptr, RaceBalance(), _enemies, 1, Week).IsFirstSet);
    // The count stays at one because the second call finds the balance already applied and has
    // nothing to write.
    EXPECT_EQ(_dataSaves, 1);
}

TEST_F(SnlBoard, RollsFollowThePatternThenTheSeededSource) {
    auto& race = Started();
    const auto first = race.TryRoll();
    ASSERT_EQ(first, std::optional<std::uint8_t>(5));
    // 1 + 5 reaches the rope at 6 and hops to 14: Coins 5 there are paid,
    // the dice reward on the rope's foot stays.
    EXPECT_EQ(race.GetLastMove(), (std::pair<std::uint32_t, std::uint32_t>{6, 14}));
    ASSERT_EQ(_rewards.Claimed.size(), 1u);
    EXPECT_EQ(_rewards.Claimed[0], (std::vector<Core::EventsReward>{{Core::EventsRewardType::Coins, 5, {}}}));
    EXPECT_EQ(_data.Board->AvailableRewards, (List<SnakesAndLaddersEventReward>{{6, 100, 2}}));
    EXPECT_EQ(race.Dices(), 4u);
    EXPECT_TRUE(race.HasVisibleRewardsOnLastMove());
    EXPECT_TRUE(race.HasProgress());
    EXPECT_EQ(_recorder->EventsNamed("lo_reward_claim").size(), 1u);

    EXPECT_EQ(race.TryRoll(), std::optional<std::uint8_t>(3));
    // The second roll starts from the top of the rope, not from its foot: 14 + 3 = 17.
    EXPECT_EQ(race.CellPosition(), 17u);
    EXPECT_FALSE(race.HasVisibleRewardsOnLastMove());

    // Both planned rolls are spent, so the next one comes from the generator. A copy taken before
    // the roll predicts it without advancing the real one; the upper bound 7 is exclusive, which
    // gives 1 to 6.
    Base::Random expected = _random;
    const auto third = race.TryRoll();
    EXPECT_EQ(third, std::optional<std::uint8_t>(static_cast<std::uint8_t>(expected.Next(1, 7))));
    // One data save and one progress event per roll; the start itself is not in these counts.
    EXPECT_EQ(_dataSaves, 3);
    EXPECT_EQ(_recorder->EventsNamed("lo_progress").size(), 3u);
}

TEST_F(SnlBoard, EveryRewardOfTheCellIsPaidAndAnUnknownTypeIsHandedOnAsCustom) {
    auto balance = RaceBalance();
    // Cell 3: hints, two coin rewards, dice and a type this module does not know.
    balance.Rewards = {{3, 1, 2}, {3, 2, 5}, {3, 100, 4}, {3, 7, 9}, {3, 2, 1}, {20, 2, 8}};
    auto& race = Started(balance);
    // Replacing the planned rolls forces the dice: 1 + 2 lands on cell 3.
    _data.Progress->DiceRolls = {2};
    ASSERT_TRUE(race.TryRoll());
    EXPECT_EQ(race.CellPosition(), 3u);
    EXPECT_EQ(race.Dices(), 8u); // 5 − 1 + 4
    const auto unknown = static_cast<Core::EventsRewardType>(7);
    // Dice go straight to the race's own count and are left out of the claim, while the other four
    // keep the order of the balance. The claim lists the two coin rewards separately, but the
    // analytics message adds them up: 5 + 1 gives Coins:6.
    ASSERT_EQ(_rewards.Claimed.size(), 1u);
    EXPECT_EQ(_rewards.Claimed[0], (std::vector<Core::EventsReward>{{Core::EventsRewardType::Hints, 2, {}},
                                                                    {Core::EventsRewardType::Coins, 5, {}},
                                                                    {unknown, 9, {}},
                                                                    {Core::EventsRewardType::Coins, 1, {}}}));
    EXPECT_EQ(_data.Board->AvailableRewards, (List<SnakesAndLaddersEventReward>{{20, 2, 8}}));
    const auto claims = _recorder->EventsNamed("lo_reward_claim");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].Param("message"), "Hints:2,Coins:6,Dices:4,Custom:9");
    // The view gets all five rewards of the cell, dice included.
    EXPECT_EQ(race.GetLastMoveRewardsForView().size(), 5u);
}

TEST_F(SnlBoard, ReachingOrPassingTheLastCellFinishes) {
    struct Case {
        std::uint8_t Dice;
        std::uint32_t Cell;
        bool Complete;
    };
    // The board ends at 40: from 38, a 5 would reach 43 and is held at 40, a 1 stops at 39 and
    // goes on, and a 2 lands on the end exactly.
    for (const Case c : {Case{5, 40, true}, Case{1, 39, false}, Case{2, 40, true}}) {
        SCOPED_TRACE(c.Dice);
        // An earlier case may have set a finish position, and TryRoll refuses to roll while one is
        // set.
        _meta.FinishPosition = 0;
        Started();
        _data.Progress->CellPosition = 38;
        _data.Progress->DiceRolls = {c.Dice};
        int completions = 0;
        // The callback holds completions by reference; the token is declared after the counter and
        // so is destroyed before it.
        const auto token = _controller.Complete.Subscribe([&] { ++completions; });
        ASSERT_TRUE(_controller.TryRoll());
        EXPECT_EQ(_controller.CellPosition(), c.Cell);
        EXPECT_EQ(_controller.IsComplete(), c.Complete);
        EXPECT_EQ(completions, c.Complete ? 1 : 0);
        EXPECT_EQ(_meta.FinishPosition, c.Complete ? 1 : 0);
        // Clears the flags this case left behind, so that the next Started begins from a clean
        // state.
        _meta.Flags = 0;
    }
}

TEST_F(SnlBoard, NoRollWithoutDiceOrAfterFinishing) {
    // Two refusals, each with its own cause: first no dice, then dice in hand but a finish
    // position already set. Neither may spend a dice, move the player, save or send an event.
    Started();
    _data.Progress->Dices = 0;
    EXPECT_FALSE(_controller.TryRoll());
    _data.Progress->Dices = 3;
    _meta.FinishPosition = 2;
    EXPECT_FALSE(_controller.TryRoll());
    EXPECT_EQ(_dataSaves, 0);
    EXPECT_EQ(_commonSaves, 0);
    EXPECT_EQ(_data.Progress->Dices, 3u);
    EXPECT_EQ(_data.Progress->CellPosition, 1u);
    EXPECT_TRUE(_recorder->Events().empty());
}

TEST(SnlBoardHelper, MoversHopOnceAndPatternsAreCheckedToTheEnd) {
    SnakesAndLaddersEventBoardData board;
    board.BoardSize = 40;
    board.Movers = {{SnakesAndLaddersMoverType::Rope, 6, 14}, {SnakesAndLaddersMoverType::Portal, 30, 11}};
    EXPECT_EQ(BoardHelper::GetMoverFinalPosition(6, board.Movers), 14u);
    EXPECT_EQ(BoardHelper::GetMoverFinalPosition(30, board.Movers), 11u);
    // Cell 14 is where the rope ends, not where a mover starts, so the position stays as it is.
    EXPECT_EQ(BoardHelper::GetMoverFinalPosition(14, board.Movers), 14u);
    EXPECT_EQ(BoardHelper::GetMoverFinalPosition(6, {}), 6u);
    // A pattern is valid only if its rolls, with the hops applied, carry the player from cell 1 to
    // the end. The first reaches 44 on a board of 40; the second has one roll more, but the portal
    // throws it back to 11 and it stops at 29.
    const std::vector<std::uint8_t> viaRope = {5, 6, 6, 6, 6, 6};       // 6→14, 20, 26, 32, 38, 44
    const std::vector<std::uint8_t> intoPortal = {5, 6, 6, 4, 6, 6, 6}; // …26, 30→11, 17, 23, 29
    EXPECT_TRUE(BoardHelper::ValidateRollsPattern(viaRope, board));
    EXPECT_FALSE(BoardHelper::ValidateRollsPattern(intoPortal, board));
    EXPECT_FALSE(BoardHelper::ValidateRollsPattern({}, board));
}

TEST(SnlProgressCreator, PlannedWonGamesRoundHalfToEven) {
    struct Case {
        std::uint32_t Seconds;
        std::uint16_t Median;
        std::uint32_t Percent;
        std::uint32_t Expected;
    };
    // The result is days × median × percent / 100, with halves going to the even number: 1 × 3 ×
    // 1.5 = 4.5 gives 4, while 1 × 5 × 1.5 = 7.5 gives 8. 302'400 seconds are 3.5 days, so 3.5 × 4
    // gives exactly 14.
    for (const Case c : {Case{7 * 86400, 3, 150, 32}, Case{302'400, 4, 100, 14}, Case{86400, 3, 150, 4},
                         Case{86400, 5, 150, 8}, Case{0, 3, 150, 0},
                         // An event of the largest duration is held at the planning bound
                         // (the product is far past a 32-bit count).
                         Case{4'294'967'295u, 65'535, 4'294'967'295u, 100'000}}) {
        EXPECT_EQ(Creator::RequiredFinishes(c.Seconds, c.Median, c.Percent), c.Expected)
            << c.Seconds << " " << c.Median << " " << c.Percent;
    }
}

TEST(SnlProgressCreator, ColumnsEndEveryLineButTheLastAndTorchesOnlyFullLines) {
    struct Case {
        std::uint16_t Size;
        Cells Columns;
        std::uint32_t MaxTorchCell;
    };
    // With lines of 8, a board of 42 has five full lines and two cells over, so 40 ends a line
    // that is not the last and gets a column. On a board of 40 that same cell is the finish and
    // gets none, and a single line has no columns at all.
    for (const Case& c : {Case{40, {8, 16, 24, 32}, 39}, Case{42, {8, 16, 24, 32, 40}, 40}, Case{8, {}, 7}}) {
        SCOPED_TRACE(c.Size);
        SnakesAndLaddersEventBoardData board;
        board.BoardSize = c.Size;
        board.LineSize = 8;
        const auto columns = Creator::CreateDecorsColumns(board);
        EXPECT_EQ(Cells(columns.begin(), columns.end()), c.Columns);
        Base::Random random(3);
        const auto torches = Creator::CreateDecorsTorches(board, columns, random);
        // Integer division counts only the full lines, 42 / 8 = 5, and each of them can hold one
        // torch at most.
        EXPECT_LE(torches.size(), static_cast<std::size_t>(c.Size / 8));
        for (const auto torch : torches) {
            EXPECT_LE(torch, c.MaxTorchCell);
            EXPECT_FALSE(std::ranges::count(c.Columns, torch));
        }
    }
}

// The rolls pattern choice against the module's last pattern (id 5, group 2).
class SnlRollsPattern : public RaceFixture {
protected:
    // Puts the given patterns into the fixture's balance and asks a new chooser, which sees the
    // last pattern through _context. Only the id is returned, because the balance ends with this
    // call; no pick gives nullopt.
    std::optional<std::uint32_t> Choose(std::vector<SnakesAndLaddersEventRollsPattern> patterns) {
        SnakesAndLaddersEventBalanceData balance = RaceBalance();
        balance.RollsPatterns = std::move(patterns);
        SnakesAndLaddersEventRollsPatternController chooser(_context);
        const auto pick = chooser.ChooseNextRollsPattern({}, balance);
        return pick ? std::optional(pick->PatternId) : std::nullopt;
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> messages;
        for (const auto& e : _recorder->EventsNamed("game_handled_exception")) {
            messages.push_back(e.Param("message").value_or(""));
        }
        return messages;
    }
    // An invalid pattern holds a 7, which no dice can show.
    static SnakesAndLaddersEventRollsPattern P(std::uint32_t id, std::uint8_t group, bool valid = true) {
        return {id, group, 0, valid ? Bytes{2, 4} : Bytes{7}};
    }
};

TEST_F(SnlRollsPattern, PrefersAnotherGroupThenAnotherPatternThenTheLast) {
    struct Case {
        const char* Name;
        std::vector<SnakesAndLaddersEventRollsPattern> Patterns;
        std::uint32_t Expected;
    };
    // The last pattern is P(5, 2). A valid pattern of another group wins, then another one of
    // group 2, then 5 itself. With nothing valid in the list the answer is still 5, although the
    // list does not contain it.
    const std::vector<Case> cases = {
        {"another group", {P(5, 2), P(6, 2), P(7, 3)}, 7},
        {"same group", {P(5, 2), P(6, 2)}, 6},
        {"only the last", {P(5, 2)}, 5},
        {"other group invalid", {P(5, 2), P(6, 2), P(7, 3, false)}, 6},
        {"nothing valid", {P(6, 2, false), P(7, 3, false)}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Several draws, since the choice may be random; the last pattern is set again before each
        // one so that an earlier pick cannot shift the result.
        for (int draw = 0; draw < 8; ++draw) {
            _common.LastRollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>(P(5, 2));
            EXPECT_EQ(Choose(c.Patterns), c.Expected);
        }
    }
}

TEST_F(SnlRollsPattern, EveryPatternInvalidWithoutALastOneRollsRandomly) {
    auto balance = RaceBalance();
    balance.RollsPatterns = {P(6, 2, false), P(7, 3, false)};
    Started(balance);
    const auto reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), "path: snl_balance. error: no-valid-patterns");
    // All reports must come from the balance check, so an unrelated handled exception also fails
    // the test.
    EXPECT_EQ(std::ranges::count_if(
                  reports, [](const auto& m) { return m.starts_with("path: snl_balance. error: "); }),
              static_cast<std::ptrdiff_t>(reports.size()));
    EXPECT_FALSE(_common.LastRollsPattern);
    EXPECT_TRUE(_data.Progress->DiceRolls.empty());
    // With no pattern there are no planned rolls, so even the first roll comes from the random
    // source and only its range can be checked.
    const auto dice = _controller.TryRoll();
    ASSERT_TRUE(dice);
    EXPECT_GE(*dice, 1);
    EXPECT_LE(*dice, 6);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
