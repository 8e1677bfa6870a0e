#pragma once

#include "engine/Vector2.h"

namespace Corvane::VaneUI {

// Names the motion of the window that moves: FromLeftToRight rightwards,
// FromRightToLeft leftwards, Down upwards and DownUp downwards.
enum class CSwipeAnimationType { FromLeftToRight = 0, FromRightToLeft = 1, Down = 2, DownUp = 3 };

// The offset at which a window moving that way is off a screen of that size
// on the side it comes from; the opposite offset is where it leaves to. Any
// other value moves nothing.
Engine::Vector2 SwipeEntryOffset(CSwipeAnimationType type, Engine::Vector2 size);

} // namespace Corvane::VaneUI
