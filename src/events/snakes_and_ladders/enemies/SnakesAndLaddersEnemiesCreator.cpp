/*
 * Plans each race in a chain: a start burst and one burst per session become dated dice, which are
 * sorted by time and then played over the board into the stored records. FillInitialEnemies drives
 * this through CreateEnemy, one opponent after another. One `random` runs through all of it, so
 * adding, dropping or reordering a draw changes what is drawn after it, later opponents included.
 */
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEnemiesCreator.h"

#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/progress/BoardHelper.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersCounters.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEnemiesCreator {

namespace {

constexpr std::uint32_t Day = 86400;
constexpr std::uint32_t LastSessionMargin = 600;

// `items` must not be empty; FillInitialEnemies returns before any pick when a list is.
template <typename T> const T& Pick(const Array<T>& items, Base::Random& random) {
    return items[static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(items.size())))];
}

// The upper bound is left out, as in the die's Next(1, 7): 30 to 33 gives 30, 31 or 32. Equal
// bounds use no draw.
std::uint32_t Delay(const SnakesAndLaddersEventEnemyPatternThrow& pattern, Base::Random& random) {
    if (pattern.DelayFrom == pattern.DelayTo) {
        return pattern.DelayFrom;
    }
    return static_cast<std::uint32_t>(random.Next(static_cast<std::int32_t>(pattern.DelayFrom),
                                                  static_cast<std::int32_t>(pattern.DelayTo)));
}

// `count` throws from `start`, one delay apart.
void AddBurst(std::vector<PlannedThrow>& planned, std::uint32_t start, std::uint32_t count,
              const SnakesAndLaddersEventEnemyPatternThrow& pattern, Base::Random& random) {
    std::uint32_t date = start;
    for (std::uint32_t i = 0; i < count; ++i) {
        planned.push_back({date, static_cast<std::uint8_t>(random.Next(1, 7))});
        // No delay is drawn after the last throw: a burst of 3 draws three dice and at most two
        // delays.
        if (i + 1 < count) {
            date += Delay(pattern, random);
        }
    }
}

SnakesAndLaddersEventEnemyData CreateEnemy(std::size_t index, const EventSpan& span,
                                           const SnakesAndLaddersEventData& eventData,
                                           const SnakesAndLaddersEventBalanceEnemiesData& enemies,
                                           Base::Random& random) {
    // The first opponents take the difficulties in list order without a draw; with 3 difficulties,
    // the fourth opponent onward gets a random one.
    const auto& difficulty = index < enemies.Difficulties.size() ? enemies.Difficulties[index]
                                                                 : Pick(enemies.Difficulties, random);
    const auto& throwPattern = Pick(enemies.PatternsThrow, random);
    const auto& sessionPattern = Pick(enemies.PatternsSession, random);
    SnakesAndLaddersEventEnemyData enemy;
    enemy.EnemyId = static_cast<std::uint8_t>(index + 1);
    enemy.CellPosition = 1;
    enemy.DifficultyId = difficulty.DifficultyId;
    enemy.ThrowPatternId = throwPattern.PatternId;
    enemy.SessionPatternId = sessionPattern.PatternId;
    enemy.StartThrows = difficulty.StartThrowDices;

    std::vector<PlannedThrow> planned;
    // The + 1 makes StartThrowTo itself reachable: 2 to 5 starts the burst 2, 3, 4 or 5 minutes
    // in.
    const auto minutes =
        static_cast<std::uint32_t>(random.Next(static_cast<std::int32_t>(difficulty.StartThrowFrom),
                                               static_cast<std::int32_t>(difficulty.StartThrowTo) + 1));
    AddBurst(planned, span.StartDate + minutes * 60, difficulty.StartThrowDices, throwPattern, random);
    const auto throws = SessionThrows(difficulty.DicesPercent, eventData.Progress->RequiredFinishes,
                                      eventData.Board->MedianDices);
    const auto starts = SessionStarts(span, sessionPattern, random);
    const auto spread = SpreadThrows(throws, starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        AddBurst(planned, starts[i], spread[i], throwPattern, random);
    }
    // Bursts may overlap, and FinalThrows moves from cell to cell in list order, so the throws
    // must be in time order first. Throws of the same second stay as planned.
    std::ranges::stable_sort(planned, {}, &PlannedThrow::Date);
    auto race = FinalThrows(planned, *eventData.Board);
    enemy.Throws = std::move(race.Throws);
    enemy.FinishDate = race.FinishDate;
    enemy.TotalThrows = static_cast<std::uint32_t>(enemy.Throws.size());
    return enemy;
}

} // namespace

