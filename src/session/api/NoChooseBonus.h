#pragma once

#include "session/api/IChooseBonusState.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// No stage bonus: nothing granted, held or saved, and no window to wait for.
// `State` is IChooseBonusState or an interface that builds on it, whose null
// object then adds only its own members.
template <class State = IChooseBonusState> class NoChooseBonusState : public State {
public:
    bool IsStageGranted() const override { return false; }
    bool HasNotGrantedBonuses() const override { return false; }
    void ApplyNotGrantedBonuses() override {}
    Core::Tasks::Task<bool> WaitForBonusWindowEnd() const override {
        return Core::Tasks::Task<bool>::FromResult(false);
    }
    void DeleteSaveData() override {}
};

using NoChooseBonus = NoChooseBonusState<>;

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
