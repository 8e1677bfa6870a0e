#pragma once

#include "core/di/ComponentContextBase.h"

namespace Corvane::Core::DI {

// One context per scene, on top of the project context while the scene lives.
class SceneContext : public ComponentContextBase {
public:
    // Creation hook: registers the inner context (creating the project
    // context first when needed), then initialises.
    void Awake();
    // Destroy hook: unloads, then unregisters. Subclasses extend it and call it.
    virtual void OnDestroy();
};

} // namespace Corvane::Core::DI
