#pragma once

#include "engine/tween/EaseCurve.h"
#include "ui/elements/VaneTransitionTypes.h"
#include "ui/windows/IWindowTransition.h"

namespace Corvane::UiElements {

class IAnimatedModalWindow;

// Animates modal sheets through their IAnimatedModalWindow: New rises from
// the bottom over the screen or over another sheet (which shrinks, lifts and
// darkens behind it), Change replaces the current sheet from the right. A
// window without the behaviour moves as a whole rectangle. One object may
// serve several pushes or pops; it remembers the sheets of its last call.
class ModalWindowTransition : public VaneUI::IWindowTransition {
public:
    static constexpr float AnimationDuration = 0.3f;
    static constexpr float NavigationBarColorChangedDuration = 0.15f;
    static constexpr float NavigationBarColorChangedDelay = 0.15f;
    static constexpr float ScaleFactor = 0.95f;
    static constexpr float Offset = 12;

    ModalWindowTransition(VaneTransitionType type, ModalOpenType openType);

    // Throws ArgumentOutOfRangeException for a type other than Forward and
    // Back, before anything moves.
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                    std::function<void()> onComplete) override;

    VaneTransitionType Type() const { return _type; }
    ModalOpenType OpenType() const { return _openType; }
    const Engine::EaseCurve& Curve() const { return _curve; }
    IAnimatedModalWindow* OldModal() const { return _oldModal; }
    IAnimatedModalWindow* NewModal() const { return _newModal; }

private:
    void ForwardNew(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                    std::function<void()> onComplete);
    void ForwardChange(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                       std::function<void()> onComplete);
    void BackNew(Engine::GameObject* oldWindow, std::function<void()> onComplete);
    void BackChange(Engine::GameObject* oldWindow, std::function<void()> onComplete);

    VaneTransitionType _type;
    ModalOpenType _openType;
    Engine::EaseCurve _curve;
    IAnimatedModalWindow* _oldModal = nullptr;
    IAnimatedModalWindow* _newModal = nullptr;
};

} // namespace Corvane::UiElements
