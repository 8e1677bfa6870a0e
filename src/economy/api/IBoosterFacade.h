#pragma once

#include "economy/api/BoosterType.h"

#include <optional>

namespace Corvane::Tallyrun::Boosters {

class IBoosterFacade {
public:
    virtual ~IBoosterFacade() = default;

    // Hammer while hammer mode is on; none when no booster is active.
    virtual std::optional<BoosterType> ActiveBooster() const = 0;
};

class IHammerBoosterController {
public:
    virtual ~IHammerBoosterController() = default;

    // Consumes one hammer (or buys one), leaves hammer mode and reports the use.
    virtual void OnBoosterUsed() = 0;
    // The hint at the hammer button is due when no pair is left.
    virtual bool IsHammerButtonHintMustBeShown() const = 0;
};

} // namespace Corvane::Tallyrun::Boosters
