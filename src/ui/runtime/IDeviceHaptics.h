#pragma once

namespace Corvane::Tallyrun::Haptic {

enum class HapticPattern { LightImpact, Success, Failure };

// The device's haptics service.
class IDeviceHaptics {
public:
    virtual ~IDeviceHaptics() = default;
    virtual bool IsSupported() const = 0;
    // One request for the pattern; no fallback to a plain vibration.
    virtual void Play(HapticPattern pattern) = 0;
};

} // namespace Corvane::Tallyrun::Haptic
