#pragma once

#include "base/Random.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEnemiesData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"

#include <cstdint>
#include <vector>

// Decides every simulated opponent's whole race when an event starts: its
// difficulty and patterns, each throw's time and die, the cells it reaches
// and when it finishes. Times are unix seconds of the local clock, so a day
// starts at a multiple of 86400. Every draw comes from `random`, in a fixed
// order, so a seed fixes the race.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEnemiesCreator {

struct EventSpan {
    std::uint32_t StartDate = 0;
    std::uint32_t Duration = 0; // seconds
};

// Needs the data's board and progress filled for this run. An enemies file
// with no difficulty, throw pattern or session pattern creates no opponent.
void FillInitialEnemies(const EventSpan& span, SnakesAndLaddersEventData& eventData, std::uint8_t enemyCount,
                        const SnakesAndLaddersEventBalanceEnemiesData& enemies, Base::Random& random);

// Round(percent / 100 × max(required finishes, median dice)), half to even.
std::uint32_t SessionThrows(std::uint8_t dicesPercent, std::uint32_t requiredFinishes,
                            std::uint32_t medianDices);

// The throws each session gets, later sessions taking the remainder.
std::vector<std::uint32_t> SpreadThrows(std::uint32_t throws, std::size_t sessions);

// One start per period of each day the event touches, kept inside the event
// and ending 10 minutes before its end.
std::vector<std::uint32_t> SessionStarts(const EventSpan& span,
                                         const SnakesAndLaddersEventEnemyPatternSession& pattern,
                                         Base::Random& random);

struct PlannedThrow {
    std::uint32_t Date = 0;
    std::uint8_t Dice = 0;
};
struct FinalRace {
    List<SnakesAndLaddersEventEnemyThrowData> Throws;
    std::uint32_t FinishDate = 0; // 0: no throw reaches the last cell
};
// `planned` in time order, played from cell 1; throws after the finish are
// fillers.
FinalRace FinalThrows(const std::vector<PlannedThrow>& planned, const SnakesAndLaddersEventBoardData& board);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEnemiesCreator
