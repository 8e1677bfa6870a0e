#include "ui/elements/KitButtonAnimations.h"

#include <algorithm>
#include <memory>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/Constants.h"

namespace Corvane::UiElements::KitButtonAnimations {

std::optional<Look> LookForState(Engine::Selectable::SelectionState state, bool instant, Look current) {
    using State = Engine::Selectable::SelectionState;
    switch (state) {
        case State::Normal:
            if (instant || current == Look::Disabled) return Look::Normal;
            return std::nullopt;
        case State::Highlighted: return Look::Normal;
        case State::Pressed:
            if (instant) return Look::Pressed;
            return std::nullopt;
        case State::Disabled: return Look::Disabled;
        case State::Selected: return std::nullopt;
    }
    return std::nullopt;
}

Engine::Vector3 ScaleKeepingMirror(const Engine::RectTransform* rect, float scale) {
    const float sx = rect && rect->localScale().x > 0 ? 1.0f : -1.0f;
    return {sx * scale, scale, 1};
}

float BadgeWidth(float textWidth, float padding, float badgeHeight) {
    return std::max(textWidth + 2 * padding, badgeHeight);
}

Engine::Sequence NewSequence(Engine::GameObject* owner) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetId(Engine::TweenId(static_cast<const void*>(owner)));
    sequence.SetLink(owner);
    return sequence;
}

Engine::Sequence PressSequence(Engine::GameObject* owner, Engine::RectTransform* rect, Engine::Vector3 target,
                               float duration, std::optional<Engine::Sequence> colors, bool exactOnKill) {
    static const auto curve = std::make_shared<const Engine::EaseCurve>(Constants::DefaultCurve());
    Engine::Sequence sequence = NewSequence(owner);
    if (rect) {
        Engine::Tween scale = Engine::Tweens::LocalScale(rect, target, duration);
        scale.SetEase(curve);
        sequence.Append(scale);
    }
    if (colors) {
        sequence.Join(*colors);
    }
    if (exactOnKill && rect) {
        Engine::Handle<Engine::RectTransform> alive(rect);
        sequence.OnKill([alive, target] {
            if (Engine::RectTransform* still = alive.Get()) still->SetLocalScale(target);
        });
    }
    return sequence;
}

void CompleteAndForget(std::optional<Engine::Sequence>& sequence) {
    if (sequence && sequence->IsActive()) {
        Engine::Sequence running = *sequence;
        running.Kill(true);
    }
    sequence.reset();
}

} // namespace Corvane::UiElements::KitButtonAnimations
