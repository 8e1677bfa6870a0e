#pragma once

#include "base/Exceptions.h"
#include "base/Subscription.h"
#include "core/di/IContext.h"
#include "core/di/IStoppable.h"

#include <functional>
#include <memory>

namespace Corvane::Core {

// A wait for one type in one context: fires once the type is bound there
// and, unless `onlyBind`, once its object (when it is a module) reports
// initialised. Fires at most once; Stop ends it without firing. The context
// must outlive the wait.
class ContextCallbackBase : public IContextCallback,
                            public std::enable_shared_from_this<ContextCallbackBase> {
public:
    ContextCallbackBase(IContext& context, TypeKey type, bool onlyBind);
    ContextCallbackBase(const ContextCallbackBase&) = delete;
    ContextCallbackBase& operator=(const ContextCallbackBase&) = delete;

    // Fires at once when the object is already there (and ready).
    void StartResolving();
    void Stop() override;
    bool IsFinished() const { return _isFinished; }
    bool IsStopped() const { return _isStopped; }
    const TypeKey& Type() const { return _type; }

protected:
    virtual void OnStopResolving() = 0;
    virtual void OnObjectReady(const ObjectPtr& obj) = 0;

private:
    void OnTypeBound(const TypeKey& type);
    void TryToResolve(const ObjectPtr& obj);
    void CInitializeOnInitialized();
    void ObjectReady(const ObjectPtr& obj);

    TypeKey _type;
    bool _onlyBind;
    IContext* _context;
    ObjectPtr _obj;
    bool _isFinished = false;
    bool _isStopped = false;
    Base::Subscription _contextSubscription;
    Base::Subscription _objSubscription;
};

// A wait that hands the object to a callback.
class ContextCallback final : public ContextCallbackBase {
public:
    using Callback = std::function<void(const ObjectPtr&)>;

    ContextCallback(IContext& context, TypeKey type, Callback callback, bool onlyBind)
        : ContextCallbackBase(context, type, onlyBind), _callback(std::move(callback)) {}

    // Makes the wait and starts it.
    static std::shared_ptr<ContextCallback> Start(IContext& context, TypeKey type, Callback callback,
                                                  bool onlyBind);

    // The typed form: the callback gets the object as a T; an object that is
    // not a T is an InvalidCastException.
    template <typename T>
    static std::shared_ptr<ContextCallback>
    Start(IContext& context, std::function<void(std::shared_ptr<T>)> callback, bool onlyBind) {
        return Start(
            context, TypeKey::Of<T>(),
            [callback = std::move(callback)](const ObjectPtr& obj) {
                auto typed = Detail::FromObject<T>(obj);
                if (obj && !typed) {
                    ThrowCastError(obj, TypeKey::Of<T>());
                }
                callback(std::move(typed));
            },
            onlyBind);
    }

protected:
    void OnStopResolving() override { _callback = nullptr; }
    void OnObjectReady(const ObjectPtr& obj) override;

private:
    [[noreturn]] static void ThrowCastError(const ObjectPtr& obj, const TypeKey& type);
    Callback _callback;
};

} // namespace Corvane::Core
