#pragma once

#include "session/scoring/IScoreMultiplierSource.h"

namespace Corvane::Tallyrun::Gameplay {

// No choose-bonus flow: the multiplier is always 1.
class NoScoreBonus final : public IScoreMultiplierSource {
public:
    std::int32_t GetScoreMultiplier() const override { return 1; }
};

} // namespace Corvane::Tallyrun::Gameplay
