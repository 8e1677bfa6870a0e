#pragma once

#include "core/di/Bindable.h"
#include "core/di/ContextBase.h"
#include "core/di/DependencyResolver.h"

#include <memory>

namespace Corvane::Core::DI {

enum class ScriptableContextState { None = 0, Started = 1, Initialized = 2, Unloaded = 3 };

// A context kept in a data asset that a host references. It waits for the
// types its dependency marks name, then registers its context and binds.
// A subclass with marks describes itself (see TypeKey).
class ScriptableContext : public virtual Bindable {
public:
    ScriptableContext();
    ~ScriptableContext() override = default;

    bool IsInitialized() const { return _initState == ScriptableContextState::Initialized; }
    ScriptableContextState State() const { return _initState; }
    const std::shared_ptr<ContextBase>& Context() const { return _context; }

    // A second call throws CMultipleInitializationException with the asset's class.
    void Initialize();
    // Only once initialised; before that nothing happens, and a pending wait
    // still finishes later.
    virtual void Unload();

protected:
    virtual void InitContainer() = 0;

    template <typename T, typename U> void Bind(const std::shared_ptr<U>& obj) { _context->Bind<T>(obj); }
    void Bind(const TypeKey& type, ObjectPtr obj) { _context->Bind(type, std::move(obj)); }
    template <typename T, typename... Args> std::shared_ptr<IContextBinding> BindConstructed() {
        return _context->BindConstructed<T, Args...>();
    }
    template <typename T> void BindLazy(std::function<std::shared_ptr<T>()> factory) {
        _context->BindLazy<T>(std::move(factory));
    }
    template <typename T, typename U> void BindWithImplementation(const std::shared_ptr<U>& obj) {
        _context->BindWithImplementation<T>(obj);
    }

private:
    void Finish();

    std::shared_ptr<ContextBase> _context;
    ScriptableContextState _initState = ScriptableContextState::None;
    std::shared_ptr<DependencyResolver> _dependencyResolver;
};

} // namespace Corvane::Core::DI
