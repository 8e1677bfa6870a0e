/*
 * Numbers the booster kinds from 0 to 5 as 32-bit integers.
 */
#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Boosters {

enum class BoosterType : std::int32_t {
    Hint = 0,
    Hammer = 1,
    Add = 2,
    Shuffle = 3,
    Collapse = 4,
    Preview = 5,
};

} // namespace Corvane::Tallyrun::Boosters
