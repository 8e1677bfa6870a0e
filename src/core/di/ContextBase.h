#pragma once

#include "base/Exceptions.h"
#include "base/Subscription.h"
#include "core/di/ContextBinding.h"
#include "core/di/ContextExceptions.h"
#include "core/di/IContext.h"
#include "core/tasks/CancellationToken.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::Core {

class GlobalContext;

// One context's bindings: a type maps to one object, bound by instance, by
// lazy factory or by constructor injection. Modules bound here are
// initialised in binding order once the context is (at once when bound
// later), each after the types its dependency marks name are bound and
// initialised somewhere in the global context. Unloading unloads the bound
// ICUnload objects and stops every wait the context started.
//
// Made with std::make_shared. The global context it searches (the
// process's unless one is given) must outlive it.
class ContextBase : public IOpenContext, public ICUnload, public ICInitialize {
public:
    explicit ContextBase(GlobalContext* globalContext = nullptr);
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    // Stops the waits still pending, so none can bind into a dead context.
    ~ContextBase() override;

    // ArgumentException "obj is not instance of type: {0}" (parameter "obj")
    // when `obj` is null or not a `type`; CMultipleInstanceException when
    // `type` is bound here already.
    void Bind(const TypeKey& type, ObjectPtr obj) override;

    template <typename T, typename U> void Bind(const std::shared_ptr<U>& obj) {
        static_assert(std::is_convertible_v<U*, T*>, "the object is not a T");
        BindPrivate(TypeKey::Of<T>(), ToObjectChecked(obj), true);
    }

    // Under T and under the object's own class when that differs; the object
    // is initialised and unloaded once.
    template <typename T, typename U> void BindWithImplementation(const std::shared_ptr<U>& obj) {
        static_assert(std::is_convertible_v<U*, T*>, "the object is not a T");
        TypeKey::Of<U>();
        ObjectPtr object = ToObjectChecked(obj);
        BindPrivate(TypeKey::Of<T>(), object, true);
        const TypeKey own = object ? TypeKey::OfObject(*object) : TypeKey();
        if (object && own != TypeKey::Of<T>()) {
            BindPrivate(own, object, true);
        }
    }

    // T made with its parameterless constructor at the first lookup.
    template <typename T> void BindLazy() {
        static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                      "BindLazy<T>() needs a parameterless constructor; give a factory instead");
        BindLazy(TypeKey::Of<T>(), [] { return Detail::ToObject(std::make_shared<T>()); });
    }
    // A null factory is an ArgumentNullException("getInstance"). A factory
    // that returns null leaves T unbound.
    template <typename T> void BindLazy(std::function<std::shared_ptr<T>()> factory) {
        if (!factory) {
            throw Base::ArgumentNullException("getInstance");
        }
        BindLazy(TypeKey::Of<T>(), [factory = std::move(factory)]() -> ObjectPtr {
            auto made = factory();
            return made ? Detail::ToObject(made) : nullptr;
        });
    }
    void BindLazy(const TypeKey& type, std::function<ObjectPtr()> factory);

    // Constructor binding: the object is built with the chosen constructor
    // once every argument type is bound in the global context, then bound
    // under `type` and every type named with As.
    std::shared_ptr<IContextBinding> BindConstructor(const TypeKey& type, const ConstructorChoice& choice);
    // Args empty: T's one public constructor; else T's constructor taking
    // shared_ptr<Args>..., known at compile time.
    template <typename T, typename... Args> std::shared_ptr<IContextBinding> BindConstructed() {
        if constexpr (sizeof...(Args) == 0) {
            return BindConstructor(TypeKey::Of<T>(), ConstructorChoice::OnlyPublic());
        } else {
            return BindConstructor(TypeKey::Of<T>(), ConstructorChoice::Known<T, Args...>());
        }
    }

    CInitializedEvent& ObjectInitialized() override { return _objectInitialized; }
    CTypeBoundEvent& TypeBound() override { return _typeBound; }
    std::vector<TypeKey> GetBoundTypes() const override;
    ObjectPtr GetInstanceOfType(const TypeKey& type) override;
    ObjectPtr TryGetInstanceOfType(const TypeKey& type) override;

    bool IsInitialized() const override { return _isInitialized; }
    CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override;
    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

    // Cancelled when the context unloads, for asynchronous work that must
    // not outlive it.
    Tasks::CancellationToken UnloadToken() const { return _unloadSource.Token(); }

private:
    template <typename U> static ObjectPtr ToObjectChecked(const std::shared_ptr<U>& obj) {
        if (!obj) {
            throw Base::ArgumentNullException("obj");
        }
        return Detail::ToObject(obj);
    }

    void BindPrivate(const TypeKey& type, ObjectPtr obj, bool isNewBinding);
    void InitializeObject(ICInitialize* obj);
    GlobalContext& Global() const;

    std::vector<ICInitialize*> _initializes;
    std::vector<std::pair<TypeKey, std::function<ObjectPtr()>>> _lazy;
    std::vector<std::pair<TypeKey, ObjectPtr>> _map;
    std::unordered_map<TypeKey, std::size_t> _mapIndex;
    std::vector<ICUnload*> _unloads;
    std::vector<std::shared_ptr<IStoppable>> _stoppables;
    std::vector<Base::Subscription> _initializedForwards;
    bool _isInitialized = false;
    bool _isUnloaded = false;
    CInitializedEvent _initialized;
    CInitializedEvent _objectInitialized;
    CTypeBoundEvent _typeBound;
    GlobalContext* _globalContext;
    Tasks::CancellationTokenSource _unloadSource;
};

} // namespace Corvane::Core
