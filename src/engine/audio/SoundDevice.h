#pragma once

#include "base/Result.h"

namespace Corvane::Engine {

enum class SoundDeviceFailure { CannotOpen };

// The one SDL mixer device of the process (44.1 kHz stereo, or what the
// driver gives), opened on first use and kept open. A device that does not
// open is tried once: a machine without one stays without for the run, and
// its driver's complaints are not repeated. Main thread only.
namespace SoundDevice {

// Opens the device unless it is open; fails with SDL's reason, or the
// first attempt's.
Base::Result<void, SoundDeviceFailure> Open();
bool IsOpen();
// For offscreen runs: the device is never opened, and Open fails without
// asking the driver. Has no effect once the device is open.
void KeepClosed();

} // namespace SoundDevice

} // namespace Corvane::Engine
