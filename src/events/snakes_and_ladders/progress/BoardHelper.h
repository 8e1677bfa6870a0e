#pragma once

#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"

#include <cstdint>
#include <span>

// Board moves. A valid balance never puts two movers on one cell, so a move
// makes at most one hop.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::BoardHelper {

// The To of the first mover starting at `position`, else `position`.
std::uint32_t GetMoverFinalPosition(std::uint32_t position,
                                    std::span<const SnakesAndLaddersEventBoardMover> movers);

// Whether `dices`, played from cell 1 with one hop after each, reaches the
// last cell; false for no dice.
bool ValidateRollsPattern(std::span<const std::uint8_t> dices, const SnakesAndLaddersEventBoardData& board);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::BoardHelper
