#pragma once

#include "base/Random.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The race's draws: the share of bots out after a level, which figures
// fall and the figures' letters. Tests script it; the game uses
// ClockRaceRandom. Main thread.
class IRaceRandom {
public:
    virtual ~IRaceRandom() = default;
    // Uniform in [from, to], both ends included.
    virtual float Range(float from, float to) = 0;
    // Uniform in [0, bound); 0 for a bound of 0 or less.
    virtual std::int32_t Below(std::int32_t bound) = 0;
};

// Seeded from the shared clock's time at construction, or from a given seed
// (a scripted run that repeats).
class ClockRaceRandom final : public IRaceRandom {
public:
    ClockRaceRandom();
    explicit ClockRaceRandom(std::int32_t seed);
    float Range(float from, float to) override;
    std::int32_t Below(std::int32_t bound) override;

private:
    Base::Random _random;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
