#include "core/di/DelegateContextCallback.h"

namespace Corvane::Core {

DelegateContextCallback::DelegateContextCallback(IContext& context, std::vector<TypeKey> parameters,
                                                 Target target, bool onlyBind)
    : _parameters(std::move(parameters)), _target(std::move(target)), _context(&context),
      _onlyBind(onlyBind) {}

void DelegateContextCallback::StartResolving() {
    if (!_target) {
        return;
    }
    const std::size_t n = _parameters.size();
    _argsValues.assign(n, nullptr);
    _dependencyHandlers.assign(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        ObjectPtr obj = _context->GetInstanceOfType(_parameters[i]);
        // A module goes through a wait even when it is ready, so that its
        // readiness is read the same way as for one that is not.
        const bool waitFor = !obj || (!_onlyBind && dynamic_cast<ICInitialize*>(obj.get()) != nullptr);
        if (waitFor) {
            _dependencyHandlers[i] = std::make_shared<ContextDependency>(_context, _parameters[i], _onlyBind);
            ++_count;
        } else {
            _argsValues[i] = std::move(obj);
        }
    }
    if (_count == 0) {
        TryInvoke();
        return;
    }
    std::weak_ptr<DelegateContextCallback> weak = weak_from_this();
    const auto handlers = _dependencyHandlers;
    for (const auto& handler : handlers) {
        if (handler) {
            handler->Resolve([this, weak](IDependencyHandler* h, const ObjectPtr& obj) {
                auto keep = weak.lock();
                OnResolved(h, obj);
            });
        }
    }
}

void DelegateContextCallback::OnResolved(IDependencyHandler* handler, const ObjectPtr& obj) {
    for (std::size_t i = 0; i < _dependencyHandlers.size(); ++i) {
        if (_dependencyHandlers[i].get() == handler && !_argsValues[i]) {
            _argsValues[i] = obj;
            --_count;
            break;
        }
    }
    TryInvoke();
}

void DelegateContextCallback::TryInvoke() {
    if (_count != 0 || !_target) {
        return;
    }
    auto keep = weak_from_this().lock();
    auto target = std::move(_target);
    auto values = std::move(_argsValues);
    Stop();
    target(values);
}

void DelegateContextCallback::Stop() {
    auto keep = weak_from_this().lock();
    _target = nullptr;
    _context = nullptr;
    _argsValues.clear();
    auto handlers = std::move(_dependencyHandlers);
    _dependencyHandlers.clear();
    for (auto& handler : handlers) {
        if (handler) {
            handler->Stop();
        }
    }
}

} // namespace Corvane::Core
