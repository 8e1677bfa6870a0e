#pragma once

#include "ui/windows/SwipeTransition.h"

namespace Corvane::VaneUI {

// Slides the new window in from off screen to (0, 0); the old one stays.
class WindowSwipeTransitionForward : public SwipeTransition {
public:
    using SwipeTransition::SwipeTransition;
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                    std::function<void()> onComplete) override;
};

} // namespace Corvane::VaneUI
