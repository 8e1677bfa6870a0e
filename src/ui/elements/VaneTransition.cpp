/*
 * Slides one window per transition: the new one forward, the old one back. Content picks the
 * rectangle to move and Offset turns the direction into a distance of one full width or height.
 * The fading variant runs the same slide and then asks the window underneath to play its blackout
 * fade.
 */
#include "ui/elements/VaneTransition.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/IAnimatedTransitionWindow.h"
#include "ui/elements/TransitionTweens.h"

namespace Corvane::UiElements {

namespace {

// The content a window's behaviour names, else the window's own rectangle.
Engine::RectTransform* Content(Engine::GameObject* window) {
    if (!window) {
        return nullptr;
    }
    if (auto* animated = window->GetComponent<IAnimatedTransitionWindow>()) {
        if (Engine::RectTransform* content = animated->GetContent()) {
            return content;
        }
    }
    return window->rectTransform();
}

// y grows upwards, so for a 400 x 800 rectangle UpToDown gives (0, -800) and FromLeftToRight gives
// (400, 0).
Engine::Vector2 Offset(VaneTransitionDirection direction, const Engine::RectTransform* measured) {
    const Engine::Rect rect = measured ? measured->rect() : Engine::Rect{};
    switch (direction) {
    case VaneTransitionDirection::FromLeftToRight:
        return {rect.width, 0};
    case VaneTransitionDirection::FromRightToLeft:
        return {-rect.width, 0};
    case VaneTransitionDirection::UpToDown:
        return {0, -rect.height};
    case VaneTransitionDirection::DownToUp:
        return {0, rect.height};
    }
    return {0, 0};
}

} // namespace

VaneTransition::VaneTransition(VaneTransitionType type, VaneTransitionDirection direction)
    : _type(type), _direction(direction), _curve(AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1.0f)) {}

void VaneTransition::Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                std::function<void()> onComplete) {
    RequireTransitionType(_type);
    Engine::RectTransform* old = Content(oldWindow);
    if (_type == VaneTransitionType::Forward) {
        Engine::RectTransform* entering = Content(newWindow);
        // With nothing to move, the callback runs at once, so the caller still gets its
        // completion.
        if (!entering) {
            if (onComplete)
                onComplete();
            return;
        }
        // The motion's direction names where it goes, so the start lies the other way.
        entering->SetAnchoredPosition(-Offset(_direction, old ? old : entering));
        // For FromRightToLeft and a width of 400, the offset is (-400, 0), so the window starts at
        // (400, 0) and travels left to its resting place.
        Engine::Tween tween = Engine::Tweens::AnchoredPosition(entering, {0, 0}, AnimationDuration);
        TransitionTweens::Prepare(tween, _curve, newWindow).OnKill(std::move(onComplete));
        return;
    }
    if (!old) {
        if (onComplete)
            onComplete();
        return;
    }
    oldWindow->transform()->SetAsLastSibling();
    Engine::Tween tween = Engine::Tweens::AnchoredPosition(old, Offset(_direction, old), AnimationDuration);
    Engine::Handle<Engine::RectTransform> moved(old);
    TransitionTweens::Prepare(tween, _curve, oldWindow).OnKill([moved, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
        // The handle is read only after onComplete, because that callback may itself destroy the
        // window.
        if (Engine::RectTransform* still = moved.Get()) {
            still->SetAnchoredPosition({0, 0});
        }
    });
}

void VaneTransitionWithFading::Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                          std::function<void()> onComplete) {
    VaneTransition::Transition(oldWindow, newWindow, std::move(onComplete));
    // The base call comes first, so an invalid type throws before any fade starts. Going forward
    // the old window ends up underneath; going back it is the new one.
    Engine::GameObject* underneath = Type() == VaneTransitionType::Forward ? oldWindow : newWindow;
    if (!underneath) {
        return;
    }
    if (auto* animated = underneath->GetComponent<IAnimatedTransitionWindow>()) {
        animated->PlayContentBlackoutFade(Type(), AnimationDuration, Curve());
    }
}

} // namespace Corvane::UiElements
