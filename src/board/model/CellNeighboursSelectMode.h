#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

// Which directions a neighbour search looks in: towards the start of the
// board, towards its end, or both.
enum class CellNeighboursSelectMode : std::int32_t { Lesser = 1, Greater = 2, All = 3 };

constexpr bool HasFlag(CellNeighboursSelectMode mode, CellNeighboursSelectMode flag) {
    return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Corvane::Tallyrun::Gameplay
