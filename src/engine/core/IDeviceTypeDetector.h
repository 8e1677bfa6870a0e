#pragma once

#include "engine/core/TypeOfMobileDevice.h"

#include <string>

namespace Corvane::Utils {

class IDeviceTypeDetector {
public:
    virtual ~IDeviceTypeDetector() = default;
    // `aspect` is the long side over the short side.
    virtual TypeOfMobileDevice GetDeviceType(float aspect) = 0;
};

// By aspect and the screen's diagonal in inches: a tablet at 1.5 and below
// or from 7.8 inches on; otherwise a phone kind by aspect.
class DeviceTypeDetectorCommon : public IDeviceTypeDetector {
public:
    TypeOfMobileDevice GetDeviceType(float aspect) override;
};

// By the device model ("iPad" is a tablet), then by aspect.
class DeviceTypeDetectorIos : public IDeviceTypeDetector {
public:
    TypeOfMobileDevice GetDeviceType(float aspect) override;
};

} // namespace Corvane::Utils
