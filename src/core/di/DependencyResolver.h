#pragma once

#include "core/di/IContext.h"
#include "core/di/IDependencyHandler.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Core {

// Waits for a set of dependency handlers: `oneComplete` per resolved one,
// `allComplete` once none is left (at once when there were none).
class DependencyResolver final : public IStoppable, public std::enable_shared_from_this<DependencyResolver> {
public:
    DependencyResolver(std::function<void()> allComplete, DependencyResolved oneComplete);

    // A null handler is a CDependencyException "dependency is null".
    DependencyResolver& AddDependency(std::shared_ptr<IDependencyHandler> handler);
    void Start();
    void Stop() override;
    std::size_t PendingCount() const { return _list.size(); }

    // One wait per mark (module initialisation awaited), in mark order, in `context`.
    static std::shared_ptr<DependencyResolver> OfDependencyAttributes(IContext& context,
                                                                      std::function<void()> allComplete,
                                                                      DependencyResolved oneComplete,
                                                                      const std::vector<TypeKey>& marks);
    // The same over the marks of `type`; without a context, in the global one.
    static std::shared_ptr<DependencyResolver> OfType(const TypeKey& type, DependencyResolved oneComplete);
    static std::shared_ptr<DependencyResolver> OfType(const TypeKey& type, IContext& context,
                                                      std::function<void()> allComplete,
                                                      DependencyResolved oneComplete);
    static std::shared_ptr<DependencyResolver> OfType(const TypeKey& type, std::function<void()> allComplete);
    static std::shared_ptr<DependencyResolver> OfType(const TypeKey& type, std::function<void()> allComplete,
                                                      DependencyResolved oneComplete);

private:
    void OnComplete(IDependencyHandler* handler, const ObjectPtr& obj);

    std::function<void()> _allComplete;
    DependencyResolved _oneComplete;
    std::vector<std::shared_ptr<IDependencyHandler>> _list;
};

} // namespace Corvane::Core
