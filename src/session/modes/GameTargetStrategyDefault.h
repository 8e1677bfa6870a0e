#pragma once

#include "session/modes/IGameTargetStrategy.h"

namespace Corvane::Tallyrun::Gameplay {

// The endless game: never reached, no progress.
class GameTargetStrategyDefault final : public IGameTargetStrategy {
public:
    bool IsTargetReached(const LevelProgressInfo&) const override { return false; }
    float GetTargetProgress(const LevelProgressInfo&) const override { return 0; }
};

} // namespace Corvane::Tallyrun::Gameplay
