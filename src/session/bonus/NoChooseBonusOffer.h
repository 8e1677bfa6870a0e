#pragma once

#include "session/api/NoChooseBonus.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/bonus/IChooseBonusOffer.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// No stage bonus: no offer is ever due, nothing is held, and the score
// multiplier is 1.
class NoChooseBonusOffer final : public NoChooseBonusState<IChooseBonusOffer> {
public:
    std::int32_t GetScoreMultiplier() const override { return 1; }
    void NewStageStarted() override {}
    std::optional<ChooseBonusWindowSettings> TryShowChooseBonusWindow(std::int32_t) override {
        return std::nullopt;
    }
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
