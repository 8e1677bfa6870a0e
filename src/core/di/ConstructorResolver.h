#pragma once

#include "core/di/ConstructorChoice.h"
#include "core/di/ContextDependency.h"
#include "core/di/IContext.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Core {

// Builds an object of a class once every constructor argument type is bound
// in the search context (the argument modules need not be initialised).
class ConstructorResolver final : public IStoppable,
                                  public std::enable_shared_from_this<ConstructorResolver> {
public:
    using ResultDelegate = std::function<void(const ObjectPtr&)>;

    // ArgumentException "{0} has no public constructors" or "{0} has
    // multiple public constructors" when `choice` is OnlyPublic and the class
    // has not exactly one.
    ConstructorResolver(IContext& context, TypeKey type, ResultDelegate onResolved,
                        const ConstructorChoice& choice);

    // May build the object at once.
    void Start();
    void Stop() override;

private:
    void OnResolved(IDependencyHandler* handler, const ObjectPtr& obj);
    void OnAllResolved();
    const ConstructorInfo& ChosenConstructor();

    IContext* _context;
    TypeKey _targetType;
    ResultDelegate _onResolved;
    std::vector<TypeKey> _arguments;
    std::optional<ConstructorInfo> _constructor;
    std::vector<std::shared_ptr<ContextDependency>> _dependencyHandlers;
    std::vector<ObjectPtr> _argsValues;
    std::size_t _count = 0;
    bool _stopped = false;
};

} // namespace Corvane::Core
