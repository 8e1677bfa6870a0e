#pragma once

#include "events/framework/common/EventKitDeviceValidator.h"
#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersBundleSource.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorBase.h"

#include <functional>
#include <string>

// The checks of an event's banner, resources and localisation bundles: each
// step's missing resource is reported as "Has no <what>" and fails the
// package. A pass hands the bundle's data asset (whose paths the event's
// screens load) to the callback. `bundles` must outlive each validator.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

template <class Delegate>
using SnakesAndLaddersBundleValidator =
    Core::EventKitPackageValidator<SnakesAndLaddersValidatorBase, SnakesAndLaddersBundleSource, Delegate>;

class SnakesAndLaddersValidatorBanner final
    : public Core::EventKitDeviceValidator<
          SnakesAndLaddersBundleValidator<std::function<void(const SnakesAndLaddersEventBannerData&)>>> {
public:
    using EventKitDeviceValidator::EventKitDeviceValidator;
    void Validate() override;
};

class SnakesAndLaddersValidatorResources final
    : public SnakesAndLaddersBundleValidator<std::function<void(const SnakesAndLaddersEventBundleData&)>> {
public:
    using EventKitPackageValidator::EventKitPackageValidator;
    void Validate() override;

private:
    // The first missing resource's message, or "" when the bundle passes.
    std::string Check(const SnakesAndLaddersEventBundleData& data);
};

class SnakesAndLaddersValidatorLocalization final
    : public SnakesAndLaddersBundleValidator<std::function<void(const std::vector<std::uint8_t>&)>> {
public:
    using EventKitPackageValidator::EventKitPackageValidator;
    void Validate() override;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
