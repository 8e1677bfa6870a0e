#include "core/di/GlobalContext.h"

#include "base/Exceptions.h"
#include "core/di/ContextExceptions.h"
#include "core/runtime/Runtime.h"

#include <algorithm>

namespace Corvane::Core {

GlobalContext::GlobalContext(std::shared_ptr<IContext> context) {
    RegisterContext(std::move(context));
}

GlobalContext::~GlobalContext() {
    const auto waits = std::move(_waits);
    for (const auto& wait : waits) {
        wait->Stop();
    }
    const auto customWaits = std::move(_customWaits);
    for (const auto& wait : customWaits) {
        wait->Stop();
    }
    // Contexts go first, while the events they may still touch exist.
    _contexts.clear();
}

const std::shared_ptr<GlobalContext>& GlobalContext::Process() {
    return Runtime::Current().Global();
}

void GlobalContext::RegisterContext(std::shared_ptr<IContext> context) {
    if (!context) {
        throw Base::ArgumentNullException("context");
    }
    if (IsContextRegistered(context)) {
        const auto& registered = *context;
        throw CMultipleContextException(Detail::KeyOfClass(typeid(registered)));
    }
    Registration registration;
    registration.Context = context;
    registration.TypeBoundForward =
        context->TypeBound().Subscribe([this](TypeKey type) { _typeBound.Invoke(type); });
    registration.ObjectInitializedForward =
        context->ObjectInitialized().Subscribe([this](ICInitialize* obj) { _objectInitialized.Invoke(obj); });
    _contexts.push_back(std::move(registration));
    for (const auto& type : context->GetBoundTypes()) {
        _typeBound.Invoke(type);
    }
}

bool GlobalContext::UnregisterContext(const std::shared_ptr<IContext>& context) {
    if (!context) {
        throw Base::ArgumentNullException("context");
    }
    auto it =
        std::find_if(_contexts.begin(), _contexts.end(), [&](const auto& r) { return r.Context == context; });
    if (it == _contexts.end()) {
        return false;
    }
    _contexts.erase(it);
    return true;
}

bool GlobalContext::IsContextRegistered(const std::shared_ptr<IContext>& context) const {
    return std::any_of(_contexts.begin(), _contexts.end(),
                       [&](const auto& r) { return r.Context == context; });
}

std::vector<TypeKey> GlobalContext::GetBoundTypes() const {
    std::vector<TypeKey> types;
    for (const auto& r : _contexts) {
        auto bound = r.Context->GetBoundTypes();
        types.insert(types.end(), bound.begin(), bound.end());
    }
    return types;
}

// A lookup may run a lazy factory that registers or unregisters contexts,
// so it walks a copy of the list.
std::vector<std::shared_ptr<IContext>> GlobalContext::RegisteredContexts() const {
    std::vector<std::shared_ptr<IContext>> contexts;
    contexts.reserve(_contexts.size());
    for (const auto& r : _contexts) {
        contexts.push_back(r.Context);
    }
    return contexts;
}

ObjectPtr GlobalContext::GetInstanceOfType(const TypeKey& type) {
    for (const auto& context : RegisteredContexts()) {
        if (auto obj = context->GetInstanceOfType(type)) {
            return obj;
        }
    }
    return nullptr;
}

ObjectPtr GlobalContext::TryGetInstanceOfType(const TypeKey& type) {
    for (const auto& context : RegisteredContexts()) {
        if (auto obj = context->TryGetInstanceOfType(type)) {
            return obj;
        }
    }
    return nullptr;
}

void GlobalContext::Track(const std::shared_ptr<ContextCallbackBase>& wait) {
    if (wait->IsFinished()) {
        return;
    }
    std::erase_if(_waits, [](const auto& w) { return w->IsFinished() || w->IsStopped(); });
    _waits.push_back(wait);
}

void GlobalContext::Track(const std::shared_ptr<DelegateContextCallback>& wait) {
    std::erase_if(_customWaits, [](const auto& w) { return w->IsStopped(); });
    _customWaits.push_back(wait);
}

} // namespace Corvane::Core
