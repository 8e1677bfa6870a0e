#pragma once

#include "core/tasks/Task.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// What the screens read and do of the bonus chosen after a field clear.
// Main thread only.
class IChooseBonusState {
public:
    virtual ~IChooseBonusState() = default;

    // A bonus was granted for the stage being played.
    virtual bool IsStageGranted() const = 0;
    // Held bonuses wait to be applied to the board.
    virtual bool HasNotGrantedBonuses() const = 0;
    // Applies the held bonuses not granted yet; fire and forget.
    virtual void ApplyNotGrantedBonuses() = 0;
    // Completes when the next application of bonuses ends.
    virtual Core::Tasks::Task<bool> WaitForBonusWindowEnd() const = 0;
    // Forgets the saved choice (a new game begins).
    virtual void DeleteSaveData() = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
