#pragma once

#include "session/modes/GameTargetStrategyBase.h"

namespace Corvane::Tallyrun::Gameplay {

// Reached when one stage is cleared: a match was made and no open cell is
// left. Progress is 2m / (2m + (open cells << adds remaining)), the shift on
// 32 unsigned bits with its count taken modulo 32; 0 before any match on an
// empty board.
class GameTargetStrategySingleStage : public GameTargetStrategyBase {
public:
    explicit GameTargetStrategySingleStage(
        std::shared_ptr<const Data::IGameProfileManager> gameProfileManager)
        : GameTargetStrategyBase(std::move(gameProfileManager)) {}

    bool IsTargetReached(const LevelProgressInfo& info) const override;
    float GetTargetProgress(const LevelProgressInfo& info) const override;
};

} // namespace Corvane::Tallyrun::Gameplay
