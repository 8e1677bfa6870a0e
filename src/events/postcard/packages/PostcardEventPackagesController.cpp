/*
 * Connects one event to the framework's package run: the constructor builds the validators, then
 * starts the run with the event's current packages and updates, and a refused package comes back
 * through OnPackageRefused.
 */
#include "events/postcard/packages/PostcardEventPackagesController.h"

#include "events/postcard/analytics/PostcardAnalytics.h"

namespace Corvane::Tallyrun::Events::Postcard {

using Core::Records::EventPackageType;

// Both pointers address the referenced objects, not deps, so they outlast the parameter. They are
// set before Start because its wait callback reads _event.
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
    return AdoptRegistered(Core::EventKitPackageCurrent(deps.Event.Meta()), deps.Assets, deps.Packages,
                           deps.Event.AnalyticsMeta(), deps.IsTablet, &deps.Registrar, deps.Event);
}

void PostcardEventPackagesController::OnPackageRefused(PackageType type) {
    // Other package types need no notice here.
    if (type == EventPackageType::Resources) {
        _animations->CheckPackageRemovedByValidate(_event->Meta());
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
