#pragma once

#include "base/EnumNames.h"

namespace Corvane::UiElements {

enum class VaneTransitionType { Forward = 0, Back = 1 };

// The direction of motion: forward, the new window enters moving that way;
// back, the old window leaves moving that way.
enum class VaneTransitionDirection { FromLeftToRight = 0, FromRightToLeft = 1, UpToDown = 2, DownToUp = 3 };

// New: a sheet rises from the bottom; Change: a sheet replaces the current
// one sideways.
enum class ModalOpenType { New = 0, Change = 1 };

// Throws ArgumentOutOfRangeException naming "type" unless Forward or Back.
void RequireTransitionType(VaneTransitionType type);

} // namespace Corvane::UiElements
