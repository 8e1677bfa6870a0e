#pragma once

#include "ui/runtime/IDeviceHaptics.h"

namespace Corvane::Tallyrun::Haptic {

// The desktop has no haptics: unsupported, plays nothing.
class DesktopDeviceHaptics final : public IDeviceHaptics {
public:
    bool IsSupported() const override { return false; }
    void Play(HapticPattern) override {}
};

} // namespace Corvane::Tallyrun::Haptic
