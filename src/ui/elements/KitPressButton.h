#pragma once

#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/elements/KitButtonAnimations.h"

#include <optional>

namespace Corvane::UiElements {

// What the booster and the toggle buttons share: the press look (Normal,
// Pressed, Disabled) they animate to on pointer down and exit and on the
// engine's selection states, shrinking AnimationRect while pressed (a
// mirrored rectangle stays mirrored) while their colours follow, and a new
// layout when Root's width changes. The look is independent of what the
// button shows (a count, an on/off state).
class KitPressButton : public Engine::Button {
public:
    using Look = KitButtonAnimations::Look;

    struct AnimationParams {
        float PressDownDuration = 0.1f;
        float PressUpDuration = 0.3f;
        float PressedScale = 0.9f;
        float BadgeSizeChangeDuration = 0.05f;
    };

    static void DescribeCopy(Engine::CopyDescription<KitPressButton>& d);

    Engine::Handle<Engine::RectTransform> Root;
    Engine::Handle<Engine::RectTransform> AnimationRect;
    bool EnableScaleAnimations = true;
    AnimationParams Animation;

    virtual std::optional<Engine::Sequence> TransitionToPressed(bool instant);
    // Nothing when already in the look.
    virtual std::optional<Engine::Sequence> TransitionToNormal(bool instant);
    virtual std::optional<Engine::Sequence> TransitionToDisabled(bool instant);
    // The look's colours, at once (no sequence) or as a sequence of `duration`.
    virtual std::optional<Engine::Sequence> UpdateColors(Look look, float duration, bool instant) = 0;
    virtual void UpdateLayout() = 0;
    // A running press animation jumps to its end first.
    virtual void KillPressAnimations();
    // Every tween bound to the button's object.
    virtual void KillAllAnimations();

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    // A mouse stays over the button after its release, where a lifted finger
    // leaves it: the press look ends with the release either way.
    void OnPointerUp(Engine::PointerEventData& e) override;

protected:
    KitPressButton() = default;

    Look PressLook() const { return _look; }
    void SetPressLook(Look look) { _look = look; }
    // Called before every selection-state refresh: the button initialises
    // itself (once) from what it holds.
    virtual void EnsureInitialized() = 0;

    void OnRectTransformDimensionsChange() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    std::optional<Engine::Sequence> Press(Look look, float scale, float duration, bool instant, bool exact);

    Look _look = Look::Normal;
    float _width = 0;
    std::optional<Engine::Sequence> _sequencePress;
};

} // namespace Corvane::UiElements
