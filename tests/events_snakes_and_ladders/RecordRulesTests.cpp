/*
 * Checks the validation rules for balance, opponent and restart records by the exact text they
 * return. Small helpers build a valid fixture or a bare list, apply one change and call the
 * matching IsValid; the table pairs each such call with its expected text. A rule that fails adds
 * a token naming the record, its index or id and often the bad value, and the tokens are joined
 * with commas in the order of checking. Some failures end a check early and hide what follows,
 * which several cases pin down. Two further tests cover segment lookup and the throw log.
 */
#include "events/snakes_and_ladders/validation/SnakesAndLaddersRecordRules.h"
#include "events_snakes_and_ladders/SnlRecordFixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Mover = SnakesAndLaddersEventBoardMover;
constexpr auto Portal = SnakesAndLaddersMoverType::Portal;
constexpr auto Rope = SnakesAndLaddersMoverType::Rope;

// "" for a record that passes, else the error text.
std::string TextOf(const RuleResult& result) {
    return result ? std::string() : result.Error().message;
}

// Check runs only when the loop reaches the case, so each one builds its own records. An empty
// Expected means that the record must pass.
struct RuleCase {
    const char* Name;
    std::function<RuleResult()> Check;
    std::string Expected;
};

// The balance fixture with one change.
RuleResult Balance(const std::function<void(SnakesAndLaddersEventBalanceData&)>& change) {
    // The change is made to a record built for this call, so one case cannot leak into the next.
    SnakesAndLaddersEventBalanceData balance = ValidBalance();
    change(balance);
    return SnakesAndLaddersEventBalanceDataExt::IsValid(&balance);
}

RuleResult Movers(std::vector<Mover> movers) {
    // The validator records the movers' cells in reserved. It starts empty here and is dropped
    // afterwards; only the full balance check shows rewards being tested against those cells.
    std::vector<std::uint16_t> reserved;
    return SnakesAndLaddersEventBoardMoverExt::IsValid(movers, 100, reserved);
}

RuleResult Segments(std::vector<SnakesAndLaddersEventSegment> segments, SnakesAndLaddersRewardMode reward,
                    SnakesAndLaddersRewardedMode rewarded) {
    return SnakesAndLaddersEventSegmentExt::IsValid(segments, reward, rewarded);
}

RuleResult Patterns(std::vector<SnakesAndLaddersEventRollsPattern> patterns,
                    SnakesAndLaddersRollsPatternMode mode = SnakesAndLaddersRollsPatternMode::Enabled) {
    return SnakesAndLaddersEventRollsPatternsExt::IsValid(patterns, mode);
}

RuleResult Periods(std::vector<SnakesAndLaddersEventEnemyPatternSessionPeriod> periods) {
    // The caller supplies the prefix, so period errors read as part of the session pattern that
    // owns them.
    return SnakesAndLaddersEventEnemyPatternSessionPeriodExt::IsValid(periods, "enemy-session-pattern-1");
}

RuleResult Enemies(const std::function<void(SnakesAndLaddersEventBalanceEnemiesData&)>& change) {
    SnakesAndLaddersEventBalanceEnemiesData enemies = ValidEnemies();
    change(enemies);
    return SnakesAndLaddersEventBalanceEnemiesDataExt::IsValid(&enemies);
}

RuleResult Restarts(bool recurring, Serialization::Dictionary<std::uint32_t, std::uint32_t> table) {
    const SnakesAndLaddersEventBalanceRestartsData restarts{recurring, 1, 24, std::move(table)};
    return SnakesAndLaddersEventBalanceRestartsDataExt::IsValid(&restarts);
}

