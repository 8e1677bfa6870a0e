#pragma once

#include <cstdint>
#include <limits>

namespace Corvane::Tallyrun::Gameplay {

// What the board's views report back to the model: the rows on screen.
// Only the pair search limited to visible rows reads it.
struct RuntimeData {
    std::int32_t FirstVisibleRow = 0;
    // The largest value means no upper bound.
    std::int32_t LastVisibleRow = std::numeric_limits<std::int32_t>::max();
};

} // namespace Corvane::Tallyrun::Gameplay
