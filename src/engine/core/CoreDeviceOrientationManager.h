#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/core/DeviceSettings.h"

#include <set>

namespace Corvane::Utils {

// Sets the orientations the device may rotate to, per device kind, and lets
// any number of holders lock the current orientation.
class CoreDeviceOrientationManager : public Engine::Behaviour {
public:
    DeviceSettings PhoneSettings{true, false, false, false};
    DeviceSettings TabletSettings{true, true, true, true};

    DeviceSettings CurrentSettings() const;
    // Replaces the current device kind's settings and applies them.
    void SetCurrentSettings(const DeviceSettings& settings);
    void ApplySettings();
    bool IsOrientationLocked() const { return !_orientationLockers.empty(); }
    Base::Event<bool>& OrientationLocked() { return _orientationLocked; }
    void LockOrientation(const void* locker);
    void UnlockOrientation(const void* locker);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::set<const void*> _orientationLockers;
    Base::Event<bool> _orientationLocked;
    Base::Subscription _deviceTypeChanged;
};

} // namespace Corvane::Utils
