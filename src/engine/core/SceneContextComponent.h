#pragma once

#include "core/di/SceneContext.h"
#include "engine/Behaviour.h"

#include <memory>
#include <type_traits>

namespace Corvane::Core::DI {

// A scene's context as an engine component: it registers and binds when its
// object wakes and unloads and unregisters when the object is destroyed, so
// it lives and dies with its scene. The scene's own context derives from it
// and binds in InitContainer, scene objects with BindComponent.
class SceneContextComponent : public Engine::Behaviour, public SceneContext {
protected:
    void Awake() override;
    // Subclasses that extend it call it.
    void OnDestroy() override;

    // Binds a component of the scene under T. The context shares ownership
    // with the component's object, so the binding never dangles; the
    // component must be Bindable, and not this host itself (the context
    // would then keep its own host alive for ever).
    template <typename T, typename U> void BindComponent(U* component) {
        static_assert(std::is_convertible_v<U*, Bindable*>, "a bound component derives from Core::Bindable");
        if (component == nullptr) {
            throw Base::ArgumentNullException("obj");
        }
        Bind<T>(std::shared_ptr<U>(component->shared_from_this(), component));
    }
};

} // namespace Corvane::Core::DI
