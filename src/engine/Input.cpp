#include "engine/Input.h"

#include "base/Exceptions.h"
#include "engine/Gamehost.h"

namespace Corvane::Engine::Input {

namespace {
Gamehost& H() {
    return Gamehost::Current();
}

std::vector<Touch> Visible() {
    const auto& all = H().input().touches();
    if (H().multiTouchEnabled()) {
        return all;
    }
    std::vector<Touch> first;
    for (const Touch& t : all) {
        if (t.fingerId == 0) {
            first.push_back(t);
        }
    }
    return first;
}
} // namespace

int touchCount() {
    return static_cast<int>(Visible().size());
}
Touch GetTouch(int index) {
    const auto touches = Visible();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw Base::ArgumentOutOfRangeException("index");
    }
    return touches[static_cast<std::size_t>(index)];
}
bool touchSupported() {
    return true;
}

bool GetKey(KeyCode key) {
    return H().GetKey(key);
}
bool GetKeyDown(KeyCode key) {
    return H().GetKeyDown(key);
}
bool GetKeyUp(KeyCode key) {
    return H().GetKeyUp(key);
}
bool GetMouseButton(int button) {
    return H().GetMouseButton(button);
}
bool GetMouseButtonDown(int button) {
    return H().GetMouseButtonDown(button);
}
bool GetMouseButtonUp(int button) {
    return H().GetMouseButtonUp(button);
}
Vector2 mousePosition() {
    return H().mousePosition();
}
Vector2 mouseScrollDelta() {
    return H().mouseScrollDelta();
}
bool multiTouchEnabled() {
    return H().multiTouchEnabled();
}
void SetMultiTouchEnabled(bool value) {
    H().SetMultiTouchEnabled(value);
}

} // namespace Corvane::Engine::Input
