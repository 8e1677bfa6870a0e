#pragma once

#include "core/di/Bindable.h"
#include "core/di/IStoppable.h"
#include "core/di/TypeKey.h"

#include <functional>

namespace Corvane::Core {

class IDependencyHandler;

// Called once with the handler and the object it waited for.
using DependencyHandlerResolvedDelegate = std::function<void(IDependencyHandler*, const ObjectPtr&)>;
using DependencyResolved = std::function<void(const ObjectPtr&)>;

// A wait for one type; Resolve starts it.
class IDependencyHandler : public IStoppable {
public:
    virtual void Resolve(DependencyHandlerResolvedDelegate resolved) = 0;
    virtual TypeKey Type() const = 0;
};

} // namespace Corvane::Core
