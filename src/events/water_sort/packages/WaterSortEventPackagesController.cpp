#include "events/water_sort/packages/WaterSortEventPackagesController.h"

#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

using Core::PackageKitPackageOfType;
using Core::Records::EventPackageType;
using Core::Records::MasterConfigEventPackage;

WaterSortEventPackagesController::WaterSortEventPackagesController(
    Deps deps, std::span<const MasterConfigEventPackage> current,
    std::span<const MasterConfigEventPackage> update) {
    WaterSortEventPackagesRegistrar* registrar = &deps.Registrar;
    const auto& meta = deps.AnalyticsEventMeta;
    auto validators = Adopt(
        std::make_shared<WaterSortValidatorBanner>(
            PackageKitPackageOfType(current, EventPackageType::Banner), deps.Bundles, meta, deps.IsTablet,
            [registrar](const WaterSortEventBannerData& data) { registrar->RegisterBanner(data); }),
        std::make_shared<WaterSortValidatorResources>(
            PackageKitPackageOfType(current, EventPackageType::Resources), deps.Bundles, meta,
            [registrar](const WaterSortEventBundleData& data) { registrar->RegisterResources(data); }),
        std::make_shared<WaterSortValidatorLocalization>(
            PackageKitPackageOfType(current, EventPackageType::Localization), deps.Bundles, meta,
            [registrar] { registrar->RegisterLocalization(); }),
        std::make_shared<WaterSortValidatorLevels>(
            PackageKitPackageOfType(current, EventPackageType::Levels), deps.Packages, meta,
            [registrar](const WaterSortSequenceDataModel& sequence, bool isSegmentChanged,
                        std::uint8_t segment) {
                registrar->RegisterLevels(sequence, isSegmentChanged, segment);
            },
            std::move(deps.Segment)));
    Initialize(deps.Packages, meta, current, update, std::move(validators), std::nullopt, nullptr);
    ReportDownloads(std::move(deps.PackageDownloaded));
}

} // namespace Corvane::Tallyrun::Events::WaterSort
