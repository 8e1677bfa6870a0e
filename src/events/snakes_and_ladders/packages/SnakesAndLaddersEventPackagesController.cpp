#include "events/snakes_and_ladders/packages/SnakesAndLaddersEventPackagesController.h"

#include <memory>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

using Core::PackageKitPackageOfType;
using Core::Records::EventPackageType;
using Core::Records::MasterConfigEventPackage;

SnakesAndLaddersEventPackagesController::SnakesAndLaddersEventPackagesController(
    Deps deps, std::span<const MasterConfigEventPackage> current,
    std::span<const MasterConfigEventPackage> update) {
    SnakesAndLaddersEventPackagesRegistrar* registrar = &deps.Registrar;
    const auto& meta = deps.AnalyticsEventMeta;
    auto validators = Adopt(
        std::make_shared<SnakesAndLaddersValidatorBanner>(
            PackageKitPackageOfType(current, EventPackageType::Banner), deps.Bundles, meta, deps.IsTablet,
            [registrar](const SnakesAndLaddersEventBannerData& data) { registrar->RegisterBanner(data); }),
        std::make_shared<SnakesAndLaddersValidatorResources>(
            PackageKitPackageOfType(current, EventPackageType::Resources), deps.Bundles, meta,
            [registrar](const SnakesAndLaddersEventBundleData& data) { registrar->RegisterResources(data); }),
        std::make_shared<SnakesAndLaddersValidatorLocalization>(
            PackageKitPackageOfType(current, EventPackageType::Localization), deps.Bundles, meta,
            [registrar](const std::vector<std::uint8_t>&) { registrar->RegisterLocalization(); }),
        std::make_shared<SnakesAndLaddersValidatorLevels>(
            PackageKitPackageOfType(current, EventPackageType::Levels), deps.Packages, meta,
            [registrar](const MasterConfigEventPackage& package,
                        const SnakesAndLaddersLevelsContent& content) {
                registrar->RegisterLevels(package, content);
            },
            std::move(deps.Segment), std::move(deps.RestartsData)));
    Initialize(deps.Packages, meta, current, update, std::move(validators), std::nullopt, nullptr);
    ReportDownloads(std::move(deps.PackageDownloaded));
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
