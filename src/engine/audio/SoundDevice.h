#pragma once

#include "base/Result.h"

namespace Corvane::Engine {

enum class SoundDeviceFailure { CannotOpen };

// The one SDL mixer device of the process (44.1 kHz stereo, or what the
// driver gives), opened on first use and kept open. Main thread only.
namespace SoundDevice {

// Opens the device unless it is open; fails with SDL's reason.
Base::Result<void, SoundDeviceFailure> Open();
bool IsOpen();

} // namespace SoundDevice

} // namespace Corvane::Engine
