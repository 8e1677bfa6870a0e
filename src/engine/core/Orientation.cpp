#include "base/Subscription.h"
#include "core/log/Logging.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "engine/core/IDeviceOrientationListener.h"

#include <cstdio>
#include <mutex>

namespace Corvane::Utils {

namespace {
struct Service {
    std::mutex lock;
    std::function<void(int)> handler;
    Base::Subscription hostReports;
    Engine::Gamehost* host = nullptr;
    // The listener's callback, which reports on any thread reach.
    std::mutex callbackLock;
    std::shared_ptr<OrientationCallback> callback;
};
Service& TheService() {
    return Core::Runtime::Current().GetOrCreate<Service>();
}
} // namespace

void OrientationService::SetHandler(std::function<void(int)> handler) {
    Service& s = TheService();
    {
        std::lock_guard lock(s.lock);
        s.handler = std::move(handler);
    }
    // On the desktop the host's own rotations are the device's reports.
    if (Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull()) {
        s.host = host;
        s.hostReports = host->orientationReported().Subscribe([](int value) { Report(value); });
    }
}

void OrientationService::RemoveHandler() {
    Service& s = TheService();
    s.hostReports.Reset();
    s.host = nullptr;
    std::lock_guard lock(s.lock);
    s.handler = nullptr;
}

void OrientationService::Report(int orientation) {
    Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull();
    if (!host || !host->IsMainThread()) {
        // The chain reads the screen and starts routines: main thread only.
        Core::GamehostMainThreadDispatcher::EnqueueStatic([orientation] { Report(orientation); });
        return;
    }
    std::function<void(int)> handler;
    {
        std::lock_guard lock(TheService().lock);
        handler = TheService().handler;
    }
    if (handler) {
        handler(orientation);
    }
}

void DeviceOrientationListenerAndroid::Subscribe(OrientationCallback callback) {
    {
        Service& s = TheService();
        std::lock_guard lock(s.callbackLock);
        s.callback = std::make_shared<OrientationCallback>(std::move(callback));
    }
    OrientationService::SetHandler(&DeviceOrientationListenerAndroid::OnOrientationCallback);
}

void DeviceOrientationListenerAndroid::Unsubscribe() {
    {
        Service& s = TheService();
        std::lock_guard lock(s.callbackLock);
        s.callback.reset();
    }
    OrientationService::RemoveHandler();
}

void DeviceOrientationListenerAndroid::OnOrientationCallback(int orientation) {
    const char* name = orientation >= 0 && orientation <= 6
                           ? Engine::ToString(static_cast<Engine::DeviceOrientation>(orientation))
                           : "Unknown";
    Log::Write(Log::LogType::Log, std::string("Orientation changed to: ") + name);
    std::shared_ptr<OrientationCallback> callback;
    {
        Service& s = TheService();
        std::lock_guard lock(s.callbackLock);
        callback = s.callback;
    }
    if (callback && *callback) {
        (*callback)(orientation == 1 ? Engine::ScreenOrientation::Portrait
                                     : Engine::ScreenOrientation::LandscapeLeft);
    }
}

DeviceOrientationListener::DeviceOrientationListener()
    : _implementation(std::make_unique<DeviceOrientationListenerAndroid>()) {}

void DeviceOrientationListener::Subscribe(OrientationCallback callback) {
    _callback = std::make_shared<OrientationCallback>(std::move(callback));
    std::weak_ptr<OrientationCallback> kept = _callback;
    _implementation->Subscribe([kept](Engine::ScreenOrientation o) {
        if (auto cb = kept.lock(); cb && *cb) {
            (*cb)(o);
        }
    });
}

void DeviceOrientationListener::Unsubscribe() {
    _implementation->Unsubscribe();
    _callback.reset();
}

} // namespace Corvane::Utils
