#include "events/water_sort/packages/WaterSortEventPackagesController.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort {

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

WaterSortEventPackagesController::WaterSortEventPackagesController(
    Deps deps, std::span<const MasterConfigEventPackage> current,
    std::span<const MasterConfigEventPackage> update) {
    WaterSortEventPackagesRegistrar* registrar = &deps.Registrar;
    const auto& meta = deps.AnalyticsEventMeta;
    _banner = std::make_shared<WaterSortValidatorBanner>(
        PackageOfType(current, EventPackageType::Banner), deps.Bundles, meta, deps.IsTablet,
        [registrar](const WaterSortEventBannerData& data) { registrar->RegisterBanner(data); });
    _resources = std::make_shared<WaterSortValidatorResources>(
        PackageOfType(current, EventPackageType::Resources), deps.Bundles, meta,
        [registrar](const WaterSortEventBundleData& data) { registrar->RegisterResources(data); });
    _localization = std::make_shared<WaterSortValidatorLocalization>(
        PackageOfType(current, EventPackageType::Localization), deps.Bundles, meta,
        [registrar] { registrar->RegisterLocalization(); });
    _levels = std::make_shared<WaterSortValidatorLevels>(
        PackageOfType(current, EventPackageType::Levels), deps.Packages, meta,
        [registrar](const WaterSortSequenceDataModel& sequence, bool isSegmentChanged, std::uint8_t segment) {
            registrar->RegisterLevels(sequence, isSegmentChanged, segment);
        },
        std::move(deps.Segment));

    // Subscribed before the framework's own handlers, so the flags are
    // cleared and the package is on its way again before the framework
    // counts the failure.
    for (WaterSortValidatorBase* validator : std::initializer_list<WaterSortValidatorBase*>{
             _banner.get(), _resources.get(), _localization.get(), _levels.get()}) {
        _subscriptions.push_back(
            validator->Fail().Subscribe([this, validator] { OnValidatorFailed(*validator); }));
    }
    Validators validators;
    validators.emplace(EventPackageType::Banner, _banner);
    validators.emplace(EventPackageType::Resources, _resources);
    validators.emplace(EventPackageType::Localization, _localization);
    validators.emplace(EventPackageType::Levels, _levels);
    Initialize(deps.Packages, meta, current, update, std::move(validators), std::nullopt, nullptr);
    if (deps.PackageDownloaded) {
        _subscriptions.push_back(PackageDownloaded().Subscribe(
            [report = std::move(deps.PackageDownloaded)](EventPackageType) { report(); }));
    }
}

void WaterSortEventPackagesController::TerminateValidators() {
    _banner->Terminate();
    _resources->Terminate();
    _localization->Terminate();
    _levels->Terminate();
}

void WaterSortEventPackagesController::OnValidatorFailed(WaterSortValidatorBase& validator) {
    validator.ResetFlags();
    const auto type = static_cast<EventPackageType>(validator.Package().PackageType);
    if (Core::CommonEventPackageFileController* file = GetPackageFileController(type)) {
        file->ReDownloadBrokenPackage(true);
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
