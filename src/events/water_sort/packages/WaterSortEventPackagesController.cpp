#include "events/water_sort/packages/WaterSortEventPackagesController.h"

namespace Corvane::Tallyrun::Events::WaterSort {

using Core::EventKitPackageForward;
using Core::Records::MasterConfigEventPackage;

WaterSortEventPackagesController::WaterSortEventPackagesController(
    Deps deps, std::span<const MasterConfigEventPackage> current,
    std::span<const MasterConfigEventPackage> update) {
    using Registrar = WaterSortEventPackagesRegistrar;
    Registrar* registrar = &deps.Registrar;
    const auto& meta = deps.AnalyticsEventMeta;
    Start(deps.Packages, meta, current, update,
          Adopt(MakeBanner(current, deps.Bundles, meta, deps.IsTablet,
                           EventKitPackageForward(registrar, &Registrar::RegisterBanner)),
                MakeResources(current, deps.Bundles, meta,
                              EventKitPackageForward(registrar, &Registrar::RegisterResources)),
                MakeLocalization(current, deps.Bundles, meta,
                                 EventKitPackageForward(registrar, &Registrar::RegisterLocalization)),
                MakeLevels(current, deps.Packages, meta,
                           EventKitPackageForward(registrar, &Registrar::RegisterLevels),
                           std::move(deps.Segment))),
          std::move(deps.PackageDownloaded));
}

} // namespace Corvane::Tallyrun::Events::WaterSort
