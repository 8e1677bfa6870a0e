#pragma once

#include "base/Subscription.h"
#include "events/framework/common/CommonEventPackagesController.h"
#include "events/snakes_and_ladders/packages/SnakesAndLaddersEventPackagesRegistrar.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersBundleValidators.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorLevels.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

// The packages of one event: the framework's downloads and validation with
// the module's four validators (banner, resources, localisation, levels,
// run in that order), whose passes go to the event's registrar. A package
// that fails its check is removed and asked for again at the next session,
// as every module does; the event's progress stays for when it is back.
// `packages`, `bundles` and `registrar` outlive it. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEventPackagesController final : public Core::CommonEventPackagesController {
public:
    struct Deps {
        Core::ICommonEventPackages& Packages;
        SnakesAndLaddersBundleSource& Bundles;
        SnakesAndLaddersEventPackagesRegistrar& Registrar;
        Core::Analytics::AnalyticsEventMeta AnalyticsEventMeta;
        bool IsTablet = false;
        SnakesAndLaddersValidatorLevels::SegmentRequestDelegate Segment;
        SnakesAndLaddersValidatorLevels::RestartsDataRequestDelegate RestartsData;
        // After each of the event's packages is downloaded (the wait report).
        std::function<void()> PackageDownloaded;
    };

    // current: the packages in use; update: the pending updates.
    SnakesAndLaddersEventPackagesController(Deps deps,
                                            std::span<const Core::Records::MasterConfigEventPackage> current,
                                            std::span<const Core::Records::MasterConfigEventPackage> update);

    SnakesAndLaddersValidatorBanner& ValidatorBanner() const { return *_banner; }
    SnakesAndLaddersValidatorResources& ValidatorResources() const { return *_resources; }
    SnakesAndLaddersValidatorLocalization& ValidatorLocalization() const { return *_localization; }
    SnakesAndLaddersValidatorLevels& ValidatorLevels() const { return *_levels; }
    // Drops the validators' callbacks: a later pass registers nothing.
    void TerminateValidators();

private:
    void OnValidatorFailed(SnakesAndLaddersValidatorBase& validator);

    std::shared_ptr<SnakesAndLaddersValidatorBanner> _banner;
    std::shared_ptr<SnakesAndLaddersValidatorResources> _resources;
    std::shared_ptr<SnakesAndLaddersValidatorLocalization> _localization;
    std::shared_ptr<SnakesAndLaddersValidatorLevels> _levels;
    Base::Subscription _downloaded;
    std::vector<Base::Subscription> _failures;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
