#pragma once

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Tallyrun::Events::Core {

// What the locked and avatar popups add to CommonPopupSteps: their looks
// are objects, shown or hidden. A missing one (null) is skipped.
namespace CommonPopupShowSteps {

void SetShown(Engine::GameObject* go, bool shown);

} // namespace CommonPopupShowSteps

} // namespace Corvane::Tallyrun::Events::Core
