#include "core/di/ConstructorResolver.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/di/ContextExceptions.h"

namespace Corvane::Core {

ConstructorResolver::ConstructorResolver(IContext& context, TypeKey type, ResultDelegate onResolved,
                                         const ConstructorChoice& choice)
    : _context(&context), _targetType(type), _onResolved(std::move(onResolved)),
      _arguments(choice.Arguments()), _constructor(choice.Constructor()) {
    if (choice.GetKind() != ConstructorChoice::Kind::OnlyPublic) {
        return;
    }
    const auto& constructors = type.Constructors();
    if (constructors.empty()) {
        throw Base::ArgumentException(Base::Format("{0} has no public constructors", type.FullName()));
    }
    if (constructors.size() > 1) {
        throw Base::ArgumentException(Base::Format("{0} has multiple public constructors", type.FullName()));
    }
    _constructor = constructors.front();
    _arguments = _constructor->Parameters;
}

void ConstructorResolver::Start() {
    if (_arguments.empty()) {
        OnAllResolved();
        return;
    }
    const std::size_t n = _arguments.size();
    _argsValues.assign(n, nullptr);
    _dependencyHandlers.assign(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        ObjectPtr found = _context->GetInstanceOfType(_arguments[i]);
        if (found) {
            _argsValues[i] = std::move(found);
        } else {
            _dependencyHandlers[i] = std::make_shared<ContextDependency>(_context, _arguments[i], true);
            ++_count;
        }
    }
    if (_count == 0) {
        OnAllResolved();
        return;
    }
    std::weak_ptr<ConstructorResolver> weak = weak_from_this();
    const auto handlers = _dependencyHandlers;
    for (const auto& handler : handlers) {
        if (handler && !_stopped) {
            handler->Resolve([this, weak](IDependencyHandler* h, const ObjectPtr& obj) {
                auto keep = weak.lock();
                OnResolved(h, obj);
            });
        }
    }
}

void ConstructorResolver::OnResolved(IDependencyHandler* handler, const ObjectPtr& obj) {
    for (std::size_t i = 0; i < _dependencyHandlers.size(); ++i) {
        if (_dependencyHandlers[i].get() == handler) {
            if (!_argsValues[i]) {
                _argsValues[i] = obj;
                --_count;
                if (_count == 0) {
                    OnAllResolved();
                }
            }
            return;
        }
    }
}

const ConstructorInfo& ConstructorResolver::ChosenConstructor() {
    if (!_constructor) {
        for (const auto& c : _targetType.Constructors()) {
            if (c.Parameters == _arguments) {
                _constructor = c;
                break;
            }
        }
        if (!_constructor) {
            throw CDependencyException(
                Base::Format("Constructor on type '{0}' not found.", _targetType.FullName()));
        }
    }
    return *_constructor;
}

void ConstructorResolver::OnAllResolved() {
    if (_stopped) {
        return;
    }
    ObjectPtr obj = ChosenConstructor().Invoke(_argsValues);
    _argsValues.clear();
    if (auto onResolved = std::move(_onResolved)) {
        _onResolved = nullptr;
        onResolved(obj);
    }
}

void ConstructorResolver::Stop() {
    _stopped = true;
    for (auto it = _dependencyHandlers.rbegin(); it != _dependencyHandlers.rend(); ++it) {
        if (*it) {
            (*it)->Stop();
        }
    }
    _onResolved = nullptr;
}

} // namespace Corvane::Core
