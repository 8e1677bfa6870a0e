#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// The raw score of one match, before the stage multiplier.
struct MatchScoreInfo {
    std::int32_t MatchScore = 0;

    std::size_t Hash() const;
    // "MatchScoreInfo { MatchScore = 3 }", for logs.
    std::string ToString() const;
    friend bool operator==(const MatchScoreInfo&, const MatchScoreInfo&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
