#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Boosters {

// The game window's onboarding hand.
enum class HandState : std::int32_t { None = 0, Hint = 1, Add = 2, Hammer = 3, Cell = 4 };

} // namespace Corvane::Tallyrun::Boosters
