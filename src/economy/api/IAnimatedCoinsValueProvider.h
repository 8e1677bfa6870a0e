#pragma once

#include "core/tasks/Task.h"

#include <cstdint>

namespace Corvane::Tallyrun::Coins {

// The game window's coin counter.
class IAnimatedCoinsValueProvider {
public:
    virtual ~IAnimatedCoinsValueProvider() = default;

    // The count shown.
    virtual std::int32_t Count() const = 0;
    // Runs the shown value from `from` to `to` over `seconds`; completes when
    // the animation has ended.
    virtual Core::Tasks::Task<> Animate(std::int32_t from, std::int32_t to, float seconds) = 0;
};

} // namespace Corvane::Tallyrun::Coins
