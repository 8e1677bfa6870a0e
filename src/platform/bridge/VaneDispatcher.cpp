#include "platform/bridge/VaneDispatcher.h"

#include "base/Exceptions.h"
#include "core/api/CorvaneAnalytics.h"
#include "core/runtime/Runtime.h"
#include "platform/bridge/AndroidInvoker.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Corvane::Platform {

namespace {

struct Listener {
    const void* Owner;
    VaneNativeMessageDelegate Fn;
};

struct DispatcherState {
    std::recursive_mutex SyncObj;
    std::vector<Listener> Listeners;
    IDispatcher* Implementation = nullptr;
    std::string ModuleVersion;
    // Guards Callback, which the native side reads on its threads.
    std::mutex CallbackMutex;
    std::shared_ptr<VaneNativeMessageDelegate> Callback;
};

// The current runtime's: a new runtime registers its handler afresh.
DispatcherState& State() {
    return Core::Runtime::Current().GetOrCreate<DispatcherState>();
}

// The proxy that stands for "com.corvane.gamehost.JavaMessageHandler".
class MessageHandlerProxy final : public INativeMessageHandler {
public:
    void OnMessage(const std::string& message, const std::string& data) override {
        DispatcherAndroid::OnMessage(message, data);
    }
};

} // namespace

namespace VaneDispatcher {

void Initialize() {
    DispatcherState& state = State();
    const std::lock_guard lock(state.SyncObj);
    if (state.Implementation) {
        return;
    }
    DispatcherAndroid& implementation = DispatcherAndroid::Create();
    state.ModuleVersion = implementation.GetModuleVersion();
    state.Implementation = &implementation;
    implementation.Initialize(
        [](const std::string& message, const std::string& data) { OnMessage(message, data); });
}

void RegisterListener(const void* owner, VaneNativeMessageDelegate listener) {
    Initialize();
    DispatcherState& state = State();
    const std::lock_guard lock(state.SyncObj);
    for (const Listener& existing : state.Listeners) {
        if (existing.Owner == owner) {
            return;
        }
    }
    state.Listeners.push_back({owner, std::move(listener)});
}

void UnregisterListener(const void* owner) {
    // Modules unregister as they are destroyed: that must never reach the
    // native side, so this does not start the dispatcher.
    DispatcherState& state = State();
    const std::lock_guard lock(state.SyncObj);
    std::erase_if(state.Listeners, [owner](const Listener& l) { return l.Owner == owner; });
}

std::string ModuleVersion() {
    Initialize();
    DispatcherState& state = State();
    const std::lock_guard lock(state.SyncObj);
    return state.ModuleVersion;
}

void OnMessage(const std::string& message, const std::string& data) {
    DispatcherState& state = State();
    const std::lock_guard lock(state.SyncObj);
    // The length is read afresh for every call: a listener may register another.
    for (std::size_t i = 0; i < state.Listeners.size(); ++i) {
        const VaneNativeMessageDelegate listener = state.Listeners[i].Fn;
        try {
            listener(message, data);
        } catch (...) {
            // One broken listener must not keep the message from the others.
            CorvaneAnalytics::WrappersException("VaneDispatcher.OnMessage",
                                                HandledExceptionReason::invalid_value, message,
                                                Base::ExceptionMessage(std::current_exception()));
        }
    }
}

} // namespace VaneDispatcher

DispatcherAndroid& DispatcherAndroid::Create() {
    // The current runtime's, beside the state that points at it.
    return Core::Runtime::Current().GetOrCreate<DispatcherAndroid>();
}

std::string DispatcherAndroid::GetModuleVersion() {
    return AndroidInvoker::GetModuleVersion(AndroidModule::GamehostPlugin);
}

void DispatcherAndroid::Initialize(VaneNativeMessageDelegate callback) {
    DispatcherState& state = State();
    {
        const std::lock_guard lock(state.CallbackMutex);
        if (state.Callback) {
            return;
        }
        state.Callback = std::make_shared<VaneNativeMessageDelegate>(std::move(callback));
    }
    // The log switch of the app module's tag, written the way the native
    // side reads it: capitalised and unquoted. Logging is off.
    const std::string settings = R"({"logs":False})";
    AndroidInvoker::CallStatic(
        AndroidModule::WrapperAndroid, SetHandlerMethod, "[app]",
        {settings, std::shared_ptr<INativeMessageHandler>(std::make_shared<MessageHandlerProxy>())});
}

void DispatcherAndroid::OnMessage(const std::string& message, const std::string& data) {
    std::shared_ptr<VaneNativeMessageDelegate> callback;
    {
        DispatcherState& state = State();
        const std::lock_guard lock(state.CallbackMutex);
        callback = state.Callback;
    }
    if (callback) {
        (*callback)(message, data);
    }
}

} // namespace Corvane::Platform
