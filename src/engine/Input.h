#pragma once

#include "engine/KeyCode.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {

// The current host's input of this frame. Button 0 is the primary pointer.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
};

} // namespace Corvane::Engine
