#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// The path along which two cells match.
enum class MatchType : std::uint8_t { None = 0, RowToRow = 1, Horizontal = 2, Vertical = 3, Diagonal = 4 };

std::string ToString(MatchType type);

} // namespace Corvane::Tallyrun::Gameplay
