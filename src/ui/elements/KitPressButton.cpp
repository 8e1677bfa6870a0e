#include "ui/elements/KitPressButton.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Corvane::UiElements {

void KitPressButton::DescribeCopy(Engine::CopyDescription<KitPressButton>& d) {
    d.Base<Engine::Button>()
        .Reference(&KitPressButton::Root)
        .Reference(&KitPressButton::AnimationRect)
        .Field(&KitPressButton::EnableScaleAnimations)
        .Field(&KitPressButton::Animation);
}

std::optional<Engine::Sequence> KitPressButton::Press(Look look, float scale, float duration, bool instant,
                                                      bool exact) {
    KillPressAnimations();
    const Engine::Vector3 target = KitButtonAnimations::ScaleKeepingMirror(AnimationRect.Get(), scale);
    if (instant) {
        UpdateColors(look, 0, true);
        if (Engine::RectTransform* rect = AnimationRect.Get())
            rect->SetLocalScale(target);
        return std::nullopt;
    }
    _sequencePress = KitButtonAnimations::PressSequence(gameObject(), AnimationRect.Get(), target, duration,
                                                        UpdateColors(look, duration, false), exact);
    return _sequencePress;
}

std::optional<Engine::Sequence> KitPressButton::TransitionToPressed(bool instant) {
    return Press(Look::Pressed, Animation.PressedScale, Animation.PressDownDuration, instant, false);
}

std::optional<Engine::Sequence> KitPressButton::TransitionToNormal(bool instant) {
    if (_look == Look::Normal)
        return std::nullopt;
    return Press(Look::Normal, 1, Animation.PressUpDuration, instant, true);
}

std::optional<Engine::Sequence> KitPressButton::TransitionToDisabled(bool instant) {
    if (_look == Look::Disabled)
        return std::nullopt;
    return Press(Look::Disabled, 1, Animation.PressDownDuration, instant, true);
}

void KitPressButton::KillPressAnimations() {
    KitButtonAnimations::CompleteAndForget(_sequencePress);
}

void KitPressButton::KillAllAnimations() {
    Engine::Tweens::KillId(Engine::TweenId(static_cast<const void*>(gameObject())));
}

void KitPressButton::OnRectTransformDimensionsChange() {
    Engine::Button::OnRectTransformDimensionsChange();
    if (KitButtonAnimations::TakeWidthChange(Root.Get(), _width)) {
        UpdateLayout();
    }
}

void KitPressButton::OnPointerDown(Engine::PointerEventData& e) {
    if (!IsInteractable())
        return;
    if (EnableScaleAnimations) {
        TransitionToPressed(false);
        _look = Look::Pressed;
    }
    Engine::Button::OnPointerDown(e);
}

void KitPressButton::OnPointerExit(Engine::PointerEventData& e) {
    if (!IsInteractable())
        return;
    if (EnableScaleAnimations) {
        TransitionToNormal(false);
        _look = Look::Normal;
    }
    Engine::Button::OnPointerExit(e);
}

void KitPressButton::OnPointerUp(Engine::PointerEventData& e) {
    Engine::Button::OnPointerUp(e);
    if (IsInteractable() && EnableScaleAnimations && _look == Look::Pressed) {
        TransitionToNormal(false);
        _look = Look::Normal;
    }
}

void KitPressButton::DoStateTransition(SelectionState state, bool instant) {
    Engine::Button::DoStateTransition(state, instant);
    EnsureInitialized();
    if (!EnableScaleAnimations)
        return;
    const std::optional<Look> look = KitButtonAnimations::LookForState(state, instant, _look);
    if (!look)
        return;
    switch (*look) {
    case Look::Normal:
        TransitionToNormal(instant);
        break;
    case Look::Pressed:
        TransitionToPressed(true);
        break;
    case Look::Disabled:
        TransitionToDisabled(instant);
        break;
    }
    _look = *look;
}

} // namespace Corvane::UiElements
