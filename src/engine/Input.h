#pragma once

#include "engine/KeyCode.h"
#include "engine/Touch.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {

// The current host's input of this frame. Button 0 is the primary pointer.
namespace Input {

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();
Vector2 mouseScrollDelta();
// Fingers on the screen this frame (the mouse is none); with multi-touch
// off, only the first finger. GetTouch throws ArgumentOutOfRangeException
// "index" outside 0 to touchCount() - 1.
int touchCount();
Touch GetTouch(int index);
bool touchSupported();
bool multiTouchEnabled();
void SetMultiTouchEnabled(bool value);

} // namespace Input

} // namespace Corvane::Engine
