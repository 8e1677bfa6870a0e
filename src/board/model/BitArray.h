#pragma once

#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The board's playable pattern: bit k says whether pattern position k takes a
// digit. An empty array is never kept as a pattern (it would make every
// "index mod length" divide by zero); boards treat it as no pattern.
using BitArray = std::vector<bool>;

} // namespace Corvane::Tallyrun::Gameplay
