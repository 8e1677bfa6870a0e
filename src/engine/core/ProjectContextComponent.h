#pragma once

#include "core/di/ProjectContext.h"
#include "engine/Behaviour.h"

namespace Corvane::Core::DI {

// The project context as an engine component; the game's project context
// derives from it and binds in InitContainer. The first one to wake (or to
// be found by the first lookup) registers and initialises its context, and
// its object is kept across scene loads; a later one destroys its object.
// When the object goes (the host closing), the context is unloaded and
// unregistered.
class ProjectContextComponent : public Engine::Behaviour, public ProjectContext {
public:
    // The engine object's state; ProjectContext::IsDestroyed() tells whether
    // this was a second project context.
    using Engine::Behaviour::IsDestroyed;

protected:
    void Awake() override;
    void OnDestroy() override;
    void DestroyHostObject() override;
};

} // namespace Corvane::Core::DI
