#pragma once

#include "base/Result.h"

namespace Corvane::Platform {

// Why a screenshot run stopped: a folder, an image or the archive could
// not be written.
enum class ScreencastFailure { CannotWrite };

using ScreencastResult = Base::Result<void, ScreencastFailure>;

} // namespace Corvane::Platform
