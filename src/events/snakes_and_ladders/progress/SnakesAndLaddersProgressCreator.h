#pragma once

#include "base/Random.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"

#include <cstdint>
#include <optional>
#include <span>

// Fills a new event's board and starting progress from its balance.
// Fractions are single precision in a fixed order, rounded half to even,
// so every device plans the same number of won games.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersProgressCreator {

// Decor kinds of SnakesAndLaddersEventBoardData::Decors.
enum class DecorItemType : std::uint8_t { Column = 1, Torch = 2 };

// `durationSeconds` is the time the event has left; `diceRolls` the chosen
// pattern's rolls, none keeps the data's list. `segment` must be a segment
// of the balance or the balance's first one is used.
void FillInitialProgress(SnakesAndLaddersEventData& eventData,
                         const SnakesAndLaddersEventBalanceData& balance,
                         std::optional<std::span<const std::uint8_t>> diceRolls, std::uint8_t segment,
                         std::uint32_t durationSeconds, Base::Random& random);

void FillBoard(SnakesAndLaddersEventData& eventData, const SnakesAndLaddersEventBalanceData& balance,
               Base::Random& random);

// Round(days × median finishes × percent / 100), half to even.
std::uint32_t RequiredFinishes(std::uint32_t durationSeconds, std::uint16_t medianFinishes,
                               std::uint32_t percent);

// The last cell of every line but the last.
Serialization::Array<std::uint32_t> CreateDecorsColumns(const SnakesAndLaddersEventBoardData& board);
// At most one per full line, on a cell no column, mover or reward uses.
Serialization::Array<std::uint32_t> CreateDecorsTorches(const SnakesAndLaddersEventBoardData& board,
                                                        std::span<const std::uint32_t> columns,
                                                        Base::Random& random);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersProgressCreator
