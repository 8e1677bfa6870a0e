#pragma once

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

class SnakesAndLaddersValidatorBanner final : public SnakesAndLaddersValidatorBase {
public:
    using ValidDelegate = std::function<void(const SnakesAndLaddersEventBannerData& bannerData)>;
    // `isTablet`: the device is a tablet, whose banner the data may name apart.
    SnakesAndLaddersValidatorBanner(Core::Records::MasterConfigEventPackage package,
                                    SnakesAndLaddersBundleSource& bundles,
                                    Core::Analytics::AnalyticsEventMeta analyticsEventMeta, bool isTablet,
                                    ValidDelegate onValid);
    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    SnakesAndLaddersBundleSource* _bundles;
    bool _isTablet;
    ValidDelegate _onValid;
};

class SnakesAndLaddersValidatorResources final : public SnakesAndLaddersValidatorBase {
public:
    using ValidDelegate = std::function<void(const SnakesAndLaddersEventBundleData& bundleData)>;
    SnakesAndLaddersValidatorResources(Core::Records::MasterConfigEventPackage package,
                                       SnakesAndLaddersBundleSource& bundles,
                                       Core::Analytics::AnalyticsEventMeta analyticsEventMeta,
                                       ValidDelegate onValid);
    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    // The first missing resource's message, or "" when the bundle passes.
    std::string Check(const SnakesAndLaddersEventBundleData& data);

    SnakesAndLaddersBundleSource* _bundles;
    ValidDelegate _onValid;
};

class SnakesAndLaddersValidatorLocalization final : public SnakesAndLaddersValidatorBase {
public:
    using ValidDelegate = std::function<void(const std::vector<std::uint8_t>& localizationFiles)>;
    SnakesAndLaddersValidatorLocalization(Core::Records::MasterConfigEventPackage package,
                                          SnakesAndLaddersBundleSource& bundles,
                                          Core::Analytics::AnalyticsEventMeta analyticsEventMeta,
                                          ValidDelegate onValid);
    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    SnakesAndLaddersBundleSource* _bundles;
    ValidDelegate _onValid;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
