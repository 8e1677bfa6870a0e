#pragma once

#include "core/di/ConstructorResolver.h"
#include "core/di/IContext.h"

#include <memory>
#include <vector>

namespace Corvane::Core {

// An object bound under its own class at once; As binds it under more types.
class ContextBinding final : public IContextBinding {
public:
    ContextBinding(IOpenContext& context, ObjectPtr obj);

    // ArgumentException "{0} is not instanceOfType {1}" when the object is no `type`.
    IContextBinding& As(const TypeKey& type) override;
    using IContextBinding::As;
    void Stop() override {}

private:
    IOpenContext* _context;
    ObjectPtr _target;
};

// An object built by constructor injection once its arguments are bound,
// then bound under its type and every type named with As (last named first).
// Owned by the context it binds into, which stops it when it unloads or ends.
class ConstructorContextBinding final : public IContextBinding,
                                        public std::enable_shared_from_this<ConstructorContextBinding> {
public:
    ConstructorContextBinding(IOpenContext& context, IContext& searchContext, TypeKey type,
                              const ConstructorChoice& choice);

    // Builds at once when every argument is already bound.
    void Start();
    IContextBinding& As(const TypeKey& type) override;
    using IContextBinding::As;
    void Stop() override;

    const ObjectPtr& Target() const { return _target; }

private:
    void OnTargetResolved(const ObjectPtr& obj);

    IOpenContext* _context;
    std::vector<TypeKey> _targetTypes;
    ObjectPtr _target;
    std::shared_ptr<ConstructorResolver> _resolver;
};

} // namespace Corvane::Core
