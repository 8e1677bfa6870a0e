#pragma once

#include "economy/api/IBoosterAnimationController.h"

namespace Corvane::Tallyrun::Boosters {

// No booster counter animation: done at once.
class NoBoosterAnimation final : public IBoosterAnimationController {
public:
    Core::Tasks::Task<> Animate(std::int32_t, std::int32_t, float) override {
        return Core::Tasks::CompletedTask();
    }
    void UpdateView() override {}
};

} // namespace Corvane::Tallyrun::Boosters
