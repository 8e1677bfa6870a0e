#pragma once

#include "base/Format.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// The raw score of one match, before the stage multiplier.
struct MatchScoreInfo {
    std::int32_t MatchScore = 0;

    std::size_t Hash() const { return std::hash<std::int32_t>{}(MatchScore); }
    // "MatchScoreInfo { MatchScore = 3 }", for logs.
    std::string ToString() const { return Base::Format("MatchScoreInfo {{ MatchScore = {0} }}", MatchScore); }
    friend bool operator==(const MatchScoreInfo&, const MatchScoreInfo&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
