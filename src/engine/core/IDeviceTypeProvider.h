#pragma once

namespace Corvane::Core {

// Whether the device is a tablet. The windows manager is one; the plain one
// is DeviceTypeProvider.
class IDeviceTypeProvider {
public:
    virtual ~IDeviceTypeProvider() = default;
    virtual bool IsTablet() const = 0;
};

} // namespace Corvane::Core
