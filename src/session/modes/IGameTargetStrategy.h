#pragma once

#include "session/modes/LevelProgressInfo.h"

namespace Corvane::Tallyrun::Gameplay {

// When a level's goal is reached and how far along the player is.
class IGameTargetStrategy {
public:
    virtual ~IGameTargetStrategy() = default;

    virtual bool IsTargetReached(const LevelProgressInfo& info) const = 0;
    // 0 to 1.
    virtual float GetTargetProgress(const LevelProgressInfo& info) const = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
