#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

// Kept in the board's data for its saved form; boards always use Everything.
enum class MatchSettings : std::uint8_t { AllowDiagonal = 2, Everything = 255 };

} // namespace Corvane::Tallyrun::Gameplay
