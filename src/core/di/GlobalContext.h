#pragma once

#include "base/Subscription.h"
#include "core/di/ContextCallback.h"
#include "core/di/DelegateContextCallback.h"
#include "core/di/IContext.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "core/tasks/TaskCompletionSource.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Core {

// The registered contexts as one lookup: each is asked in registration
// order and the first answer wins. Registered contexts are kept alive until
// they are unregistered. Waits started here must not outlive it; it stops
// the ones still pending when it ends.
class GlobalContext final : public IContext, public std::enable_shared_from_this<GlobalContext> {
public:
    GlobalContext() = default;
    explicit GlobalContext(std::shared_ptr<IContext> context);
    GlobalContext(const GlobalContext&) = delete;
    GlobalContext& operator=(const GlobalContext&) = delete;
    ~GlobalContext() override;

    // The one global context of the process, made on first use.
    static const std::shared_ptr<GlobalContext>& Process();

    // Null: ArgumentNullException("context"); already registered:
    // CMultipleContextException with the context class's short name. Raises
    // TypeBound for each type the context already holds.
    void RegisterContext(std::shared_ptr<IContext> context);
    bool UnregisterContext(const std::shared_ptr<IContext>& context);
    bool IsContextRegistered(const std::shared_ptr<IContext>& context) const;
    std::size_t ContextCount() const { return _contexts.size(); }
    // In registration order.
    std::vector<std::shared_ptr<IContext>> RegisteredContexts() const;

    CInitializedEvent& ObjectInitialized() override { return _objectInitialized; }
    CTypeBoundEvent& TypeBound() override { return _typeBound; }
    std::vector<TypeKey> GetBoundTypes() const override;
    ObjectPtr GetInstanceOfType(const TypeKey& type) override;
    ObjectPtr TryGetInstanceOfType(const TypeKey& type) override;

    // Calls `action` once T is bound (and, unless `onlyBind`, initialised).
    // The wait lives on until it fires or is stopped, even when the handle
    // is dropped.
    template <typename T>
    std::shared_ptr<IStoppable> AddCallback(std::function<void(std::shared_ptr<T>)> action, bool onlyBind) {
        auto wait = ContextCallback::Start<T>(*this, std::move(action), onlyBind);
        Track(wait);
        return wait;
    }

    // Calls `callable` once each of its parameter types is available.
    template <typename... Args>
    std::shared_ptr<IStoppable>
    AddCustomCallback(std::type_identity_t<std::function<void(std::shared_ptr<Args>...)>> callable,
                      bool onlyBind) {
        auto wait = DelegateContextCallback::Make<Args...>(*this, std::move(callable), onlyBind);
        Track(wait);
        wait->StartResolving();
        return wait;
    }

    // The awaitable form of AddCallback: completes with the object, or as
    // cancelled when `token` is cancelled first.
    template <typename T>
    Tasks::Task<std::shared_ptr<T>> WaitForInstance(bool onlyBind, Tasks::CancellationToken token = {}) {
        Tasks::TaskCompletionSource<std::shared_ptr<T>> source;
        if (token.IsCancellationRequested()) {
            source.TrySetCanceled();
            return source.GetTask();
        }
        auto registration = std::make_shared<Tasks::CancellationTokenRegistration>();
        auto wait = AddCallback<T>(
            [source, registration](std::shared_ptr<T> obj) mutable {
                registration->Dispose();
                source.TrySetResult(std::move(obj));
            },
            onlyBind);
        if (!source.GetTask().IsCompleted()) {
            std::weak_ptr<IStoppable> weakWait = wait;
            *registration = token.Register([weakWait, source]() mutable {
                if (auto w = weakWait.lock()) {
                    w->Stop();
                }
                source.TrySetCanceled();
            });
        }
        return source.GetTask();
    }

private:
    struct Registration {
        std::shared_ptr<IContext> Context;
        Base::Subscription TypeBoundForward;
        Base::Subscription ObjectInitializedForward;
    };

    void Track(const std::shared_ptr<ContextCallbackBase>& wait);
    void Track(const std::shared_ptr<DelegateContextCallback>& wait);

    std::vector<Registration> _contexts;
    CInitializedEvent _objectInitialized;
    CTypeBoundEvent _typeBound;
    // The waits still pending, owned here so that they live on when their
    // handle is dropped; finished ones are let go at the next wait.
    std::vector<std::shared_ptr<ContextCallbackBase>> _waits;
    std::vector<std::shared_ptr<DelegateContextCallback>> _customWaits;
};

} // namespace Corvane::Core
