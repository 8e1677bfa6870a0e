#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// Why two digits match: equal digits, or digits that sum to ten.
enum class MatchKind : std::uint8_t { None = 0, Equal = 1, Sum = 2 };

std::string ToString(MatchKind kind);

} // namespace Corvane::Tallyrun::Gameplay
