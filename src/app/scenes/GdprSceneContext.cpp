/*
 * Waits in the consent scene for an acceptance and then moves on to Bootstrap.
 */
#include "app/scenes/GdprSceneContext.h"

#include "app/context/ProjectServices.h"
#include "core/api/IVaneAppController.h"
#include "ui/runtime/SceneHelper.h"

namespace Corvane::Tallyrun {

void GdprSceneContext::InitContainer() {
    const auto app = FindService<Platform::IVaneAppController>();
    if (!app) {
        throw Base::ArgumentNullException("VaneAppController");
    }
    _consent = app->ConsentAccepted().Subscribe([this](bool accepted) { OnConsentAccepted(accepted); });
}

void GdprSceneContext::OnConsentAccepted(bool accepted) {
    // A refusal keeps the subscription, so a later acceptance still gets through.
    if (!accepted) {
        return;
    }
    // Dropped first, so a repeated acceptance cannot ask for the scene again.
    _consent = {};
    SceneHelper::LoadScene(ProjectScenes::Bootstrap);
}

} // namespace Corvane::Tallyrun
