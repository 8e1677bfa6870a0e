#pragma once

#include <functional>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::VaneUI {

// Animates between the scene objects of the window being left and the
// window being reached (either may be null). Must call `onComplete` exactly
// once when the animation is over; calling it at once switches windows
// without animation.
class IWindowTransition {
public:
    virtual ~IWindowTransition() = default;
    virtual void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                            std::function<void()> onComplete) = 0;
};

} // namespace Corvane::VaneUI
