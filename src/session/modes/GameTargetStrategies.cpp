/*
 * Judges a level from a progress snapshot, either by score against the profile's target or by
 * clearing one board. The strategies store no progress, so equal snapshots give equal answers
 * while the profile's target is unchanged.
 */
#include "base/Exceptions.h"
#include "session/modes/GameTargetStrategyScore.h"
#include "session/modes/GameTargetStrategySingleStage.h"

#include <algorithm>
#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

GameTargetStrategyBase::GameTargetStrategyBase(
    std::shared_ptr<const Data::IGameProfileManager> gameProfileManager)
    : _gameProfileManager(std::move(gameProfileManager)) {
    if (!_gameProfileManager) {
        throw Base::ArgumentNullException("gameProfileManager");
    }
}

bool GameTargetStrategyScore::IsTargetReached(const LevelProgressInfo& info) const {
    return info.CurrentScore >= Profile().Data().EventScoreTarget;
}

float GameTargetStrategyScore::GetTargetProgress(const LevelProgressInfo& info) const {
    const std::int32_t target = Profile().Data().EventScoreTarget;
    // A level without a target is done from the start; dividing by it would
    // give infinity or NaN.
    if (target <= 0) {
        return 1.0f;
    }
    const float progress = static_cast<float>(info.CurrentScore) / static_cast<float>(target);
    const bool begun = info.ClosedCells > 0 || info.AddsUsed >= 1;
    // With a target of 550, a score of 275 gives 0.5, and a score of 0 after one add gives 0.001.
    return std::max(progress, begun ? 0.001f : 0.0f);
}

bool GameTargetStrategySingleStage::IsTargetReached(const LevelProgressInfo& info) const {
    // Requiring a match keeps a board with no open cells from counting as cleared before play.
    return info.MatchesDone >= 1 && info.ActiveCellsRemaining == 0;
}

float GameTargetStrategySingleStage::GetTargetProgress(const LevelProgressInfo& info) const {
    const double done = 2.0 * info.MatchesDone;
    // Each remaining add doubles the weight of the open cells: 10 matches, 20 cells and 2 adds
    // give 20 / (20 + 80) = 0.2, and without adds 0.5. The mask keeps the shift count below 32, as
    // the language requires.
    const std::uint32_t left = static_cast<std::uint32_t>(info.ActiveCellsRemaining)
                               << (static_cast<std::uint32_t>(info.AddsRemaining) & 31u);
    const double total = done + left;
    if (total == 0) {
        return 0.0f;
    }
    return static_cast<float>(done / total);
}

} // namespace Corvane::Tallyrun::Gameplay
