#pragma once

#include "events/framework/common/EventKitPackagesController.h"
#include "events/snakes_and_ladders/packages/SnakesAndLaddersEventPackagesRegistrar.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersBundleValidators.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorLevels.h"

#include <functional>
#include <span>

// The packages of one event: the framework's downloads and validation with
// the module's four validators (banner, resources, localisation, levels,
// run in that order), whose passes go to the event's registrar. A package
// that fails its check is removed and asked for again at the next session,
// as every module does; the event's progress stays for when it is back.
// `packages`, `bundles` and `registrar` outlive it. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEventPackagesController final
    : public Core::EventKitPackagesController<
          SnakesAndLaddersValidatorBanner, SnakesAndLaddersValidatorResources,
          SnakesAndLaddersValidatorLocalization, SnakesAndLaddersValidatorLevels> {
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
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
