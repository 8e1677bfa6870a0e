#pragma once

#include "economy/api/IBoosterFacade.h"

namespace Corvane::Tallyrun::Boosters {

// No hammer booster: a use consumes nothing and its hint is never due.
class NoHammerBooster final : public IHammerBoosterController {
public:
    void OnBoosterUsed() override {}
    bool IsHammerButtonHintMustBeShown() const override { return false; }
};

} // namespace Corvane::Tallyrun::Boosters
