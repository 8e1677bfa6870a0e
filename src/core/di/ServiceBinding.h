#pragma once

#include "core/di/Bindable.h"
#include "core/di/ContextBase.h"
#include "core/di/ProjectContext.h"

#include <memory>
#include <type_traits>

namespace Corvane::Core::DI {

// Services whose classes are not contexts' objects (the record managers, the
// game manager) are bound inside a holder under their own type, so every
// service of the game is bound and found the same way.
template <class T> class ServiceHolder final : public virtual Core::Bindable {
public:
    explicit ServiceHolder(std::shared_ptr<T> value) : Value(std::move(value)) {}
    const std::shared_ptr<T> Value;
};

// Binds `service` under T in `context`: itself when its class is a context
// object, else in a holder. Null is ArgumentNullException("obj").
template <class T, class U> void BindService(Core::ContextBase& context, const std::shared_ptr<U>& service) {
    static_assert(std::is_convertible_v<U*, T*>, "the service is not a T");
    if constexpr (std::is_convertible_v<U*, Core::Bindable*>) {
        context.Bind<T>(service);
    } else {
        if (!service) {
            throw Base::ArgumentNullException("obj");
        }
        context.Bind<ServiceHolder<T>>(std::make_shared<ServiceHolder<T>>(service));
    }
}

// The service bound under T in the project context, either way; null when
// nothing is. Composition roots only: a module's installer is handed what it
// needs.
template <class T> std::shared_ptr<T> FindService() {
    if (auto holder = Core::DI::ProjectContext::TryGetInstance<ServiceHolder<T>>()) {
        return holder->Value;
    }
    if constexpr (std::is_polymorphic_v<T>) {
        return Core::DI::ProjectContext::TryGetInstance<T>();
    } else {
        return nullptr;
    }
}

} // namespace Corvane::Core::DI
