#pragma once

#include "engine/Vector3.h"
#include "engine/tween/EaseCurve.h"
#include "ui/elements/IVaneButtonAnimation.h"

#include <memory>

namespace Corvane::UiElements {

struct VaneButtonDefaultAnimationSettings {
    float Duration = 0.15f;
    float DurationBack = 0.3f;
    std::shared_ptr<const Engine::EaseCurve> DefaultCurve;

    // The kit's defaults: 0.15 s press, 0.3 s release, Constants::DefaultCurve.
    VaneButtonDefaultAnimationSettings();
    VaneButtonDefaultAnimationSettings(float duration, float durationBack,
                                       std::shared_ptr<const Engine::EaseCurve> curve);
};

// Colours only: each look fades to its colours over the press or release
// duration. The sequences belong to the button's object and die with it;
// killed or finished, they leave the final colours set.
class VaneButtonDefaultAnimation : public IVaneButtonAnimation {
public:
    explicit VaneButtonDefaultAnimation(
        std::shared_ptr<const VaneButtonDefaultAnimationSettings> settings = nullptr);

    std::optional<Engine::Sequence> TransitionToPressed(VaneAnimatedButton& button, bool instant) override;
    std::optional<Engine::Sequence> TransitionToNormal(VaneAnimatedButton& button, bool instant) override;
    std::optional<Engine::Sequence> TransitionToDisabled(VaneAnimatedButton& button, bool instant) override;
    std::optional<Engine::Sequence> UpdateColors(VaneAnimatedButton& button, VaneButtonState state,
                                                 float duration, bool instant) override;
    // Kills, without completing, the tweens of the button's object.
    virtual void KillAnimations(VaneAnimatedButton& button);

    const VaneButtonDefaultAnimationSettings& Settings() const { return *_settings; }

private:
    std::optional<Engine::Sequence> Transition(VaneAnimatedButton& button, VaneButtonState state,
                                               float duration, bool instant);
    std::shared_ptr<const VaneButtonDefaultAnimationSettings> _settings;
};

struct VaneButtonScaleAnimationSettings {
    float Duration = 0.15f;
    float DurationBack = 0.3f;
    float PressedScale = 0.9f;
    std::shared_ptr<const Engine::EaseCurve> DefaultCurve;

    VaneButtonScaleAnimationSettings();
    VaneButtonScaleAnimationSettings(float duration, float durationBack, float pressedScale,
                                     std::shared_ptr<const Engine::EaseCurve> curve);
};

// Shrinks the button's AnimationRect while pressed, with the colours. A
// mirrored button (negative x scale) stays mirrored.
class VaneButtonScaleAnimation : public IVaneButtonAnimation {
public:
    explicit VaneButtonScaleAnimation(
        std::shared_ptr<const VaneButtonScaleAnimationSettings> settings = nullptr);

    std::optional<Engine::Sequence> TransitionToPressed(VaneAnimatedButton& button, bool instant) override;
    std::optional<Engine::Sequence> TransitionToNormal(VaneAnimatedButton& button, bool instant) override;
    std::optional<Engine::Sequence> TransitionToDisabled(VaneAnimatedButton& button, bool instant) override;
    std::optional<Engine::Sequence> UpdateColors(VaneAnimatedButton& button, VaneButtonState state,
                                                 float duration, bool instant) override;
    virtual void KillAnimations(VaneAnimatedButton& button);

    const VaneButtonScaleAnimationSettings& Settings() const { return *_settings; }

private:
    std::optional<Engine::Sequence> Transition(VaneAnimatedButton& button, VaneButtonState state, float scale,
                                               float duration, bool instant);
    std::shared_ptr<const VaneButtonScaleAnimationSettings> _settings;
    VaneButtonDefaultAnimation _colors;
};

} // namespace Corvane::UiElements
