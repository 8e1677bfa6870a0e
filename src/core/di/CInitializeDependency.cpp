#include "core/di/CInitializeDependency.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Core {
namespace {

const Bindable* AsBindable(const std::shared_ptr<ICInitialize>& dependency) {
    return dynamic_cast<const Bindable*>(dependency.get());
}

TypeKey OwnClass(const std::shared_ptr<ICInitialize>& dependency) {
    const Bindable* bindable = AsBindable(dependency);
    if (bindable != nullptr) {
        return TypeKey::OfObject(*bindable);
    }
    const ICInitialize& object = *dependency;
    return Detail::KeyOfClass(typeid(object));
}

} // namespace

CInitializeDependency::CInitializeDependency(std::shared_ptr<ICInitialize> dependency)
    : _dependency(std::move(dependency)) {
    if (!_dependency) {
        throw Base::ArgumentNullException("dependency");
    }
    _type = OwnClass(_dependency);
}

CInitializeDependency::CInitializeDependency(std::shared_ptr<ICInitialize> dependency, TypeKey type)
    : _dependency(std::move(dependency)), _type(type) {
    if (!_dependency) {
        throw Base::ArgumentNullException("dependency");
    }
    if (type.IsNull()) {
        throw Base::ArgumentNullException("type");
    }
    if (!type.IsInstanceOfType(AsBindable(_dependency))) {
        throw Base::ArgumentException(Base::Format("{0} is not an instance of type: {1}",
                                                   OwnClass(_dependency).FullName(), type.FullName()));
    }
}

void CInitializeDependency::Resolve(DependencyHandlerResolvedDelegate resolved) {
    if (!_dependency) {
        return;
    }
    if (_dependency->IsInitialized()) {
        if (resolved) {
            resolved(this, std::dynamic_pointer_cast<Bindable>(_dependency));
        }
        return;
    }
    _callback = std::move(resolved);
    _subscription = _dependency->Initialized().Subscribe([this](ICInitialize*) { OnInitialized(); });
}

void CInitializeDependency::OnInitialized() {
    auto callback = std::move(_callback);
    _callback = nullptr;
    auto dependency = _dependency;
    Stop();
    if (callback) {
        callback(this, std::dynamic_pointer_cast<Bindable>(dependency));
    }
}

void CInitializeDependency::Stop() {
    if (!_callback && !_subscription.Active()) {
        return;
    }
    _callback = nullptr;
    _subscription.Reset();
    _dependency.reset();
}

} // namespace Corvane::Core
