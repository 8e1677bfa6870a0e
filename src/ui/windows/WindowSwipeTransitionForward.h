#pragma once

#include "ui/windows/CSwipeAnimationType.h"
#include "ui/windows/IWindowTransition.h"

namespace Corvane::VaneUI {

// Slides the new window in from off screen to (0, 0); the old one stays.
// Reusable for any number of transitions; needs a running engine host.
class WindowSwipeTransitionForward : public IWindowTransition {
public:
    WindowSwipeTransitionForward(CSwipeAnimationType animationType, float duration)
        : _animationType(animationType), _duration(duration) {}
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                    std::function<void()> onComplete) override;

private:
    CSwipeAnimationType _animationType;
    float _duration;
};

} // namespace Corvane::VaneUI
