/*
 * Moves a VaneAnimatedButton between its normal, pressed and disabled looks, either by colours
 * alone or by colours together with a scale. The TransitionTo methods pick a target and a duration
 * for Transition, which ends what is running on the button and then sets the end values or returns
 * a new sequence. Sequences and KillAnimations share one id, the address of the button's object,
 * which is how one transition finds and stops another. The scaling animation owns a colour
 * animation and leaves colours and killing to it.
 */
#include "ui/elements/VaneButtonAnimations.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/Constants.h"
#include "ui/elements/VaneAnimatedButton.h"

namespace Corvane::UiElements {

namespace {

std::shared_ptr<const Engine::EaseCurve> SharedDefaultCurve() {
    // Built on first use and then shared by the settings that bring no curve of their own; it is
    // const, so no holder can change it for the others.
    static const auto curve = std::make_shared<const Engine::EaseCurve>(Constants::DefaultCurve());
    return curve;
}

// The colour sequence of a look, bound to the button's object; when it is
// killed (finished or not) and the button lives, the final colours are set.
std::optional<Engine::Sequence> ColorSequence(VaneAnimatedButton& button, const VaneButtonColors& colors,
                                              float duration,
                                              const std::shared_ptr<const Engine::EaseCurve>& curve) {
    Engine::GameObject* object = button.gameObject();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // KillAnimations looks the sequence up by this id, so both places must build it from the same
    // pointer.
    sequence.SetId(Engine::TweenId(static_cast<const void*>(object)));
    sequence.SetLink(object);
    bool first = true;
    const auto add = [&](Engine::Graphic* graphic, Engine::Color target) {
        if (!graphic) {
            return;
        }
        Engine::Tween tween = Engine::Tweens::GraphicColor(graphic, target, duration);
        tween.SetEase(curve);
        // The first tween is appended and the rest joined to it, so all start together. The flag
        // falls only when a graphic exists: without a Background, the Text tween is the one
        // appended.
        first ? static_cast<void>(sequence.Append(tween)) : static_cast<void>(sequence.Join(tween));
        first = false;
    };
    add(button.Background.Get(), colors.Background);
    add(button.Text.Get(), colors.Text);
    add(button.Shadow.Get(), colors.Shadow);
    Engine::Handle<VaneAnimatedButton> alive(&button);
    sequence.OnKill([alive, colors] {
        if (VaneAnimatedButton* b = alive.Get()) {
            b->SetColors(colors);
        }
    });
    return sequence;
}

Engine::Vector3 Scale(const VaneAnimatedButton& button, float scale) {
    const Engine::RectTransform* rect = button.AnimationRect.Get();
    // Keeps a mirrored button mirrored: with a local x scale of -1 and a scale of 0.9 the target
    // is (-0.9, 0.9, 1). Without the sign the button would flip over during a press.
    const float sx = rect && rect->localScale().x > 0 ? 1.0f : -1.0f;
    return {sx * scale, scale, 1};
}

} // namespace

VaneButtonDefaultAnimationSettings::VaneButtonDefaultAnimationSettings()
    : DefaultCurve(SharedDefaultCurve()) {}

VaneButtonDefaultAnimationSettings::VaneButtonDefaultAnimationSettings(
    float duration, float durationBack, std::shared_ptr<const Engine::EaseCurve> curve)
    : Duration(duration), DurationBack(durationBack),
      DefaultCurve(curve ? std::move(curve) : SharedDefaultCurve()) {}

VaneButtonDefaultAnimation::VaneButtonDefaultAnimation(
    std::shared_ptr<const VaneButtonDefaultAnimationSettings> settings)
    : _settings(settings ? std::move(settings)
                         : std::make_shared<const VaneButtonDefaultAnimationSettings>()) {}

std::optional<Engine::Sequence> VaneButtonDefaultAnimation::Transition(VaneAnimatedButton& button,
                                                                       VaneButtonState state, float duration,
                                                                       bool instant) {
    // The state is only read here, so it has to change after this call: a button already marked
    // with the new state would get no transition.
    if (button.State() == state) {
        return std::nullopt;
    }
    // Killing comes before the new colours are set, because the old sequence's kill callback
    // writes its own final colours and would overwrite them.
    KillAnimations(button);
    if (instant) {
        UpdateColors(button, state, 0, true);
        return std::nullopt;
    }
    return UpdateColors(button, state, duration, false);
}

std::optional<Engine::Sequence> VaneButtonDefaultAnimation::TransitionToPressed(VaneAnimatedButton& button,
                                                                                bool instant) {
    return Transition(button, VaneButtonState::Pressed, _settings->Duration, instant);
}

std::optional<Engine::Sequence> VaneButtonDefaultAnimation::TransitionToNormal(VaneAnimatedButton& button,
                                                                               bool instant) {
    // Only the way back to normal takes DurationBack; pressing and disabling both take Duration.
    return Transition(button, VaneButtonState::Normal, _settings->DurationBack, instant);
}

std::optional<Engine::Sequence> VaneButtonDefaultAnimation::TransitionToDisabled(VaneAnimatedButton& button,
                                                                                 bool instant) {
    return Transition(button, VaneButtonState::Disabled, _settings->Duration, instant);
}

std::optional<Engine::Sequence> VaneButtonDefaultAnimation::UpdateColors(VaneAnimatedButton& button,
                                                                         VaneButtonState state,
                                                                         float duration, bool instant) {
    auto colors = button.GetButtonColors(state);
    // Without colours the button keeps those it shows. An empty result of a transition can thus
    // mean no colours, an unchanged state or an instant change.
    if (!colors) {
        return std::nullopt;
    }
    if (instant) {
        button.SetColors(*colors);
        return std::nullopt;
    }
    return ColorSequence(button, *colors, duration, _settings->DefaultCurve);
}

void VaneButtonDefaultAnimation::KillAnimations(VaneAnimatedButton& button) {
    Engine::Tweens::KillId(Engine::TweenId(static_cast<const void*>(button.gameObject())));
    Engine::Tweens::KillTarget(button.gameObject());
}

VaneButtonScaleAnimationSettings::VaneButtonScaleAnimationSettings() : DefaultCurve(SharedDefaultCurve()) {}

VaneButtonScaleAnimationSettings::VaneButtonScaleAnimationSettings(
    float duration, float durationBack, float pressedScale, std::shared_ptr<const Engine::EaseCurve> curve)
    : Duration(duration), DurationBack(durationBack), PressedScale(pressedScale),
      DefaultCurve(curve ? std::move(curve) : SharedDefaultCurve()) {}

// _colors reads _settings while it is built, so _settings has to be declared before it in the
// class: members are initialised in declaration order.
VaneButtonScaleAnimation::VaneButtonScaleAnimation(
    std::shared_ptr<const VaneButtonScaleAnimationSettings> settings)
    : _settings(settings ? std::move(settings) : std::make_shared<const VaneButtonScaleAnimationSettings>()),
      _colors(std::make_shared<const VaneButtonDefaultAnimationSettings>(
          _settings->Duration, _settings->DurationBack, _settings->DefaultCurve)) {}

std::optional<Engine::Sequence> VaneButtonScaleAnimation::Transition(VaneAnimatedButton& button,
                                                                     VaneButtonState state, float scale,
                                                                     float duration, bool instant) {
    if (button.State() == state) {
        return std::nullopt;
    }
    KillAnimations(button);
    const Engine::Vector3 target = Scale(button, scale);
    Engine::RectTransform* rect = button.AnimationRect.Get();
    if (instant) {
        UpdateColors(button, state, 0, true);
        if (rect) {
            rect->SetLocalScale(target);
        }
        return std::nullopt;
    }
    Engine::GameObject* object = button.gameObject();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetId(Engine::TweenId(static_cast<const void*>(object)));
    sequence.SetLink(object);
    // Without an AnimationRect the sequence carries the colours alone, and without colours the
    // scale alone; with neither it is returned empty.
    if (rect) {
        Engine::Tween tween = Engine::Tweens::LocalScale(rect, target, duration);
        tween.SetEase(_settings->DefaultCurve);
        sequence.Append(tween);
    }
    if (auto colors = UpdateColors(button, state, duration, false)) {
        sequence.Join(*colors);
    }
    // The press is left out so that a release in mid-press grows from the size reached; with a
    // callback, KillAnimations would first make the button jump to PressedScale. The other looks
    // end at scale 1 even when cut short.
    if (state != VaneButtonState::Pressed) {
        Engine::Handle<Engine::RectTransform> alive(rect);
        sequence.OnKill([alive, target] {
            if (Engine::RectTransform* r = alive.Get()) {
                r->SetLocalScale(target);
            }
        });
    }
    return sequence;
}

std::optional<Engine::Sequence> VaneButtonScaleAnimation::TransitionToPressed(VaneAnimatedButton& button,
                                                                              bool instant) {
    return Transition(button, VaneButtonState::Pressed, _settings->PressedScale, _settings->Duration,
                      instant);
}

std::optional<Engine::Sequence> VaneButtonScaleAnimation::TransitionToNormal(VaneAnimatedButton& button,
                                                                             bool instant) {
    return Transition(button, VaneButtonState::Normal, 1, _settings->DurationBack, instant);
}

std::optional<Engine::Sequence> VaneButtonScaleAnimation::TransitionToDisabled(VaneAnimatedButton& button,
                                                                               bool instant) {
    // Scale 1 returns a button disabled while pressed to its full size.
    return Transition(button, VaneButtonState::Disabled, 1, _settings->Duration, instant);
}

std::optional<Engine::Sequence> VaneButtonScaleAnimation::UpdateColors(VaneAnimatedButton& button,
                                                                       VaneButtonState state, float duration,
                                                                       bool instant) {
    return _colors.UpdateColors(button, state, duration, instant);
}

void VaneButtonScaleAnimation::KillAnimations(VaneAnimatedButton& button) {
    // The scale sequence carries the same id as the colour sequence, so the colour animation's
    // kill ends both.
    _colors.KillAnimations(button);
}

} // namespace Corvane::UiElements
