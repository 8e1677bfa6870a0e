#include "engine/Input.h"

#include "engine/Gamehost.h"

namespace Corvane::Engine::Input {

namespace {
Gamehost& H() { return Gamehost::Current(); }
} // namespace

bool GetKey(KeyCode key) { return H().GetKey(key); }
bool GetKeyDown(KeyCode key) { return H().GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return H().GetKeyUp(key); }
bool GetMouseButton(int button) { return H().GetMouseButton(button); }
bool GetMouseButtonDown(int button) { return H().GetMouseButtonDown(button); }
bool GetMouseButtonUp(int button) { return H().GetMouseButtonUp(button); }
Vector2 mousePosition() { return H().mousePosition(); }
Vector2 mouseScrollDelta() { return H().mouseScrollDelta(); }
bool multiTouchEnabled() { return H().multiTouchEnabled(); }
void SetMultiTouchEnabled(bool value) { H().SetMultiTouchEnabled(value); }

} // namespace Corvane::Engine::Input
