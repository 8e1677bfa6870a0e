/*
 * Builds one event's package flow in a single step: what AdoptRegistered returns for the current
 * packages goes straight into the framework's Start, along with the pending updates.
 */
#include "events/water_sort/packages/WaterSortEventPackagesController.h"

namespace Corvane::Tallyrun::Events::WaterSort {

using Core::Records::MasterConfigEventPackage;

WaterSortEventPackagesController::WaterSortEventPackagesController(
    Deps deps, std::span<const MasterConfigEventPackage> current,
    std::span<const MasterConfigEventPackage> update) {
    // Stays readable through both calls below, because the moves empty other members of deps.
    const auto& meta = deps.AnalyticsEventMeta;
    Start(deps.Packages, meta, current, update,
          AdoptRegistered(current, deps.Bundles, deps.Packages, meta, deps.IsTablet, &deps.Registrar,
                          std::move(deps.Segment)),
          std::move(deps.PackageDownloaded));
}

} // namespace Corvane::Tallyrun::Events::WaterSort
