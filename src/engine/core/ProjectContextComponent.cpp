/*
 * Ties the engine's wake and destroy callbacks to the project context, keeping its object alive
 * unless the context was destroyed while waking.
 */
#include "engine/core/ProjectContextComponent.h"

#include "engine/Transform.h"

namespace Corvane::Core::DI {

void ProjectContextComponent::Awake() {
    ProjectContext::Awake();
    if (!ProjectContext::IsDestroyed()) {
        Engine::Object::DontDestroyOnLoad(transform()->root()->gameObject());
    }
}

void ProjectContextComponent::OnDestroy() {
    ReleaseContext();
}

void ProjectContextComponent::DestroyHostObject() {
    Engine::Object::Destroy(gameObject());
}

} // namespace Corvane::Core::DI
