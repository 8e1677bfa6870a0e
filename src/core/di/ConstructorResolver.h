#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/di/ContextDependency.h"
#include "core/di/IContext.h"

namespace Corvane::Core {

// Builds an object of a class once every constructor argument type is bound
// in the search context (the argument modules need not be initialised).
class ConstructorResolver final : public IStoppable, public std::enable_shared_from_this<ConstructorResolver> {
public:
    using ResultDelegate = std::function<void(const ObjectPtr&)>;

    // `args` null: the parameterless constructor, at once. `args` empty: the
    // class's one public constructor ("{0} has no public constructors",
    // "{0} has multiple public constructors" otherwise). `args` given: those
    // argument types, with `constructor` when the caller knows it, else the
    // class's constructor taking exactly them.
    ConstructorResolver(IContext& context, TypeKey type, ResultDelegate onResolved, const std::vector<TypeKey>* args,
                        std::optional<ConstructorInfo> constructor = std::nullopt);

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
    bool _parameterless = false;
    std::optional<ConstructorInfo> _constructor;
    std::vector<std::shared_ptr<ContextDependency>> _dependencyHandlers;
    std::vector<ObjectPtr> _argsValues;
    std::size_t _count = 0;
    bool _stopped = false;
};

} // namespace Corvane::Core
