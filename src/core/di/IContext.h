#pragma once

#include "base/Event.h"
#include "core/di/Bindable.h"
#include "core/di/ICInitialize.h"
#include "core/di/IStoppable.h"
#include "core/di/TypeKey.h"

#include <memory>
#include <vector>

namespace Corvane::Core {

using CTypeBoundEvent = Base::Event<TypeKey>;

// A lookup of objects by type. Events are raised synchronously in
// subscription order.
class IContext {
public:
    virtual ~IContext() = default;
    // Raised when an object of the context reports itself initialised.
    virtual CInitializedEvent& ObjectInitialized() = 0;
    // Raised when a type is newly bound (a lazy binding counts at registration).
    virtual CTypeBoundEvent& TypeBound() = 0;
    virtual std::vector<TypeKey> GetBoundTypes() const = 0;
    // Null when absent.
    virtual ObjectPtr GetInstanceOfType(const TypeKey& type) = 0;
    // Null when absent.
    virtual ObjectPtr TryGetInstanceOfType(const TypeKey& type) = 0;

    // The object bound under T, as a T (null when absent).
    template <typename T> std::shared_ptr<T> GetInstance() {
        return Detail::FromObject<T>(GetInstanceOfType(TypeKey::Of<T>()));
    }
};

class IOpenContext : public IContext {
public:
    // Throws ArgumentException ("obj") when obj is not an instance of type.
    virtual void Bind(const TypeKey& type, ObjectPtr obj) = 0;
};

// The result of a binding, for binding the same object under more types.
class IContextBinding : public IStoppable {
public:
    virtual IContextBinding& As(const TypeKey& type) = 0;
    template <typename T> IContextBinding& As() { return As(TypeKey::Of<T>()); }
};

} // namespace Corvane::Core
