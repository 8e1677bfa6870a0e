/*
 * Fetches the bound services for the tutorial window, checks the required ones, and hands out a
 * private copy whose optional members are filled in, so that users of those members can call them
 * without testing for null.
 */
#include "game_ui/window/tutorial/TutorialWindowServices.h"

#include "base/Exceptions.h"
#include "base/NullObject.h"
#include "core/data/RequiredArgument.h"
#include "core/di/ProjectContext.h"
#include "economy/ui/BoosterButtonBuilder.h"
#include "session/api/NoBoardViewController.h"
#include "session/api/l10n/NoLocalization.h"

namespace Corvane::Tallyrun::GameUi {

std::shared_ptr<const TutorialWindowServices> TutorialWindowServices::Find() {
    std::shared_ptr<TutorialWindowServices> bound;
    if (Core::DI::ProjectContext::IsProjectContext()) {
        bound = Core::DI::ProjectContext::TryGetInstance<TutorialWindowServices>();
    }
    if (!bound) {
        throw Base::InvalidOperationException("No TutorialWindowServices is bound for the tutorial window");
    }
    // The gaps are filled on a copy, so the bound instance keeps its members as they were bound;
    // the services themselves are shared, not cloned.
    auto services = std::make_shared<TutorialWindowServices>(*bound);
    using DataManagement::RequiredArgument;
    RequiredArgument(services->Params, "Params");
    RequiredArgument(services->Tutorial, "Tutorial");
    RequiredArgument(services->SignalsReceiver, "SignalsReceiver");
    RequiredArgument(services->GameProfile, "GameProfile");
    if (!services->Routines) {
        throw Base::ArgumentNullException("Routines");
    }

    using Base::DefaultTo;
    DefaultTo<NoBoardViewController>(services->BoardViewController);
    DefaultTo<Boosters::Views::BoosterButtonBuilder::BoosterIcons>(services->BoosterIcons);
    // Calling an empty std::function throws, so a missing action becomes one that does nothing.
    DefaultTo(services->HideSceneCanvas, [] {});
    DefaultTo<Localization::NoLocalization>(services->Localization);
    return services;
}

} // namespace Corvane::Tallyrun::GameUi
