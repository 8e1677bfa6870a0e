#pragma once

#include "base/Subscription.h"
#include "core/di/ICInitialize.h"
#include "core/di/IDependencyHandler.h"

#include <memory>

namespace Corvane::Core {

// A dependency handler over one known module: resolves once it is initialised.
class CInitializeDependency final : public IDependencyHandler {
public:
    // Null: ArgumentNullException("dependency"). The type is the module's own class.
    explicit CInitializeDependency(std::shared_ptr<ICInitialize> dependency);
    // Null type: ArgumentNullException("type"); a module that is no `type`:
    // ArgumentException "{0} is not an instance of type: {1}".
    CInitializeDependency(std::shared_ptr<ICInitialize> dependency, TypeKey type);

    // Calls back at once when the module is initialised already.
    void Resolve(DependencyHandlerResolvedDelegate resolved) override;
    TypeKey Type() const override { return _type; }
    void Stop() override;

private:
    void OnInitialized();

    std::shared_ptr<ICInitialize> _dependency;
    DependencyHandlerResolvedDelegate _callback;
    TypeKey _type;
    Base::Subscription _subscription;
};

} // namespace Corvane::Core
