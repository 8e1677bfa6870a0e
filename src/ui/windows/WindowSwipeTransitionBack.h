#pragma once

#include "ui/windows/CSwipeAnimationType.h"
#include "ui/windows/IWindowTransition.h"

namespace Corvane::VaneUI {

// Slides the old window out over the new one, then puts it back at (0, 0)
// for its next show; the new one stays. Reusable; needs a running engine host.
class WindowSwipeTransitionBack : public IWindowTransition {
public:
    WindowSwipeTransitionBack(CSwipeAnimationType animationType, float duration)
        : _animationType(animationType), _duration(duration) {}
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                    std::function<void()> onComplete) override;

private:
    CSwipeAnimationType _animationType;
    float _duration;
};

} // namespace Corvane::VaneUI
