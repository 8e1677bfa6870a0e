#pragma once

#include "session/modes/GameTargetStrategyBase.h"

namespace Corvane::Tallyrun::Gameplay {

// Reached at the game's EventScoreTarget. Progress is the score over the
// target, at least 0.001 once a cell was closed or an add used, so a begun
// level never shows as untouched; a target of 0 or less counts as reached
// (progress 1).
class GameTargetStrategyScore final : public GameTargetStrategyBase {
public:
    explicit GameTargetStrategyScore(std::shared_ptr<const Data::IGameProfileManager> gameProfileManager)
        : GameTargetStrategyBase(std::move(gameProfileManager)) {}

    bool IsTargetReached(const LevelProgressInfo& info) const override;
    float GetTargetProgress(const LevelProgressInfo& info) const override;
};

} // namespace Corvane::Tallyrun::Gameplay
