#pragma once

#include "ui/windows/SwipeTransition.h"

namespace Corvane::VaneUI {

// Slides the old window out over the new one, then puts it back at (0, 0)
// for its next show; the new one stays.
class WindowSwipeTransitionBack : public SwipeTransition {
public:
    using SwipeTransition::SwipeTransition;
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                    std::function<void()> onComplete) override;
};

} // namespace Corvane::VaneUI
