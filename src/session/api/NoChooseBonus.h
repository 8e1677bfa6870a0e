#pragma once

#include "session/api/IChooseBonusState.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// No stage bonus: nothing granted, held or saved, and no window to wait for.
class NoChooseBonus final : public IChooseBonusState {
public:
    bool IsStageGranted() const override { return false; }
    bool HasNotGrantedBonuses() const override { return false; }
    void ApplyNotGrantedBonuses() override {}
    Core::Tasks::Task<bool> WaitForBonusWindowEnd() const override {
        return Core::Tasks::Task<bool>::FromResult(false);
    }
    void DeleteSaveData() override {}
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
