#pragma once

#include "core/tasks/Task.h"

#include <cstdint>

namespace Corvane::Tallyrun::Boosters {

// The counter of a booster button.
class IBoosterAnimationController {
public:
    virtual ~IBoosterAnimationController() = default;

    // Counts from `from` to `to` after `delay` seconds; completes when done.
    virtual Core::Tasks::Task<> Animate(std::int32_t from, std::int32_t to, float delay) = 0;
    // Shows the current count at once.
    virtual void UpdateView() = 0;
};

} // namespace Corvane::Tallyrun::Boosters
