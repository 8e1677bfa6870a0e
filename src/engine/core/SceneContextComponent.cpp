/*
 * Forwards the engine component's wake and destroy callbacks to the scene context.
 */
#include "engine/core/SceneContextComponent.h"

namespace Corvane::Core::DI {

void SceneContextComponent::Awake() {
    SceneContext::Awake();
}

void SceneContextComponent::OnDestroy() {
    SceneContext::OnDestroy();
}

} // namespace Corvane::Core::DI
