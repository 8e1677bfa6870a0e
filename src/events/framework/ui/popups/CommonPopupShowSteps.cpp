/*
 * Switches an object on or off, so callers can pass an optional part without checking it.
 */
#include "events/framework/ui/popups/CommonPopupShowSteps.h"

#include "engine/GameObject.h"

namespace Corvane::Tallyrun::Events::Core::CommonPopupShowSteps {

void SetShown(Engine::GameObject* go, bool shown) {
    if (go)
        go->SetActive(shown);
}

} // namespace Corvane::Tallyrun::Events::Core::CommonPopupShowSteps
