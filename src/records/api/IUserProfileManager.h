#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Data {

// The saved user profile, as far as the game session reads it. Setters save
// at once.
class IUserProfileManager {
public:
    virtual ~IUserProfileManager() = default;

    virtual std::int32_t TotalStartedLevels() const = 0;
    virtual void SetTotalStartedLevels(std::int32_t value) = 0;
    virtual std::int32_t TotalFinishedLevels() const = 0;
    // Hint boosters held.
    virtual std::int32_t Hints() const = 0;
    virtual void SetHints(std::int32_t value) = 0;
};

} // namespace Corvane::Tallyrun::Data
