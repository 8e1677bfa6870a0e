/*
 * Connects package validators to downloads: when a validator fails, its package is refused, its
 * flags are reset and its file is downloaded again. Start initializes the base with the packages
 * and validators, then subscribes the optional download report. WatchFailures is a separate step
 * that Start does not take, so validators not passed to it do not trigger the new download from
 * here.
 */
#include "events/framework/common/EventKitPackagesController.h"

#include "events/framework/records/MasterConfigRules.h"

namespace Corvane::Tallyrun::Events::Core {

Records::MasterConfigEventPackage
EventKitPackageOfType(std::span<const Records::MasterConfigEventPackage> packages,
                      Records::EventPackageType type) {
    if (const Records::MasterConfigEventPackage* found =
            Records::MasterConfigEventPackageExt::GetPackage(packages, type)) {
        return *found;
    }
    // A type that is not listed still gives a package, with only its type filled in, so callers
    // must not take the result as proof that it was configured.
    Records::MasterConfigEventPackage none;
    none.PackageType = static_cast<std::uint32_t>(type);
    return none;
}

void EventKitPackagesBase::WatchFailures(std::initializer_list<CommonEventPackageValidatorBase*> validators) {
    for (CommonEventPackageValidatorBase* validator : validators) {
        // The handler keeps a plain pointer to the validator and to this object, so both must live
        // as long as the subscription can fire.
        _subscriptions.push_back(
            validator->Fail().Subscribe([this, validator] { OnValidatorFailed(*validator); }));
    }
}

void EventKitPackagesBase::ReportDownloads(std::function<void()> report) {
    // An empty function is not subscribed, since calling one throws.
    if (report) {
        _subscriptions.push_back(
            PackageDownloaded().Subscribe([report = std::move(report)](PackageType) { report(); }));
    }
}

void EventKitPackagesBase::Start(ICommonEventPackages& packages,
                                 const Analytics::AnalyticsEventMeta& analyticsEventMeta,
                                 std::span<const Package> current, std::span<const Package> update,
                                 Validators validators, std::function<void()> reportDownload,
                                 Platform::IVaneUtils* vaneUtils) {
    Initialize(packages, analyticsEventMeta, current, update, std::move(validators), std::nullopt, vaneUtils);
    // Subscribed after Initialize, so a download announced while that call runs is not reported.
    ReportDownloads(std::move(reportDownload));
}

void EventKitPackagesBase::OnValidatorFailed(CommonEventPackageValidatorBase& validator) {
    const auto type = static_cast<PackageType>(validator.Package().PackageType);
    // The refusal hook runs before the reset, so it sees the flags as the failed check left them.
    // The reset comes before the new download is asked for, and happens even when the type has no
    // file controller.
    OnPackageRefused(type);
    validator.ResetFlags();
    if (CommonEventPackageFileController* file = GetPackageFileController(type)) {
        file->ReDownloadBrokenPackage(true);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
