#pragma once

#include "core/di/Bindable.h"

namespace Corvane::Core {

class IDeviceTypeProvider {
public:
    virtual ~IDeviceTypeProvider() = default;
    virtual bool IsTablet() = 0;
};

// Tells modules whether the device is a tablet; bound in a context as
// IDeviceTypeProvider.
class DeviceTypeProvider : public virtual Bindable, public IDeviceTypeProvider {
public:
    bool IsTablet() override;
};

} // namespace Corvane::Core
