#include "events/postcard/packages/PostcardEventPackagesController.h"

#include "events/postcard/analytics/PostcardAnalytics.h"

namespace Corvane::Tallyrun::Events::Postcard {

using Core::EventKitPackageForward;
using Core::Records::EventPackageType;

PostcardEventPackagesController::PostcardEventPackagesController(Deps deps)
    : _event(&deps.Event), _animations(&deps.Animations) {
    Validators validators = CreateValidators(deps);
    const PostcardEventMetaData& meta = deps.Event.Meta();
    Start(
        deps.Packages, deps.Event.AnalyticsMeta(), Core::EventKitPackageCurrent(meta),
        Core::EventKitPackageUpdates(meta), std::move(validators),
        [this] { PostcardAnalytics::StateWait(*_event); }, deps.VaneUtils);
}

Core::CommonEventPackagesController::Validators
PostcardEventPackagesController::CreateValidators(const Deps& deps) {
    PostcardEventPackagesRegistrar* registrar = &deps.Registrar;
    const auto current = Core::EventKitPackageCurrent(deps.Event.Meta());
    const auto& analyticsMeta = deps.Event.AnalyticsMeta();
    using Registrar = PostcardEventPackagesRegistrar;
    return Adopt(MakeBanner(current, deps.Assets, analyticsMeta, deps.IsTablet,
                            EventKitPackageForward(registrar, &Registrar::RegisterBanner)),
                 MakeResources(current, deps.Assets, analyticsMeta,
                               EventKitPackageForward(registrar, &Registrar::RegisterResources)),
                 MakeLocalization(current, deps.Assets, analyticsMeta,
                                  EventKitPackageForward(registrar, &Registrar::RegisterLocalization)),
                 MakeLevels(current, deps.Packages, analyticsMeta,
                            EventKitPackageForward(registrar, &Registrar::RegisterLevels), deps.Event));
}

void PostcardEventPackagesController::OnPackageRefused(PackageType type) {
    if (type == EventPackageType::Resources) {
        _animations->CheckPackageRemovedByValidate(_event->Meta());
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
