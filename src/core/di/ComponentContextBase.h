#pragma once

#include "core/di/ContextBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Core::DI {

class ScriptableContext;

// A context living in a host object of a scene. The engine (or a test)
// reports the host's creation and destruction through the subclasses'
// Awake and OnDestroy. All bindings go to InternalContext.
class ComponentContextBase {
public:
    ComponentContextBase();
    virtual ~ComponentContextBase() = default;
    ComponentContextBase(const ComponentContextBase&) = delete;
    ComponentContextBase& operator=(const ComponentContextBase&) = delete;

    bool IsInitialized() const { return _internalContext->IsInitialized(); }
    bool IsUnloaded() const { return _internalContext->IsUnloaded(); }
    const std::shared_ptr<ContextBase>& InternalContext() const { return _internalContext; }

    // Before the context is initialised (inside InitContainer, say) these
    // throw CNotInitializedException with the host's class.
    virtual ObjectPtr GetInstanceOfType(const TypeKey& type);
    virtual ObjectPtr TryGetInstanceOfType(const TypeKey& type);

    // Asset contexts attached in the scene data; entries may be null.
    void SetScriptableContexts(std::vector<std::shared_ptr<ScriptableContext>> contexts);

protected:
    // InitContainer, then the inner context's Initialize, then each attached
    // asset context's; nothing when already initialised.
    void Initialize();
    // The asset contexts from last to first, then the inner context.
    virtual void Unload();
    // The subclass binds its objects here.
    virtual void InitContainer() = 0;

    template <typename T, typename U> void Bind(const std::shared_ptr<U>& obj) {
        _internalContext->Bind<T>(obj);
    }
    void Bind(const TypeKey& type, ObjectPtr obj) { _internalContext->Bind(type, std::move(obj)); }
    std::shared_ptr<IContextBinding> BindConstructor(const TypeKey& type, const ConstructorChoice& choice) {
        return _internalContext->BindConstructor(type, choice);
    }
    template <typename T, typename... Args> std::shared_ptr<IContextBinding> BindConstructed() {
        return _internalContext->BindConstructed<T, Args...>();
    }
    template <typename T> void BindLazy() { _internalContext->BindLazy<T>(); }
    template <typename T> void BindLazy(std::function<std::shared_ptr<T>()> factory) {
        _internalContext->BindLazy<T>(std::move(factory));
    }
    template <typename T, typename U> void BindWithImplementation(const std::shared_ptr<U>& obj) {
        _internalContext->BindWithImplementation<T>(obj);
    }

private:
    void ThrowIfNotInitialized() const;

    std::vector<std::shared_ptr<ScriptableContext>> _scriptableContexts;
    std::shared_ptr<ContextBase> _internalContext;
};

} // namespace Corvane::Core::DI
