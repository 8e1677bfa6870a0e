#pragma once

#include <cstdint>

namespace Corvane::Awards {

// Progress of one cup as the daily challenge reports it.
struct ChallengeAwardValueModel {
    std::uint32_t AwardId = 0;
    std::int32_t CurrentValue = 0;  // days completed
    std::int32_t RequiredValue = 0; // days in the month
};

} // namespace Corvane::Awards
