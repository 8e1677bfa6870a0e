#pragma once

#include "core/di/ContextCallback.h"
#include "core/di/IDependencyHandler.h"

#include <memory>

namespace Corvane::Core {

// A dependency handler that waits for a type in a context (the global
// context unless one is given); `onlyBinding` waits for the binding alone,
// not for the module's initialisation.
class ContextDependency final : public IDependencyHandler,
                                public std::enable_shared_from_this<ContextDependency> {
public:
    // Null `context` is an ArgumentNullException("context"), a null `type` one naming "type".
    ContextDependency(IContext* context, TypeKey type, bool onlyBinding);
    ContextDependency(TypeKey type, bool onlyBinding);

    void Resolve(DependencyHandlerResolvedDelegate resolved) override;
    TypeKey Type() const override { return _type; }
    void Stop() override;

private:
    void OnDependencyInitialized(const ObjectPtr& obj);

    TypeKey _type;
    IContext* _context;
    DependencyHandlerResolvedDelegate _callback;
    std::shared_ptr<ContextCallback> _contextCallback;
    bool _onlyBinding;
};

} // namespace Corvane::Core
