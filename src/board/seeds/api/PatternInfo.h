#pragma once

#include "board/model/BitArray.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// The start pattern of one field and where it came from, as the stage record
// keeps it. No mask means every cell is playable.
struct PatternInfo {
    std::optional<BitArray> Pattern;
    std::string PatternString;
    // The name of the package the pattern came from.
    std::string Source;
    std::string Name;
    float Weight = 0;

    friend bool operator==(const PatternInfo&, const PatternInfo&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
