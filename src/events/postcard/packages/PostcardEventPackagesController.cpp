#include "events/postcard/packages/PostcardEventPackagesController.h"

#include "events/postcard/analytics/PostcardAnalytics.h"

#include <algorithm>
#include <initializer_list>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

using Core::Records::EventPackageType;
using Core::Records::MasterConfigEventPackage;

// The package of `type` in use; an empty one of that type when there is
// none (nothing downloads for it, so its validator never runs).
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

std::span<const MasterConfigEventPackage> Current(const PostcardEventMetaData& meta) {
    return meta.PackagesData ? std::span<const MasterConfigEventPackage>(meta.PackagesData->Current)
                             : std::span<const MasterConfigEventPackage>();
}

std::span<const MasterConfigEventPackage> Updates(const PostcardEventMetaData& meta) {
    return meta.PackagesData ? std::span<const MasterConfigEventPackage>(meta.PackagesData->Update)
                             : std::span<const MasterConfigEventPackage>();
}

} // namespace

PostcardEventPackagesController::PostcardEventPackagesController(Deps deps)
    : _event(&deps.Event), _animations(&deps.Animations) {
    Validators validators = CreateValidators(deps);
    const PostcardEventMetaData& meta = deps.Event.Meta();
    Initialize(deps.Packages, deps.Event.AnalyticsMeta(), Current(meta), Updates(meta), std::move(validators),
               std::nullopt, deps.VaneUtils);
    _subscriptions.push_back(
        PackageDownloaded().Subscribe([this](EventPackageType) { PostcardAnalytics::StateWait(*_event); }));
}

Core::CommonEventPackagesController::Validators
PostcardEventPackagesController::CreateValidators(const Deps& deps) {
    PostcardEventPackagesRegistrar* registrar = &deps.Registrar;
    const auto current = Current(deps.Event.Meta());
    const auto& analyticsMeta = deps.Event.AnalyticsMeta();
    _banner = std::make_shared<PostcardValidatorBanner>(
        PackageOfType(current, EventPackageType::Banner), deps.Assets, analyticsMeta, deps.IsTablet,
        [registrar](const std::string& path, const PostcardEventBannerData& data) {
            registrar->RegisterBanner(path, data);
        });
    _resources = std::make_shared<PostcardValidatorResources>(
        PackageOfType(current, EventPackageType::Resources), deps.Assets, analyticsMeta,
        [registrar](const PostcardEventBundleData& data) { registrar->RegisterResources(data); });
    _localization = std::make_shared<PostcardValidatorLocalization>(
        PackageOfType(current, EventPackageType::Localization), deps.Assets, analyticsMeta,
        [registrar](std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap) {
            registrar->RegisterLocalization(std::move(swap));
        });
    _levels = std::make_shared<PostcardValidatorLevels>(
        PackageOfType(current, EventPackageType::Levels), deps.Packages, analyticsMeta,
        [registrar](const PostcardEventBalanceData& balance, bool isSegmentChanged, std::uint8_t segment) {
            registrar->RegisterLevels(balance, isSegmentChanged, segment);
        },
        deps.Event);
    // Subscribed before the framework's own handlers, so the validator is
    // reset and the package on its way again before the framework counts
    // the failure.
    for (PostcardValidatorBase* validator : std::initializer_list<PostcardValidatorBase*>{
             _banner.get(), _resources.get(), _localization.get(), _levels.get()}) {
        _subscriptions.push_back(
            validator->Fail().Subscribe([this, validator] { OnValidatorFailed(*validator); }));
    }
    Validators validators;
    validators.emplace(EventPackageType::Banner, _banner);
    validators.emplace(EventPackageType::Resources, _resources);
    validators.emplace(EventPackageType::Localization, _localization);
    validators.emplace(EventPackageType::Levels, _levels);
    return validators;
}

void PostcardEventPackagesController::TerminateValidators() {
    _banner->Terminate();
    _resources->Terminate();
    _localization->Terminate();
    _levels->Terminate();
}

void PostcardEventPackagesController::OnValidatorFailed(PostcardValidatorBase& validator) {
    const auto type = static_cast<EventPackageType>(validator.Package().PackageType);
    if (type == EventPackageType::Resources) {
        _animations->CheckPackageRemovedByValidate(_event->Meta());
    }
    validator.ResetFlags();
    if (Core::CommonEventPackageFileController* file = GetPackageFileController(type)) {
        file->ReDownloadBrokenPackage(true);
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
