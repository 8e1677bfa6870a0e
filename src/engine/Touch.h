#pragma once

#include "engine/Vector2.h"

namespace Corvane::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during a frame. `fingerId` is the smallest number
// free when the finger went down, kept until it lifts; positions are screen
// pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Corvane::Engine
