#pragma once

#include "events/water_sort/records/WaterSortEventLevelData.h"

#include <cstdint>

// The moves one counted won game earns an event.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortMoves {

// movesPerFinish times the game's coefficient (a negative one counts as 1)
// in single precision, rounded on the value widened to double: up, down, or
// to the nearest with halves to the even neighbour; a 0 becomes 1 when the
// game forces it. May be negative for a negative movesPerFinish. A rounding
// rule the game does not have throws ArgumentOutOfRangeException("Round").
std::int32_t ForWin(float movesPerFinish, const Binding::WaterSortEventLevelData& game);

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortMoves
