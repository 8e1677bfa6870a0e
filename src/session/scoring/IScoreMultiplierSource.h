#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

// The score bonus the player chose after a field clear (the choose-bonus
// flow): 1 outside the default game or without a bonus.
class IScoreMultiplierSource {
public:
    virtual ~IScoreMultiplierSource() = default;

    virtual std::int32_t GetScoreMultiplier() const = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
