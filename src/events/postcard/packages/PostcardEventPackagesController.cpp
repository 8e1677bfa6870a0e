#include "events/postcard/packages/PostcardEventPackagesController.h"

#include "events/postcard/analytics/PostcardAnalytics.h"

#include <memory>

namespace Corvane::Tallyrun::Events::Postcard {

using Core::PackageKitPackageOfType;
using Core::Records::EventPackageType;

PostcardEventPackagesController::PostcardEventPackagesController(Deps deps)
    : _event(&deps.Event), _animations(&deps.Animations) {
    Validators validators = CreateValidators(deps);
    const PostcardEventMetaData& meta = deps.Event.Meta();
    Initialize(deps.Packages, deps.Event.AnalyticsMeta(), Core::PackageKitCurrent(meta),
               Core::PackageKitUpdates(meta), std::move(validators), std::nullopt, deps.VaneUtils);
    ReportDownloads([this] { PostcardAnalytics::StateWait(*_event); });
}

Core::CommonEventPackagesController::Validators
PostcardEventPackagesController::CreateValidators(const Deps& deps) {
    PostcardEventPackagesRegistrar* registrar = &deps.Registrar;
    const auto current = Core::PackageKitCurrent(deps.Event.Meta());
    const auto& analyticsMeta = deps.Event.AnalyticsMeta();
    return Adopt(
        std::make_shared<PostcardValidatorBanner>(
            PackageKitPackageOfType(current, EventPackageType::Banner), deps.Assets, analyticsMeta,
            deps.IsTablet,
            [registrar](const std::string& path, const PostcardEventBannerData& data) {
                registrar->RegisterBanner(path, data);
            }),
        std::make_shared<PostcardValidatorResources>(
            PackageKitPackageOfType(current, EventPackageType::Resources), deps.Assets, analyticsMeta,
            [registrar](const PostcardEventBundleData& data) { registrar->RegisterResources(data); }),
        std::make_shared<PostcardValidatorLocalization>(
            PackageKitPackageOfType(current, EventPackageType::Localization), deps.Assets, analyticsMeta,
            [registrar](std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap) {
                registrar->RegisterLocalization(std::move(swap));
            }),
        std::make_shared<PostcardValidatorLevels>(
            PackageKitPackageOfType(current, EventPackageType::Levels), deps.Packages, analyticsMeta,
            [registrar](const PostcardEventBalanceData& balance, bool isSegmentChanged,
                        std::uint8_t segment) {
                registrar->RegisterLevels(balance, isSegmentChanged, segment);
            },
            deps.Event));
}

void PostcardEventPackagesController::OnPackageRefused(PackageType type) {
    if (type == EventPackageType::Resources) {
        _animations->CheckPackageRemovedByValidate(_event->Meta());
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
