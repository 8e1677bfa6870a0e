#pragma once

#include "events/framework/common/EventKitPackagesController.h"
#include "events/framework/common/ICommonEventBundles.h"
#include "events/water_sort/packages/WaterSortEventPackagesRegistrar.h"
#include "events/water_sort/validation/WaterSortBundleValidators.h"
#include "events/water_sort/validation/WaterSortValidatorLevels.h"

#include <functional>
#include <span>

namespace Corvane::Tallyrun::Events::WaterSort {

// The packages of one water sort event: the framework's downloads and
// validation run with the module's four validators, whose passes go to the
// event's registrar. A package that fails its check is taken away and asked
// for again at the next session (once per failure), then checked again when
// the new copy arrives. `packages`, `bundles` and `registrar` must outlive
// it. Main thread.
class WaterSortEventPackagesController final
    : public Core::EventKitPackagesController<WaterSortValidatorBanner, WaterSortValidatorResources,
                                              WaterSortValidatorLocalization, WaterSortValidatorLevels> {
public:
    struct Deps {
        Core::ICommonEventPackages& Packages;
        Core::ICommonEventBundles& Bundles;
        WaterSortEventPackagesRegistrar& Registrar;
        Core::Analytics::AnalyticsEventMeta AnalyticsEventMeta;
        bool IsTablet = false;
        // The event's segment, for the levels package.
        WaterSortValidatorLevels::SegmentRequestDelegate Segment;
        // After each of the event's packages is downloaded (the wait report).
        std::function<void()> PackageDownloaded;
    };

    // current: the packages in use; update: the pending updates.
    WaterSortEventPackagesController(Deps deps,
                                     std::span<const Core::Records::MasterConfigEventPackage> current,
                                     std::span<const Core::Records::MasterConfigEventPackage> update);
};

} // namespace Corvane::Tallyrun::Events::WaterSort
