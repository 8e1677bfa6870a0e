#pragma once

#include "base/Result.h"

#include <memory>

namespace Corvane::Engine {

enum class SoundDeviceFailure { CannotOpen };

// The SDL mixer device (44.1 kHz stereo, or what the driver gives), the
// current runtime's: opened on first use and kept open until the runtime
// ends and every hold on it (a mixer backend playing on it) is let go. A
// device that does not open is tried once per runtime: a machine without
// one stays without for the run, and its driver's complaints are not
// repeated. Main thread only; a runtime must be current.
namespace SoundDevice {

// Keeps the open device open while it lives.
using Hold = std::shared_ptr<const void>;

// Opens the device unless it is open, and returns a hold on it; fails with
// SDL's reason, or the first attempt's.
Base::Result<Hold, SoundDeviceFailure> Open();
bool IsOpen();
// For offscreen runs: the device is never opened, and Open fails without
// asking the driver. Has no effect once the device is open.
void KeepClosed();

} // namespace SoundDevice

} // namespace Corvane::Engine
