#pragma once

#include "engine/ScreenOrientation.h"

#include <functional>
#include <memory>

namespace Corvane::Utils {

using OrientationCallback = std::function<void(Engine::ScreenOrientation)>;

class IDeviceOrientationListener {
public:
    virtual ~IDeviceOrientationListener() = default;
    virtual void Subscribe(OrientationCallback callback) = 0;
    virtual void Unsubscribe() = 0;
};

// The device side: keeps its callback in one slot of the runtime (the latest
// subscription wins) and registers a handler with the device's orientation
// service, which reports an integer (1 for portrait).
class DeviceOrientationListenerAndroid : public IDeviceOrientationListener {
public:
    void Subscribe(OrientationCallback callback) override;
    void Unsubscribe() override;
    // A report from the device: logged, then passed on as portrait for 1 and
    // landscape left for any other value.
    static void OnOrientationCallback(int orientation);
};

class DeviceOrientationListener : public IDeviceOrientationListener {
public:
    DeviceOrientationListener();
    void Subscribe(OrientationCallback callback) override;
    void Unsubscribe() override;

private:
    std::unique_ptr<IDeviceOrientationListener> _implementation;
    std::shared_ptr<OrientationCallback> _callback;
};

// The device's orientation service as this program has it: on the desktop
// the host's own orientation reports. A report that arrives off the main
// thread is handed to the main thread first.
class OrientationService {
public:
    static void SetHandler(std::function<void(int)> handler);
    static void RemoveHandler();
    // Any thread.
    static void Report(int orientation);
};

} // namespace Corvane::Utils
