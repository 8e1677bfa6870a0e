#pragma once

#include "events/water_sort/records/WaterSortEventPackagesDataModel.h"

#include <span>

namespace Corvane::Tallyrun::Events::WaterSort {
class SubControllerCommonData;
}

// Records the packages a new configuration of a running event changed as
// pending updates (one per type), downloaded in the background and used
// when the event is next created.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventPackagesUpdatesPreparer {

// Every type; saves the common data when Update changed.
void Prepare(WaterSortEventPackagesDataModel& packagesData,
             std::span<const Core::Records::MasterConfigEventPackage> configPackages,
             SubControllerCommonData& commonData);
// True when Update changed: the config went back to the package in use
// (the pending update is dropped) or names a package neither in use nor
// pending (it replaces the pending one).
bool Prepare(WaterSortEventPackagesDataModel& packagesData,
             std::span<const Core::Records::MasterConfigEventPackage> configPackages,
             Core::Records::EventPackageType packageType);

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventPackagesUpdatesPreparer
