/*
 * Builds the board and the starting progress of a new event from its balance record.
 * FillInitialProgress first has FillBoard copy sizes, movers and rewards into a fresh board and
 * place decor on it, then has FillProgress choose the segment and work out the finish target.
 * Neither half reads what the other wrote; they meet only in eventData. Both dereference
 * balance.Meta, so it must be set. Random numbers are drawn only for the torches.
 */
#include "events/snakes_and_ladders/progress/SnakesAndLaddersProgressCreator.h"

#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersCounters.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersRecordRules.h"

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersProgressCreator {

namespace {

// The Column entry is added even when it is empty, the Torch entry only when there is at least one
// column. A board of a single line, such as 10 cells in lines of 10, therefore gets no torches.
Serialization::Dictionary<std::uint8_t, Serialization::Array<std::uint32_t>>
CreateDecors(const SnakesAndLaddersEventBoardData& board, Base::Random& random) {
    Serialization::Dictionary<std::uint8_t, Serialization::Array<std::uint32_t>> decors;
    const auto columns = CreateDecorsColumns(board);
    decors.Add(static_cast<std::uint8_t>(DecorItemType::Column), columns);
    if (!columns.empty()) {
        decors.Add(static_cast<std::uint8_t>(DecorItemType::Torch),
                   CreateDecorsTorches(board, columns, random));
    }
    return decors;
}

void FillProgress(SnakesAndLaddersEventData& eventData, const SnakesAndLaddersEventBalanceData& balance,
                  std::optional<std::span<const std::uint8_t>> diceRolls, std::uint8_t segment,
                  std::uint32_t durationSeconds) {
    const auto& meta = *balance.Meta;
    const SnakesAndLaddersEventSegment* seg =
        SnakesAndLaddersEventBalanceDataExt::GetSegmentData(balance, segment);
    // An unknown segment id falls back to the first segment, so the event still gets usable
    // numbers.
    if (!seg && !balance.Segments.empty()) {
        seg = &balance.Segments.front();
    }
    // With no segments at all this default one stands in, and its zero MedianFinishes makes the
    // planned finishes zero. It is a named local because s only refers to it.
    const SnakesAndLaddersEventSegment none;
    const SnakesAndLaddersEventSegment& s = seg ? *seg : none;
    // An existing progress object is reused, so whatever is not assigned below keeps its value.
    if (!eventData.Progress) {
        eventData.Progress = std::make_shared<SnakesAndLaddersEventProgressData>();
    }
    auto& progress = *eventData.Progress;
    progress.RequiredFinishes =
        RequiredFinishes(durationSeconds, s.MedianFinishes, meta.FinishMultiplierPercent);
    progress.AvailableDicesForReward = meta.MedianDices;
    progress.ExtraFinishRewardFrom = s.ExtraFinishRewardFrom;
    progress.ExtraFinishRewardTo = s.ExtraFinishRewardTo;
    progress.CellPosition = 1;
    progress.Dices = meta.InitialDices;
    progress.RewardMode = meta.RewardMode;
    progress.RewardedMode = meta.RewardedMode;
    progress.BotMoves = meta.BotMoves;
    progress.Rewarded = s.Rewarded;
    progress.RewardsForDifficulty = s.RewardsForDifficulty;
    // A given but empty span clears the list; only an absent one leaves it alone.
    if (diceRolls) {
        progress.DiceRolls.assign(diceRolls->begin(), diceRolls->end());
    }
}

} // namespace

void FillInitialProgress(SnakesAndLaddersEventData& eventData,
                         const SnakesAndLaddersEventBalanceData& balance,
                         std::optional<std::span<const std::uint8_t>> diceRolls, std::uint8_t segment,
                         std::uint32_t durationSeconds, Base::Random& random) {
    FillBoard(eventData, balance, random);
    FillProgress(eventData, balance, diceRolls, segment, durationSeconds);
}

void FillBoard(SnakesAndLaddersEventData& eventData, const SnakesAndLaddersEventBalanceData& balance,
               Base::Random& random) {
    auto board = std::make_shared<SnakesAndLaddersEventBoardData>();
    board->BoardSize = balance.Meta->BoardSize;
    board->LineSize = balance.Meta->LineSize;
    board->MedianDices = balance.Meta->MedianDices;
    board->Movers = balance.Movers;
    board->AvailableRewards.assign(balance.Rewards.begin(), balance.Rewards.end());
    // Must come after Movers and AvailableRewards are filled, since the torches avoid the cells
    // those two use.
    board->Decors = CreateDecors(*board, random);
    eventData.Board = std::move(board);
}

// For 302400 seconds, a median of 4 and 150 percent: 3.5 days × 4 is 14, and 14 × 1.5 gives 21.
std::uint32_t RequiredFinishes(std::uint32_t durationSeconds, std::uint16_t medianFinishes,
                               std::uint32_t percent) {
    // Kept as separate single-precision steps: the order and the rounding of
    // each step decide the half cases (7 days × 3 × 1.5 is 31.5, paid as 32).
    const float days = static_cast<float>(durationSeconds) / 86400.0f;
    const float finishes = days * static_cast<float>(medianFinishes);
    const float multiplier = static_cast<float>(percent) / 100.0f;
    const float planned = finishes * multiplier;
    // The event's length is not the balance's: a long one is held here.
    return Counters::RoundedWithin(planned, Constants::Planning::RequiredFinishesMax);
}

Serialization::Array<std::uint32_t> CreateDecorsColumns(const SnakesAndLaddersEventBoardData& board) {
    Serialization::Array<std::uint32_t> columns;
    if (board.LineSize == 0) {
        return columns;
    }
    // Rounding up counts a partial last line as a line. 25 cells in lines of 10 make 3 lines and
    // columns at 10 and 20; 30 cells also make 3 lines and the same columns, as cell 30 ends the
    // last line.
    const float lines = std::ceil(static_cast<float>(board.BoardSize) / static_cast<float>(board.LineSize));
    const auto count = static_cast<std::uint32_t>(lines) - 1;
    for (std::uint32_t i = 1; i <= count; ++i) {
        columns.push_back(i * board.LineSize);
    }
    return columns;
}

Serialization::Array<std::uint32_t> CreateDecorsTorches(const SnakesAndLaddersEventBoardData& board,
                                                        std::span<const std::uint32_t> columns,
                                                        Base::Random& random) {
    Serialization::Array<std::uint32_t> torches;
    if (board.LineSize == 0) {
        return torches;
    }
    // An ordered set, so that each line's free cells can be cut out below as one range.
    std::set<std::uint32_t> candidates;
    // The first and the last cell never carry a torch. With a BoardSize below 3 there is no
    // candidate.
    for (std::uint32_t cell = 2; cell + 1 <= board.BoardSize; ++cell) {
        candidates.insert(cell);
    }
    for (const auto column : columns) {
        candidates.erase(column);
    }
    for (const auto& mover : board.Movers) {
        candidates.erase(mover.From);
        candidates.erase(mover.To);
    }
    for (const auto& reward : board.AvailableRewards) {
        candidates.erase(reward.Cell);
    }
    // Integer division drops a partial last line: 25 cells in lines of 10 give 2 full lines, and
    // cells 21 to 25 get no torch.
    const std::uint32_t fullLines = board.BoardSize / board.LineSize;
    for (std::uint32_t line = 0; line < fullLines; ++line) {
        // Ends are inclusive on both sides, so a line's first free cell can
        // be shared with the line before; the first line to see it takes it.
        std::vector<std::uint32_t> pool;
        const auto first = candidates.lower_bound(line * board.LineSize);
        const auto last = candidates.upper_bound((line + 1) * board.LineSize);
        pool.assign(first, last);
        // The pool is copied before this, because erasing invalidates the iterators. Removing the
        // whole range, not just the drawn cell, keeps the next line from seeing these cells again.
        candidates.erase(first, last);
        // A line without free cells is passed over and uses up no random number.
        if (!pool.empty()) {
            torches.push_back(
                pool[static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(pool.size())))]);
        }
    }
    return torches;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersProgressCreator
