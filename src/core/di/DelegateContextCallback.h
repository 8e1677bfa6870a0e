#pragma once

#include "core/di/ContextDependency.h"
#include "core/di/IContext.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Core {

// Calls a callable once every one of its parameter types is available in a
// context: bound, and, unless `onlyBind`, initialised when it is a module.
class DelegateContextCallback final : public IStoppable,
                                      public std::enable_shared_from_this<DelegateContextCallback> {
public:
    using Target = std::function<void(const std::vector<ObjectPtr>&)>;

    DelegateContextCallback(IContext& context, std::vector<TypeKey> parameters, Target target, bool onlyBind);

    // A callable without parameters is called at once.
    void StartResolving();
    void Stop() override;
    bool IsStopped() const { return !_target; }

    // The typed form over a callable taking each service as shared_ptr.
    template <typename... Args>
    static std::shared_ptr<DelegateContextCallback>
    Make(IContext& context, std::type_identity_t<std::function<void(std::shared_ptr<Args>...)>> callable,
         bool onlyBind) {
        return std::make_shared<DelegateContextCallback>(
            context, std::vector<TypeKey>{TypeKey::Of<Args>()...},
            [callable = std::move(callable)](const std::vector<ObjectPtr>& values) {
                Invoke<Args...>(callable, values, std::index_sequence_for<Args...>{});
            },
            onlyBind);
    }

private:
    template <typename... Args, std::size_t... I>
    static void Invoke(const std::function<void(std::shared_ptr<Args>...)>& callable,
                       const std::vector<ObjectPtr>& values, std::index_sequence<I...>) {
        callable(Detail::FromObject<Args>(values[I])...);
    }

    void OnResolved(IDependencyHandler* handler, const ObjectPtr& obj);
    void TryInvoke();

    std::vector<TypeKey> _parameters;
    std::vector<std::shared_ptr<ContextDependency>> _dependencyHandlers;
    std::vector<ObjectPtr> _argsValues;
    std::size_t _count = 0;
    Target _target;
    IContext* _context;
    bool _onlyBind;
};

} // namespace Corvane::Core
