#pragma once

namespace Corvane::Core {

class IDeviceTypeProvider {
public:
    virtual ~IDeviceTypeProvider() = default;
    virtual bool IsTablet() = 0;
};

// Tells modules whether the device is a tablet.
class DeviceTypeProvider : public IDeviceTypeProvider {
public:
    bool IsTablet() override;
};

} // namespace Corvane::Core
