#pragma once

#include "session/bonus/ChooseBonusController.h"
#include "session/bonus/IChooseBonusOffer.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// No stage bonus: no offer is ever due, nothing is held, and the score
// multiplier is 1.
class NoChooseBonusOffer final : public IChooseBonusOffer {
public:
    std::int32_t GetScoreMultiplier() const override { return 1; }
    bool IsStageGranted() const override { return false; }
    bool HasNotGrantedBonuses() const override { return false; }
    void ApplyNotGrantedBonuses() override {}
    Core::Tasks::Task<bool> WaitForBonusWindowEnd() const override {
        return Core::Tasks::Task<bool>::FromResult(false);
    }
    void DeleteSaveData() override {}
    void NewStageStarted() override {}
    std::optional<ChooseBonusWindowSettings> TryShowChooseBonusWindow(std::int32_t) override { return std::nullopt; }
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