void FillInitialEnemies(const EventSpan& span, SnakesAndLaddersEventData& eventData, std::uint8_t enemyCount,
                        const SnakesAndLaddersEventBalanceEnemiesData& enemies, Base::Random& random) {
    // Cleared before the checks, so a run that creates no opponent keeps none from an earlier one.
    eventData.Enemies.clear();
    if (enemyCount == 0 || enemies.Difficulties.empty() || enemies.PatternsThrow.empty() ||
        enemies.PatternsSession.empty()) {
        return;
    }
    for (std::size_t i = 0; i < enemyCount; ++i) {
        eventData.Enemies.push_back(CreateEnemy(i, span, eventData, enemies, random));
    }
}

std::uint32_t SessionThrows(std::uint8_t dicesPercent, std::uint32_t requiredFinishes,
                            std::uint32_t medianDices) {
    const float share = static_cast<float>(dicesPercent) / 100.0f;
    // 50 percent with 20 finishes and a median of 29 gives 0.5 × 29 = 14.5, rounded to 14.
    const float reference = static_cast<float>(std::max(requiredFinishes, medianDices));
    return Counters::RoundedWithin(share * reference, Constants::Planning::SessionThrowsMax);
}

std::vector<std::uint32_t> SpreadThrows(std::uint32_t throws, std::size_t sessions) {
    std::vector<std::uint32_t> spread;
    std::uint32_t left = throws;
    for (std::size_t k = sessions; k > 0; --k) {
        // `k` counts the sessions still to serve, this one included. 7 throws over 3 sessions give
        // 2, 2, 3; 2 over 3 give 0, 1, 1. The last session takes all that is left.
        const std::uint32_t share = k <= left ? left / static_cast<std::uint32_t>(k) : 0;
        spread.push_back(share);
        left -= share;
    }
    return spread;
}

std::vector<std::uint32_t> SessionStarts(const EventSpan& span,
                                         const SnakesAndLaddersEventEnemyPatternSession& pattern,
                                         Base::Random& random) {
    std::vector<std::uint32_t> starts;
    // Days are counted in 64 bits: an end near the last 32-bit date would
    // wrap the day past it and never end the loop. The end saturates there.
    const std::uint32_t start = span.StartDate;
    const std::uint32_t end = Counters::AddSaturated(span.StartDate, span.Duration);
    // Begins at the midnight before the start, so a period already open when the event starts is
    // found too.
    for (std::uint64_t day = start - start % Day; day <= end - end % Day; day += Day) {
        for (const auto& period : pattern.Sessions) {
            const std::uint64_t t1 = day + period.FromHour * 3600u;
            std::uint64_t t2 = day + period.ToHour * 3600u - (period.ToHour == 24 ? 1 : 0);
            if (t2 < start || t1 >= end) {
                continue;
            }
            // Below `end`, so within 32 bits.
            const auto s = static_cast<std::uint32_t>(std::max<std::uint64_t>(t1, start));
            // A period running past the end is cut to 600 seconds before it: with an end at 18:00,
            // hours 10 to 20 draw a start before 17:50. The test on `end` keeps the subtraction
            // from wrapping.
            if (t2 > end) {
                t2 = end > LastSessionMargin ? end - LastSessionMargin : 0;
            }
            // A period opening in the event's last minutes starts at once
            // rather than before its own opening.
            starts.push_back(t2 <= s ? s
                                     : static_cast<std::uint32_t>(random.Next(
                                           static_cast<std::int32_t>(s), static_cast<std::int32_t>(t2))));
        }
    }
    return starts;
}

FinalRace FinalThrows(const std::vector<PlannedThrow>& planned, const SnakesAndLaddersEventBoardData& board) {
    FinalRace race;
    std::uint32_t cell = 1;
    for (const auto& [date, dice] : planned) {
        if (cell >= board.BoardSize) {
            // A filler keeps its date because ShiftThrows can hand that date to an earlier throw
            // when missed ones are dropped. Its die of 0 ends the schedule for the enemy
            // controller.
            race.Throws.push_back({date, 0, 0, 0});
        } else if (cell + dice >= board.BoardSize) {
            // No exact roll is needed: on 50 cells, a 5 from cell 47 finishes at 50.
            race.Throws.push_back({date, dice, board.BoardSize, board.BoardSize});
            cell = board.BoardSize;
            race.FinishDate = date;
        } else {
            const std::uint32_t middle = cell + dice;
            cell = BoardHelper::GetMoverFinalPosition(middle, board.Movers);
            race.Throws.push_back({date, dice, middle, cell});
        }
    }
    return race;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEnemiesCreator
