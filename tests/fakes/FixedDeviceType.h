#pragma once

#include "core/engine/IDeviceTypeProvider.h"

namespace Corvane::Fakes {

// A device that is a tablet or a phone as the test says, whatever the screen.
class FixedDeviceType final : public Core::IDeviceTypeProvider {
public:
    explicit FixedDeviceType(bool tablet) : _tablet(tablet) {}
    bool IsTablet() const override { return _tablet; }

private:
    bool _tablet;
};

} // namespace Corvane::Fakes
