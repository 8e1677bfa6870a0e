/*
 * Applies the framework's update preparer to this module's records, through two overloads that
 * differ in who saves the result.
 */
#include "events/water_sort/packages/WaterSortEventPackagesUpdatesPreparer.h"

#include "events/framework/common/CommonEventPackagesUpdatesPreparer.h"
#include "events/water_sort/module/SubControllerCommonData.h"

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventPackagesUpdatesPreparer {

using Core::Records::EventPackageType;
using Core::Records::MasterConfigEventPackage;
namespace Kit = Core::CommonEventPackagesUpdatesPreparer;

void Prepare(WaterSortEventPackagesDataModel& packagesData,
             std::span<const MasterConfigEventPackage> configPackages, SubControllerCommonData& commonData) {
    // Saving depends on the result, so a configuration that changes nothing costs no write.
    if (Kit::Prepare(packagesData, configPackages)) {
        commonData.SaveCommon();
    }
}

bool Prepare(WaterSortEventPackagesDataModel& packagesData,
             std::span<const MasterConfigEventPackage> configPackages, EventPackageType packageType) {
    // Nothing is saved here: a caller that gets true must save the record itself, or the change
    // lives in memory only.
    return Kit::Prepare(packagesData, configPackages, packageType);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortEventPackagesUpdatesPreparer
