#pragma once

#include "engine/tween/EaseCurve.h"
#include "ui/elements/VaneTransitionTypes.h"
#include "ui/windows/IWindowTransition.h"

namespace Corvane::UiElements {

// Slides a whole window (or the content its IAnimatedTransitionWindow names)
// sideways or vertically in 0.3 s on unscaled time. Forward: the new window
// enters from one width or height away; back: the old window is put on top,
// leaves, and is put back at (0, 0) after `onComplete`. `onComplete` also
// runs when the moving window is destroyed on the way, so that the stack is
// never left waiting.
class VaneTransition : public VaneUI::IWindowTransition {
public:
    static constexpr float AnimationDuration = 0.3f;

    VaneTransition(VaneTransitionType type, VaneTransitionDirection direction);

    // Throws ArgumentOutOfRangeException for a type other than Forward and
    // Back, before anything moves.
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                    std::function<void()> onComplete) override;

    VaneTransitionType Type() const { return _type; }
    VaneTransitionDirection Direction() const { return _direction; }
    const Engine::EaseCurve& Curve() const { return _curve; }

private:
    VaneTransitionType _type;
    VaneTransitionDirection _direction;
    Engine::EaseCurve _curve;
};

// The slide, while the window that ends up underneath darkens (forward) or
// lightens (back) through its IAnimatedTransitionWindow.
class VaneTransitionWithFading : public VaneTransition {
public:
    using VaneTransition::VaneTransition;
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                    std::function<void()> onComplete) override;
};

} // namespace Corvane::UiElements
