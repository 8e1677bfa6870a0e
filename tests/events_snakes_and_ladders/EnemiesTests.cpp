/*
 * Checks how the opponents of a race are planned and how their throws play out over time. The
 * creator's functions work out throw counts, session starts and finally dated throws along the
 * board; controllers then make, skip or shift those throws as the clock moves. Each throw carries
 * its date and the cells it ends on, so the playing side follows the record and does not roll
 * again. A test that replays a race has to put back what the first run changed.
 */
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEnemiesCreator.h"
#include "events_snakes_and_ladders/SnlRaceFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

namespace Creator = SnakesAndLaddersEnemiesCreator;
using Cells = std::vector<std::uint32_t>;
using Throw = SnakesAndLaddersEventEnemyThrowData;
constexpr std::uint32_t Hour = 3600;

// The expected counts fit the larger of required and median, times the percentage, rounded down:
// 50% of 45 is 22. The last case would overflow 32 bits when multiplied and is held at 100,000.
TEST(SnlEnemiesPlan, SessionThrowsAndTheirSpread) {
    struct ThrowsCase {
        std::uint8_t Percent;
        std::uint32_t Required;
        std::uint32_t Median;
        std::uint32_t Expected;
    };
    for (const auto c : {ThrowsCase{50, 21, 40, 20}, ThrowsCase{50, 45, 40, 22}, ThrowsCase{100, 0, 7, 7},
                         ThrowsCase{255, 4'294'967'295u, 4'294'967'295u, 100'000}}) {
        EXPECT_EQ(Creator::SessionThrows(c.Percent, c.Required, c.Median), c.Expected) << c.Required;
    }
    // Each session takes the throws left divided by the sessions left: 10 / 3 = 3, 7 / 2 = 3, 4 /
    // 1 = 4, so the remainder goes to the later sessions and the sum stays whole. No sessions give
    // an empty list and no division by zero.
    EXPECT_EQ(Creator::SpreadThrows(10, 3), (Cells{3, 3, 4}));
    EXPECT_EQ(Creator::SpreadThrows(2, 5), (Cells{0, 0, 0, 1, 1}));
    EXPECT_EQ(Creator::SpreadThrows(4, 0), Cells{});
}

TEST(SnlEnemiesPlan, SessionStartsStayInsideTheEvent) {
    constexpr std::uint32_t start = 1'709'283'600; // 2024-03-01 09:00
    const SnakesAndLaddersEventEnemyPatternSession evening{1, {{20, 24}}};
    for (std::int32_t seed = 0; seed < 20; ++seed) {
        Base::Random random(seed);
        // Ends 2024-03-02 21:00: the last evening starts by 20:49:59.
        const auto starts = Creator::SessionStarts({start, 36 * Hour}, evening, random);
        ASSERT_EQ(starts.size(), 2u);
        // From 09:00, hour 20 is 11 hours on, and the next evening's is 35. That second evening
        // has just the hour to 21:00, and a start must leave ten minutes of it: 35 hours, 49
        // minutes and 59 seconds at the latest.
        EXPECT_GE(starts[0], start + 11 * Hour);
        EXPECT_LT(starts[0], start + 15 * Hour);
        EXPECT_GE(starts[1], start + 35 * Hour);
        EXPECT_LE(starts[1], start + 35 * Hour + 49 * 60 + 59);
    }
    // Ends 20:05, inside the margin: the session opens at 20:00 without a draw.
    Base::Random random(1);
    EXPECT_EQ(Creator::SessionStarts({start, 11 * Hour + 300}, evening, random), (Cells{start + 11 * Hour}));
    EXPECT_EQ(random.Next(), Base::Random(1).Next());
    // Hours that never meet the event give no session.
    EXPECT_TRUE(Creator::SessionStarts({start, 2 * Hour}, {1, {{1, 3}}}, random).empty());
    // An end past the last 32-bit date is held there: the last day ends the loop.
    const auto last = Creator::SessionStarts({4'294'900'000u, 86'400}, {1, {{0, 24}}}, random);
    ASSERT_FALSE(last.empty());
    EXPECT_GE(last.front(), 4'294'900'000u);
}

TEST(SnlEnemiesPlan, TheFinishingThrowEndsThePathAndFillersFollow) {
    SnakesAndLaddersEventBoardData board;
    board.BoardSize = 40;
    board.Movers = {{SnakesAndLaddersMoverType::Rope, 6, 14}};
    std::vector<Creator::PlannedThrow> planned = {{10, 5}, {20, 6}, {30, 6}, {40, 6},
                                                  {50, 5}, {60, 5}, {70, 3}};
    const auto race = Creator::FinalThrows(planned, board);
    // 1 +5 = 6 → 14, 20, 26, 32, 37, then 37 + 5 finishes.
    const List<Throw> expected = {{10, 5, 6, 14},  {20, 6, 20, 20}, {30, 6, 26, 26}, {40, 6, 32, 32},
                                  {50, 5, 37, 37}, {60, 5, 40, 40}, {70, 0, 0, 0}};
    EXPECT_EQ(race.Throws, expected);
    EXPECT_EQ(race.FinishDate, 60u);
    planned.resize(3);
    EXPECT_EQ(Creator::FinalThrows(planned, board).FinishDate, 0u);
}

using SnlEnemies = RaceFixture;

TEST_F(SnlEnemies, CreationFollowsTheDifficultiesThenDraws) {
    _enemies = RaceEnemies();
    auto waiting = RaceBalance(); // no throw is made before the player looks
    waiting.Meta->BotMoves = SnakesAndLaddersBotMoves::WithDelay;
    Started(waiting);
    ASSERT_EQ(_data.Enemies.size(), 3u);
    EXPECT_EQ(_data.Enemies[0].DifficultyId, 1);
    EXPECT_EQ(_data.Enemies[1].DifficultyId, 2);
    EXPECT_TRUE(_data.Enemies[2].DifficultyId == 1 || _data.Enemies[2].DifficultyId == 2);
    for (const auto& enemy : _data.Enemies) {
        SCOPED_TRACE(enemy.EnemyId);
        EXPECT_EQ(enemy.CellPosition, 1u);
        EXPECT_EQ(enemy.TotalThrows, enemy.Throws.size());
        EXPECT_TRUE(std::ranges::is_sorted(enemy.Throws, {}, &Throw::Date));
        EXPECT_TRUE(std::ranges::all_of(
            enemy.Throws, [](const Throw& t) { return t.Date >= Start && t.Date <= Start + Week; }));
    }
    // One seed, one race.
    const auto first = _data.Enemies;
    // The second start has to meet the state the first one met: same seed, no flags, no opponents
    // and no remembered rolls pattern, since the first start leaves its pattern in the common
    // record.
    _data.Enemies.clear();
    _random = Base::Random(5);
    _meta.Flags = 0;
    _common.LastRollsPattern.reset();
    Started(waiting);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].Throws, _data.Enemies[i].Throws);
    }
}

class SnlEnemyRuns : public RaceFixture {
protected:
    // One opponent: a start throw one minute in, then throws at +10, +20 and
    // +30 min and +4 h, the last finishing.
    void OneOpponent(std::uint32_t finish = Start + 4 * Hour) {
        Started();
        SnakesAndLaddersEventEnemyData enemy;
        enemy.EnemyId = 1;
        enemy.CellPosition = 1;
        enemy.StartThrows = 1;
        // A throw is its date, the dice, the cell reached and the cell after a mover: 3 + 3 = 6,
        // then the rope to 14. The last one goes from 20 to 40 with a 6, as the position is taken
        // from the record and not counted again.
        enemy.Throws = {{Start + 60, 2, 3, 3},
                        {Start + 600, 3, 6, 14},
                        {Start + 1200, 4, 18, 18},
                        {Start + 1800, 2, 20, 20},
                        {finish, 6, 40, 40}};
        enemy.FinishDate = finish;
        enemy.TotalThrows = 5;
        _data.Enemies = {enemy};
    }
    // Time passes while the game is out of focus: one frame to take in the loss, then the clock
    // jumps, then frames for the timers to be checked on return. What came due meanwhile is thus
    // found at once.
    void AwayFor(double seconds) {
        _host.SetFocus(false);
        _host.StepFrames(1, 0.016f);
        Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(seconds));
        _host.SetFocus(true);
        _host.StepFrames(2, 0.016f);
    }
    struct Move {
        std::uint32_t From, Middle, Final;
        Cells Visited;
        bool operator==(const Move&) const = default;
    };
    std::vector<Move> _moves;
    Base::Subscription Watch(SnakesAndLaddersEventEnemiesController& enemies) {
        return enemies.EnemyPositionChanged.Subscribe([this](std::uint8_t, std::uint32_t from,
                                                             std::uint32_t middle, std::uint32_t final,
                                                             const Cells& visited) {
            _moves.push_back({from, middle, final, visited});
        });
    }
};

// Three hours cover the throws at 1, 10, 20 and 30 minutes but not the one at 4 hours. Each is
// reported, yet listeners get one move: the last throw's cells plus the cells 3, 14 and 18 where
// the others ended. The reward on 6 stays, because that throw ended on 14.
TEST_F(SnlEnemyRuns, ABurstOfDueThrowsIsOneCallbackWithTheVisitedCells) {
    OneOpponent();
    auto& enemies = _controller.Enemies();
    const auto token = Watch(enemies);
    enemies.Launch(false);
    EXPECT_TRUE(enemies.HasPendingTimer());
    AwayFor(3 * Hour);
    ASSERT_EQ(_moves.size(), 1u);
    EXPECT_EQ(_moves[0], (Move{18, 20, 20, {3, 14, 18}}));
    EXPECT_EQ(_data.Enemies[0].CellPosition, 20u);
    EXPECT_EQ(_recorder->EventsNamed("lo_progress").size(), 4u);
    EXPECT_EQ(_dataSaves, 1);
    // The cell-14 coins were taken by the opponent's rope.
    EXPECT_EQ(_data.Board->AvailableRewards, (List<SnakesAndLaddersEventReward>{{6, 100, 2}}));
    EXPECT_TRUE(enemies.HasPendingTimer());
    enemies.Stop();
    EXPECT_FALSE(enemies.HasPendingTimer());
    EXPECT_EQ(Core::EventsTimerBehaviour::Instance().TimerCount(), 0u);
    AwayFor(2 * Hour);
    EXPECT_EQ(_moves.size(), 1u) << "stopped";
}

TEST_F(SnlEnemyRuns, ALaunchAfterAWeekAwayMakesEveryDueThrowSilently) {
    OneOpponent();
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(Week));
    auto& enemies = _controller.Enemies();
    const auto token = Watch(enemies);
    enemies.Launch(false);
    EXPECT_TRUE(_moves.empty());
    EXPECT_TRUE(_data.Enemies[0].Throws.empty());
    EXPECT_EQ(_data.Enemies[0].CellPosition, 40u);
    EXPECT_EQ(_recorder->EventsNamed("lo_progress").size(), 5u);
    EXPECT_EQ(_dataSaves, 1);
    EXPECT_FALSE(enemies.HasPendingTimer());
}

// The start throw moves to one minute after now: 60 + 1500 = 1560 seconds. For each later throw
// whose date has passed, one is dropped from the end of the path, and the rest take the dates
// still ahead: at 1500 the dates 600 and 1200 are gone, so 5 - 2 = 3 throws stay, the finish is
// lost and FinishDate becomes 0.
TEST_F(SnlEnemyRuns, ShiftingDropsMissedThrowsFromThePathsEnd) {
    struct Case {
        const char* Name;
        std::uint32_t Finish;
        double Away;
        std::size_t Left;
        bool Finishes;
    };
    const std::vector<Case> cases = {
        {"none missed", Start + 4 * Hour, 300, 5, true},
        {"two missed, finish among them", Start + 4 * Hour, 1500, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Corvane::Core::CTime::SetUtcNow(
            Corvane::Core::DateTime(2024, 3, 1, 8, 0, 0, Corvane::Core::DateTimeKind::Utc));
        _meta.Flags = 0;
        OneOpponent(c.Finish);
        Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(c.Away));
        SnakesAndLaddersEventEnemyController enemy(_context, 0, [](auto...) {});
        EXPECT_TRUE(enemy.ShiftThrows());
        const auto& throws = _data.Enemies[0].Throws;
        ASSERT_EQ(throws.size(), c.Left);
        EXPECT_EQ(throws[0].Date, Start + 60 + static_cast<std::uint32_t>(c.Away));
        EXPECT_EQ(_data.Enemies[0].FinishDate != 0, c.Finishes);
    }
    // Two missed: the second later throw keeps its cells and takes the finishing time.
    EXPECT_EQ(_data.Enemies[0].Throws.back(), (Throw{Start + 4 * Hour, 4, 18, 18}));
}

// Now is a day before Start, so shifting by now less start would go 86,400 seconds backwards,
// below the start or, in unsigned numbers, far past the end.
TEST_F(SnlEnemyRuns, AClockBeforeTheStartKeepsEveryThrowInsideTheEvent) {
    OneOpponent();
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(-86400.0));
    SnakesAndLaddersEventEnemyController enemy(_context, 0, [](auto...) {});
    EXPECT_TRUE(enemy.ShiftThrows());
    for (const auto& t : _data.Enemies[0].Throws) {
        EXPECT_GE(t.Date, Start);
        EXPECT_LE(t.Date, Start + Week);
    }
    EXPECT_EQ(_data.Enemies[0].Throws.size(), 5u);
}

TEST_F(SnlEnemyRuns, DelayedOpponentsShiftOnceOnTheFirstLaunch) {
    auto balance = RaceBalance();
    balance.Meta->BotMoves = SnakesAndLaddersBotMoves::WithDelay;
    _enemies = RaceEnemies();
    Started(balance);
    EXPECT_FALSE(_controller.Enemies().HasPendingTimer()) << "waits for the player";
    _controller.TryLaunchEnemies();
    EXPECT_TRUE(_context.HasFlag(SnakesAndLaddersEventFlags::ThrowsShifted));
    EXPECT_EQ(_commonSaves, 1);
    EXPECT_TRUE(_controller.Enemies().HasPendingTimer());
    _controller.TryLaunchEnemies();
    EXPECT_EQ(_commonSaves, 1);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
