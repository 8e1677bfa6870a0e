#pragma once

#include <string>

namespace Corvane::Utils {

// The orientations a device kind may rotate to.
struct DeviceSettings {
    bool Portrait = true;
    bool PortraitUpsideDown = false;
    bool LandscapeLeft = false;
    bool LandscapeRight = false;

    // More than one of the four is allowed.
    bool IsAnyRotations() const {
        return (Portrait + PortraitUpsideDown + LandscapeLeft + LandscapeRight) > 1;
    }
    std::string ToString() const;
    bool operator==(const DeviceSettings&) const = default;
};

} // namespace Corvane::Utils