TEST(SnlRecordRules, EachRuleGivesItsTokens) {
    constexpr auto Algorithm = SnakesAndLaddersRewardMode::Algorithm;
    constexpr auto ByBalance = SnakesAndLaddersRewardMode::Balance;
    constexpr auto On = SnakesAndLaddersRewardedMode::Enabled;
    constexpr auto Off = SnakesAndLaddersRewardedMode::Disabled;
    // Expected is the whole text, so a missing, additional or reordered token fails the case.
    // Changing the order of the checks in a validator therefore means changing the joined texts
    // here.
    const std::vector<RuleCase> cases = {
        {"valid fixtures", [] { return Balance([](auto&) {}); }, ""},
        {"no balance", [] { return SnakesAndLaddersEventBalanceDataExt::IsValid(nullptr); },
         "balance-is-null"},
        {"no meta", [] { return Balance([](auto& b) { b.Meta = nullptr; }); }, "meta-is-null"},
        {"line size 3 hides the rest",
         [] {
             // A rope from cell 1 and the missing segments would each be an error, yet only the
             // line size is reported: a bad line size ends the check.
             return Balance([](auto& b) {
                 b.Meta->LineSize = 3;
                 b.Movers = {{Rope, 1, 30}};
                 b.Segments.clear();
             });
         },
         "meta-line-size-small-3"},
        {"line size 11", [] { return Balance([](auto& b) { b.Meta->LineSize = 11; }); },
         "meta-line-size-big-11"},
        {"19 cells of 10",
         [] {
             // 19 / 10 gives one full line and two are required. Movers and rewards are cleared so
             // that the smaller board adds no errors about their cells.
             return Balance([](auto& b) {
                 b.Meta->BoardSize = 19;
                 b.Movers.clear();
                 b.Rewards.clear();
             });
         },
         "meta-lines-count-small-1"},
        {"20 cells of 10",
         [] {
             return Balance([](auto& b) {
                 // 20 / 10 gives two lines, the smallest count that passes.
                 b.Meta->BoardSize = 20;
                 b.Movers.clear();
                 b.Rewards.clear();
             });
         },
         ""},
        {"every other meta rule",
         [] {
             // Unlike a bad line size, these failures are all collected. The three zeros give only
             // two tokens, for the median dices and the finish multiplier, so the third field may
             // be zero. The value 2 lies outside each of the four enums.
             return Balance([](auto& b) {
                 *b.Meta = {100,
                            10,
                            3,
                            0,
                            0,
                            0,
                            SnakesAndLaddersRewardMode{2},
                            SnakesAndLaddersRewardedMode{2},
                            SnakesAndLaddersRollsPatternMode{2},
                            SnakesAndLaddersBotMoves{2}};
             });
         },
         "meta-wrong-enemies-count-3,meta-median-dices-zero,meta-finish-multiplier-zero,meta-reward-mode-"
         "wrong,"
         "meta-rewarded-mode-wrong,meta-rolls-pattern-wrong,meta-bot-moves-wrong"},
        // What the game would plan from a balance is bounded at the door:
        // at the limits it passes, one past them the field is named.
        {"the largest planning balance",
         [] {
             // Each of these values is the highest allowed, so the bounds are inclusive; the next
             // case adds one to the four meta fields.
             return Balance([](auto& b) {
                 b.Meta->BoardSize = 1'000;
                 b.Meta->InitialDices = 1'000'000;
                 b.Meta->MedianDices = 10'000;
                 b.Meta->FinishMultiplierPercent = 1'000;
                 b.Segments = {{1, 100, 1, 3, 2, {{1, 2}}}};
                 b.Rewards = {{40, 100, 1'000'000}};
             });
         },
         ""},
        {"one past each planning bound",
         [] {
             return Balance([](auto& b) {
                 b.Meta->BoardSize = 1'001;
                 b.Meta->InitialDices = 1'000'001;
                 b.Meta->MedianDices = 10'001;
                 b.Meta->FinishMultiplierPercent = 1'001;
             });
         },
         "meta-board-size-big-1001,meta-initial-dices-big-1000001,meta-median-dices-big-10001,"
         "meta-finish-multiplier-big-1001"},
        {"counts at their 32-bit ends",
         [] {
             // The values come back in the text unchanged, which shows that they are compared as
             // unsigned numbers and do not wrap to something small that would pass.
             return Balance([](auto& b) {
                 b.Meta->InitialDices = 4'294'967'295u;
                 b.Meta->MedianDices = 4'294'967'295u;
                 b.Meta->FinishMultiplierPercent = 2'147'483'647u;
             });
         },
         "meta-initial-dices-big-4294967295,meta-median-dices-big-4294967295,"
         "meta-finish-multiplier-big-2147483647"},
        {"a segment finishing too often, a reward too large",
         [] {
             // The reward token comes first although the segments are set first here: the text
             // follows the order of checking, not the order of the changes.
             return Balance([](auto& b) {
                 b.Segments = {{1, 65'535, 1, 3, 2, {{1, 2}}}};
                 b.Rewards = {{40, 100, 2'147'483'647u}};
             });
         },
         "reward-0-amount-big-2147483647,segment-1-median-finishes-big-65535"},
        {"10,000 movers",
         [] {
             // From the second mover on, cells 4 and 30 are already taken, which would give
             // thousands of tokens. The count is checked first and stops the rest, so one token
             // remains.
             return Movers(std::vector<Mover>(10'000, Mover{Rope, 4, 30}));
         },
         "movers-too-many-10000"},
        {"25 sessions a day",
         [] {
             return Periods(std::vector<SnakesAndLaddersEventEnemyPatternSessionPeriod>(25, {8, 10}));
         },
         "enemy-session-pattern-1-sessions-too-many-25"},
        {"opponents starting a month late, pausing past a day",
         [] {
             return Enemies([](auto& e) {
                 // 44'641 is 31 × 1,440 + 1 and 86'401 is 86,400 + 1. The second difficulty shows
                 // that the largest 32-bit value is refused too and does not wrap.
                 e.Difficulties = {{1, 80, 2, 5, 44'641}, {2, 80, 2, 0, 4'294'967'295u}};
                 e.PatternsThrow = {{1, 60, 86'401}};
             });
         },
         "enemy-difficulty-1-start-throw-big-44641,enemy-difficulty-2-start-throw-big-4294967295,"
         "enemy-throw-pattern-1-delay-big-86401"},
        {"portal 5 to 5",
         [] {
             // The start is reserved before the end is looked at, so cell 5 collides with itself
             // and the equal ends are reported as well. Equal ends do not count as a wrong order.
             return Movers({{Portal, 5, 5}});
         },
         "mover-0-to-reserved-5,mover-0-from-eq-to-5"},
        {"rope down",
         [] {
             // A rope must lead up, to a higher cell; a portal must lead down, as the next case
             // shows.
             return Movers({{Rope, 30, 12}});
         },
         "mover-0-rope-wrong-order"},
        {"portal up",
         [] {
             return Movers({{Portal, 12, 30}});
         },
         "mover-0-portal-wrong-order"},
        {"type 2",
         [] {
             // The order rule depends on the type, so an unknown type is reported by its raw value
             // and gets no order token.
             return Movers({{SnakesAndLaddersMoverType{2}, 12, 30}});
         },
         "mover-0-unknown-2"},
        {"off the board, shared cells",
         [] {
             // A mover may touch neither cell 1 nor the last cell, here 100. The portal is fine by
             // itself and reserves 40 and 20, so the third mover, which uses the same two cells
             // the other way round, fails on both.
             return Movers({{Rope, 1, 100}, {Portal, 40, 20}, {Rope, 20, 40}});
         },
         "mover-0-from-small-1,mover-0-to-big-100,mover-2-from-reserved-20,mover-2-to-reserved-40"},
        {"no movers", [] { return Movers({}); }, ""},
        {"reward on a mover's cell 40",
         [] {
             // The movers are checked before the rewards and hand on their cells, so a reward on
             // the start of a rope is refused. The next case shows that the same reward passes
             // once the rope is gone.
             return Balance([](auto& b) {
                 b.Movers = {{Rope, 40, 70}};
                 b.Rewards = {{40, 1, 1}};
             });
         },
         "reward-0-use-reserved-cell-40"},
        {"the same reward without movers",
         [] {
             return Balance([](auto& b) {
                 b.Movers.clear();
                 b.Rewards = {{40, 1, 1}};
             });
         },
         ""},
        {"reward off the board, nothing in it",
         [] { return Balance([](auto& b) {
                  // Neither cell 1 nor cell 100 may hold a reward. The first entry gets two
                  // tokens, since a bad cell does not stop the check of the amount.
                  b.Rewards = {{1, 1, 0}, {100, 1, 1}};
              }); },
         "reward-0-cell-small-1,reward-0-amount-is-zero,reward-1-cell-big-100"},
        {"algorithm ignores the balance numbers",
         [] {
             // In algorithm mode neither the zero rewarded value nor the empty difficulty list
             // matters, even with rewarded dice enabled.
             return Segments({{1, 5, 1, 2, 0, {}}}, Algorithm, On);
         },
         ""},
        {"balance without rewarded dice",
         [] {
             // Balance mode needs the rewards for each difficulty. The zero rewarded value is not
             // reported, because rewarded dice are off.
             return Segments({{1, 5, 1, 2, 0, {}}}, ByBalance, Off);
         },
         "segment-1-rewards-for-difficulty-are-null"},
        {"balance with rewarded dice",
         [] {
             // With the difficulty list filled and rewarded dice on, the same zero becomes an
             // error.
             return Segments({{1, 5, 1, 2, 0, {{1, 1}}}}, ByBalance, On);
         },
         "segment-1-rewarded-is-zero"},
        {"segment order, zeros, duplicates",
         [] {
             // The second segment repeats id 2 and its extra range runs from 3 to 0, so the zero
             // end breaks two rules at once: the order and the ban on zero.
             return Segments({ValidSegment(2), {2, 5, 3, 0, 1, {{1, 1}}}}, Algorithm, Off);
         },
         "segment-2-duplicate-id,segment-2-extra-wrong-order,segment-2-extra-to-is-zero"},
        {"no segments", [] { return Balance([](auto& b) { b.Segments.clear(); }); }, "segments-are-null"},
        {"patterns off, none given", [] { return Patterns({}, SnakesAndLaddersRollsPatternMode::Disabled); },
         ""},
        {"patterns on, none given", [] { return Patterns({}); }, "patterns-are-null"},
        {"patterns 7 and 8 share game index 4",
         [] {
             // Both patterns are valid alone; the error names the later one, as the first has
             // already claimed the index.
             return Patterns({ValidPattern(7, 4), ValidPattern(8, 4)});
         },
         "pattern-8-game-index-4-duplicate"},
        {"pattern ids 0 and repeated",
         [] {
             return Patterns({ValidPattern(0, 1), ValidPattern(7, 2), ValidPattern(7, 3)});
         },
         "pattern-0-is-null,pattern-7-duplicate"},
        {"only the last pattern playable",
         [] {
             // A pattern with bad or missing rolls is tolerated as long as one in the list can be
             // played, here number 9. The next case drops it and the whole list fails.
             return Patterns({{7, 1, 1, {0}}, {8, 1, 2, {}}, ValidPattern(9, 3)});
         },
         ""},
        {"no pattern playable",
         [] {
             return Patterns({{7, 1, 1, {0}}, {8, 1, 2, {}}});
         },
         "no-valid-patterns"},
        {"one pattern's rolls",
         [] {
             // The tokens give the index of the roll, not its value: 0 at index 0 and 7 at index 2
             // fall outside 1 to 6, while the 3 between them passes.
             return SnakesAndLaddersEventRollsPatternExt::IsValid({7, 1, 1, {0, 3, 7}});
         },
         "pattern-7-dice-roll-0-invalid,pattern-7-dice-roll-2-invalid"},
        {"one pattern without rolls",
         [] {
             return SnakesAndLaddersEventRollsPatternExt::IsValid({7, 1, 1, {}});
         },
         "pattern-7-dice-rolls-are-null"},
        {"failures of several lists join",
         [] {
             // An error in one list does not stop the others: movers, rewards and patterns each
             // add their token, in that order.
             return Balance([](auto& b) {
                 b.Movers = {{Rope, 30, 12}};
                 b.Rewards = {{5, 1, 0}};
                 b.RollsPatterns.clear();
             });
         },
         "mover-0-rope-wrong-order,reward-0-amount-is-zero,patterns-are-null"},
        {"period 22 to 24",
         [] {
             // A period may end at 24 but not start there: the case of 24 to 25 fails on both
             // ends.
             return Periods({{22, 24}});
         },
         ""},
        {"period 23 to 23",
         [] {
             return Periods({{23, 23}});
         },
         "enemy-session-pattern-1-session-0-from-eq-to"},
        {"period 24 to 25",
         [] {
             return Periods({{24, 25}});
         },
         "enemy-session-pattern-1-session-0-from-big-24,enemy-session-pattern-1-session-0-to-big-25"},
        {"period backwards",
         [] {
             return Periods({{8, 10}, {10, 8}});
         },
         "enemy-session-pattern-1-session-1-wrong-order"},
        {"valid opponents", [] { return Enemies([](auto&) {}); }, ""},
        {"no opponents", [] { return SnakesAndLaddersEventBalanceEnemiesDataExt::IsValid(nullptr); },
         "balance-enemies-is-null"},
        {"opponent lists missing", [] { return Enemies([](auto& e) { e = {}; }); },
         "enemies-difficulties-are-null,enemies-throws-patterns-are-null,enemies-sessions-patterns-are-null"},
        {"opponent entries broken",
         [] {
             // The checks of one entry go on after its first failure. Difficulty 1 has percent 0
             // and a start range of 5 to 4, and its second entry fails only for the repeated id,
             // since 0 to 0 is a valid range. The second session pattern is reported both as a
             // duplicate and for its period of 5 to 5.
             return Enemies([](auto& e) {
                 e.Difficulties = {{1, 0, 1, 5, 4}, {1, 50, 1, 0, 0}};
                 e.PatternsThrow = {{3, 10, 5}, {3, 1, 1}};
                 e.PatternsSession = {{1, {}}, {1, {{5, 5}}}};
             });
         },
         "enemy-difficulty-1-percent-is-zero,enemy-difficulty-1-start-throw-wrong-order,enemy-difficulty-1-"
         "duplicate-id,"
         "enemy-throw-pattern-3-wrong-order,enemy-throw-pattern-3-duplicate-id,"
         "enemy-session-pattern-1-sessions-are-null,enemy-session-pattern-1-duplicate-id,"
         "enemy-session-pattern-1-session-0-from-eq-to"},
        {"restarts {1:1, 2:2}",
         [] {
             // The default balance is the value 0, not the key 0: {1:1, 2:2} lacks it, while {1:0}
             // in the next case has it.
             return Restarts(true, {{1, 1}, {2, 2}});
         },
         "balance-restarts-variants-table-no-default-balance"},
        {"restarts {1:0}",
         [] {
             return Restarts(true, {{1, 0}});
         },
         ""},
        {"restarts not recurring",
         [] {
             // The table is not checked when the event does not recur, so the missing default
             // passes here.
             return Restarts(false, {{1, 1}});
         },
         ""},
        {"restarts recurring without a table", [] { return Restarts(true, {}); },
         "balance-restarts-variants-table-is-empty,balance-restarts-variants-table-no-default-balance"},
        {"no restarts", [] { return SnakesAndLaddersEventBalanceRestartsDataExt::IsValid(nullptr); },
         "balance-restarts-is-null"},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(TextOf(c.Check()), c.Expected) << c.Name;
    }
}

TEST(SnlRecordRules, SegmentLookupFallsBackToTheFirst) {
    const SnakesAndLaddersEventBalanceData balance = ValidBalance();
    EXPECT_TRUE(SnakesAndLaddersEventBalanceDataExt::IsSegmentExists(balance, 5));
    EXPECT_FALSE(SnakesAndLaddersEventBalanceDataExt::IsSegmentExists(balance, 6));
    // The addresses are compared: the lookup returns a pointer into the balance's own segments,
    // which is valid only while the balance lives and its list is unchanged.
    EXPECT_EQ(SnakesAndLaddersEventBalanceDataExt::GetSegmentData(balance, 3), &balance.Segments[2]);
    EXPECT_EQ(SnakesAndLaddersEventBalanceDataExt::GetFirstSegmentId(balance), 1);
}

TEST(SnlRecordRules, ThrowLogShowsEachMoveFromTheLastCell) {
    // 2023-11-14 22:13:20 and a minute later, read as local hours.
    const std::vector<SnakesAndLaddersEventEnemyThrowData> throws = {{1'700'000'000, 3, 4, 30},
                                                                     {1'700'000'060, 2, 32, 32}};
    // The first line starts at cell 1 and each later one at the final cell of the throw before. A
    // dice of 3 reaches 4 and a mover carries it to 30, so three cells are shown; the second throw
    // lands on 32 and stays, so the repeated cell is left out.
    EXPECT_EQ(SnakesAndLaddersEventEnemyThrowDataExt::GetLogString(throws),
              "14.11.23-22:13:20 (3) 1->4->30\n14.11.23-22:14:20 (2) 30->32");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
