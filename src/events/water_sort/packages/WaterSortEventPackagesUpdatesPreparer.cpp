#include "events/water_sort/packages/WaterSortEventPackagesUpdatesPreparer.h"

#include "events/framework/records/MasterConfigRules.h"
#include "events/water_sort/module/SubControllerCommonData.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventPackagesUpdatesPreparer {

using Core::Records::EventPackageType;
using Core::Records::MasterConfigEventPackage;
namespace PackageExt = Core::Records::MasterConfigEventPackageExt;

namespace {

bool Same(const MasterConfigEventPackage* a, const MasterConfigEventPackage* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return PackageExt::IsEquals(*a, *b);
}

} // namespace

void Prepare(WaterSortEventPackagesDataModel& packagesData,
             std::span<const MasterConfigEventPackage> configPackages, SubControllerCommonData& commonData) {
    bool changed = false;
    for (const EventPackageType type : {EventPackageType::Banner, EventPackageType::Resources,
                                        EventPackageType::Localization, EventPackageType::Levels}) {
        changed = Prepare(packagesData, configPackages, type) || changed;
    }
    if (changed) {
        commonData.SaveCommon();
    }
}

bool Prepare(WaterSortEventPackagesDataModel& packagesData,
             std::span<const MasterConfigEventPackage> configPackages, EventPackageType packageType) {
    const MasterConfigEventPackage* config = PackageExt::GetPackage(configPackages, packageType);
    const MasterConfigEventPackage* current = PackageExt::GetPackage(packagesData.Current, packageType);
    auto& updates = packagesData.Update;
    const auto pending = std::ranges::find_if(updates, [packageType](const auto& p) {
        return p.PackageType == static_cast<std::uint32_t>(packageType);
    });
    const MasterConfigEventPackage* pendingPackage = pending == updates.end() ? nullptr : &*pending;
    if (Same(config, current)) {
        if (pendingPackage == nullptr) {
            return false;
        }
        updates.erase(pending);
        return true;
    }
    if (pendingPackage != nullptr && Same(pendingPackage, config)) {
        return false;
    }
    if (pendingPackage != nullptr) {
        updates.erase(pending);
    }
    if (config != nullptr) {
        updates.push_back(*config);
    }
    return true;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventPackagesUpdatesPreparer
