#pragma once

#include "core/di/ContextBase.h"
#include "core/di/ContextCallback.h"

#include <functional>
#include <memory>

namespace Corvane::Platform {

// The wrapper modules' own dependency context: each wrapper module binds
// itself here when it is made. It is never initialised or unloaded, so it
// never initialises what is bound in it. Each runtime has its own, and its
// modules go when the runtime ends.
namespace WrapperContext {

Core::ContextBase& Context();

// Under T, and under the object's own class when that differs. A type is
// bound once (CMultipleInstanceException).
template <typename T, typename U> void Bind(const std::shared_ptr<U>& obj) {
    Context().BindWithImplementation<T>(obj);
}

// Null when nothing is bound under T or the object is not a T.
template <typename T> std::shared_ptr<T> GetInstance() {
    return Core::Detail::FromObject<T>(Context().TryGetInstanceOfType(Core::TypeKey::Of<T>()));
}

template <typename T> std::shared_ptr<T> TryGetInstance() {
    return GetInstance<T>();
}

// Calls back once T is bound and initialised (at once when it already is).
template <typename T>
std::shared_ptr<Core::ContextCallback> AddCallback(std::function<void(std::shared_ptr<T>)> action) {
    return Core::ContextCallback::Start<T>(Context(), std::move(action), false);
}

} // namespace WrapperContext

} // namespace Corvane::Platform
