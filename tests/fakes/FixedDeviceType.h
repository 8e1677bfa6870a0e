#pragma once

#include "engine/core/IDeviceTypeDetector.h"
#include "engine/core/IDeviceTypeProvider.h"

namespace Corvane::Fakes {

// A device that is a tablet or a phone as the test says, whatever the screen.
class FixedDeviceType final : public Core::IDeviceTypeProvider {
public:
    explicit FixedDeviceType(bool tablet) : _tablet(tablet) {}
    bool IsTablet() const override { return _tablet; }

private:
    bool _tablet;
};

// A detector that answers one device kind whatever the screen, for
// ScreenUtils::SetDeviceTypeDetector.
class FixedDeviceKind final : public Utils::IDeviceTypeDetector {
public:
    explicit FixedDeviceKind(Utils::TypeOfMobileDevice kind) : _kind(kind) {}
    Utils::TypeOfMobileDevice GetDeviceType(float) override { return _kind; }

private:
    Utils::TypeOfMobileDevice _kind;
};

} // namespace Corvane::Fakes
