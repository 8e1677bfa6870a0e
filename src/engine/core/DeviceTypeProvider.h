#pragma once

#include "core/di/Bindable.h"
#include "engine/core/IDeviceTypeProvider.h"

namespace Corvane::Core {

// Tells modules whether the device is a tablet; bound in a context as
// IDeviceTypeProvider.
class DeviceTypeProvider : public virtual Bindable, public IDeviceTypeProvider {
public:
    bool IsTablet() const override;
};

} // namespace Corvane::Core
