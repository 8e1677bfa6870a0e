#include "core/di/ContextBinding.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Core {
namespace {

void CheckInstance(const ObjectPtr& obj, const TypeKey& type) {
    if (!type.IsInstanceOfType(obj.get())) {
        throw Base::ArgumentException(Base::Format("{0} is not instanceOfType {1}",
                                                   TypeKey::OfObject(*obj).FullName(), type.FullName()));
    }
}

} // namespace

ContextBinding::ContextBinding(IOpenContext& context, ObjectPtr obj)
    : _context(&context), _target(std::move(obj)) {
    if (!_target) {
        throw Base::ArgumentNullException("obj");
    }
    _context->Bind(TypeKey::OfObject(*_target), _target);
}

IContextBinding& ContextBinding::As(const TypeKey& type) {
    CheckInstance(_target, type);
    _context->Bind(type, _target);
    return *this;
}

ConstructorContextBinding::ConstructorContextBinding(IOpenContext& context, IContext& searchContext,
                                                     TypeKey type, const ConstructorChoice& choice)
    : _context(&context) {
    _targetTypes.reserve(2);
    _targetTypes.push_back(type);
    _resolver = std::make_shared<ConstructorResolver>(
        searchContext, type, [this](const ObjectPtr& obj) { OnTargetResolved(obj); }, choice);
}

void ConstructorContextBinding::Start() {
    _resolver->Start();
}

IContextBinding& ConstructorContextBinding::As(const TypeKey& type) {
    if (_target) {
        _context->Bind(type, _target);
    } else {
        _targetTypes.push_back(type);
    }
    return *this;
}

void ConstructorContextBinding::OnTargetResolved(const ObjectPtr& obj) {
    _target = obj;
    const auto types = std::move(_targetTypes);
    _targetTypes.clear();
    for (auto it = types.rbegin(); it != types.rend(); ++it) {
        CheckInstance(obj, *it);
        _context->Bind(*it, obj);
    }
}

void ConstructorContextBinding::Stop() {
    _resolver->Stop();
    _targetTypes.clear();
}

} // namespace Corvane::Core
