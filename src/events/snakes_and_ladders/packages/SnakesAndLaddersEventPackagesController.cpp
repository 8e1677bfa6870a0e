#include "events/snakes_and_ladders/packages/SnakesAndLaddersEventPackagesController.h"

#include <algorithm>
#include <initializer_list>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Core::Records::EventPackageType;
using Core::Records::MasterConfigEventPackage;

// The first package of `type` in use; an empty one of that type when the
// configuration has none (its validator then never runs: nothing downloads).
MasterConfigEventPackage PackageOfType(std::span<const MasterConfigEventPackage> packages,
                                       EventPackageType type) {
    const auto found =
        std::ranges::find(packages, static_cast<std::uint32_t>(type), &MasterConfigEventPackage::PackageType);
    if (found != packages.end()) {
        return *found;
    }
    MasterConfigEventPackage none;
    none.PackageType = static_cast<std::uint32_t>(type);
    return none;
}

} // namespace

SnakesAndLaddersEventPackagesController::SnakesAndLaddersEventPackagesController(
    Deps deps, std::span<const MasterConfigEventPackage> current,
    std::span<const MasterConfigEventPackage> update) {
    SnakesAndLaddersEventPackagesRegistrar* registrar = &deps.Registrar;
    const auto& meta = deps.AnalyticsEventMeta;
    _banner = std::make_shared<SnakesAndLaddersValidatorBanner>(
        PackageOfType(current, EventPackageType::Banner), deps.Bundles, meta, deps.IsTablet,
        [registrar](const SnakesAndLaddersEventBannerData& data) { registrar->RegisterBanner(data); });
    _resources = std::make_shared<SnakesAndLaddersValidatorResources>(
        PackageOfType(current, EventPackageType::Resources), deps.Bundles, meta,
        [registrar](const SnakesAndLaddersEventBundleData& data) { registrar->RegisterResources(data); });
    _localization = std::make_shared<SnakesAndLaddersValidatorLocalization>(
        PackageOfType(current, EventPackageType::Localization), deps.Bundles, meta,
        [registrar](const std::vector<std::uint8_t>&) { registrar->RegisterLocalization(); });
    _levels = std::make_shared<SnakesAndLaddersValidatorLevels>(
        PackageOfType(current, EventPackageType::Levels), deps.Packages, meta,
        [registrar](const MasterConfigEventPackage& package, const SnakesAndLaddersLevelsContent& content) {
            registrar->RegisterLevels(package, content);
        },
        std::move(deps.Segment), std::move(deps.RestartsData));

    // Before the framework's own handlers: the flags are cleared and the
    // package is on its way again before the framework counts the failure.
    for (SnakesAndLaddersValidatorBase* validator : std::initializer_list<SnakesAndLaddersValidatorBase*>{
             _banner.get(), _resources.get(), _localization.get(), _levels.get()}) {
        _failures.push_back(
            validator->Fail().Subscribe([this, validator] { OnValidatorFailed(*validator); }));
    }
    Validators validators;
    validators.emplace(EventPackageType::Banner, _banner);
    validators.emplace(EventPackageType::Resources, _resources);
    validators.emplace(EventPackageType::Localization, _localization);
    validators.emplace(EventPackageType::Levels, _levels);
    Initialize(deps.Packages, meta, current, update, std::move(validators), std::nullopt, nullptr);
    if (deps.PackageDownloaded) {
        _downloaded = PackageDownloaded().Subscribe(
            [report = std::move(deps.PackageDownloaded)](EventPackageType) { report(); });
    }
}

void SnakesAndLaddersEventPackagesController::TerminateValidators() {
    _banner->Terminate();
    _resources->Terminate();
    _localization->Terminate();
    _levels->Terminate();
}

void SnakesAndLaddersEventPackagesController::OnValidatorFailed(SnakesAndLaddersValidatorBase& validator) {
    validator.ResetFlags();
    const auto type = static_cast<EventPackageType>(validator.Package().PackageType);
    if (Core::CommonEventPackageFileController* file = GetPackageFileController(type)) {
        file->ReDownloadBrokenPackage(true);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
