#include "core/di/ContextDependency.h"

#include "base/Exceptions.h"
#include "core/di/GlobalContext.h"

namespace Corvane::Core {

ContextDependency::ContextDependency(IContext* context, TypeKey type, bool onlyBinding)
    : _type(type), _context(context), _onlyBinding(onlyBinding) {
    if (type.IsNull()) {
        throw Base::ArgumentNullException("type");
    }
    if (context == nullptr) {
        throw Base::ArgumentNullException("context");
    }
}

ContextDependency::ContextDependency(TypeKey type, bool onlyBinding)
    : ContextDependency(GlobalContext::Process().get(), type, onlyBinding) {}

void ContextDependency::Resolve(DependencyHandlerResolvedDelegate resolved) {
    _callback = std::move(resolved);
    std::weak_ptr<ContextDependency> weak = weak_from_this();
    _contextCallback = ContextCallback::Start(
        *_context, _type,
        [this, weak](const ObjectPtr& obj) {
            // Owned by shared_ptr everywhere but in tests on the stack.
            auto keep = weak.lock();
            OnDependencyInitialized(obj);
        },
        _onlyBinding);
}

void ContextDependency::OnDependencyInitialized(const ObjectPtr& obj) {
    auto callback = std::move(_callback);
    _callback = nullptr;
    Stop();
    if (callback) {
        callback(this, obj);
    }
}

void ContextDependency::Stop() {
    if (!_callback) {
        return;
    }
    _callback = nullptr;
    _context = nullptr;
    if (auto inner = std::move(_contextCallback)) {
        inner->Stop();
    }
}

} // namespace Corvane::Core
