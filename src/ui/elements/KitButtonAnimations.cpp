#include "ui/elements/KitButtonAnimations.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/tween/Tweens.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/Constants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Corvane::UiElements::KitButtonAnimations {

std::optional<Look> LookForState(Engine::Selectable::SelectionState state, bool instant, Look current) {
    using State = Engine::Selectable::SelectionState;
    switch (state) {
    case State::Normal:
        if (instant || current == Look::Disabled)
            return Look::Normal;
        return std::nullopt;
    case State::Highlighted:
        return Look::Normal;
    case State::Pressed:
        if (instant)
            return Look::Pressed;
        return std::nullopt;
    case State::Disabled:
        return Look::Disabled;
    case State::Selected:
        return std::nullopt;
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
    Engine::Sequence sequence = NewSequence(owner);
    if (rect) {
        Engine::Tween scale = Engine::Tweens::LocalScale(rect, target, duration);
        scale.SetEase(Curve());
        sequence.Append(scale);
    }
    if (colors) {
        sequence.Join(*colors);
    }
    if (exactOnKill && rect) {
        Engine::Handle<Engine::RectTransform> alive(rect);
        sequence.OnKill([alive, target] {
            if (Engine::RectTransform* still = alive.Get())
                still->SetLocalScale(target);
        });
    }
    return sequence;
}

const std::shared_ptr<const Engine::EaseCurve>& Curve() {
    static const auto curve = std::make_shared<const Engine::EaseCurve>(Constants::DefaultCurve());
    return curve;
}

std::optional<Engine::Color> Themed(UiElementsThemeColorKey key) {
    return Localization::ThemeManager::GetColorStatic(key);
}

std::optional<Engine::Color> KeepAlpha(std::optional<Engine::Color> color, const Engine::Graphic* graphic) {
    if (color && graphic)
        color->a = graphic->color().a;
    return color;
}

void Paint(Engine::Graphic* graphic, std::optional<Engine::Color> color) {
    if (graphic && color)
        graphic->SetColor(*color);
}

void JoinColor(Engine::Sequence& sequence, Engine::Graphic* graphic, std::optional<Engine::Color> target,
               float duration) {
    if (!graphic || !target)
        return;
    Engine::Tween tween = Engine::Tweens::GraphicColor(graphic, *target, duration);
    tween.SetEase(Curve());
    sequence.Join(tween);
}

void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic)
        return;
    Engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

void SetWidth(Engine::RectTransform* rect, float width) {
    if (rect)
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

Engine::Tween WidthTween(Engine::RectTransform* rect, float width, float duration) {
    const Engine::Vector2 size = rect->sizeDelta();
    Engine::Tween tween =
        Engine::Tweens::SizeDelta(rect, {size.x + width - rect->rect().width, size.y}, duration);
    tween.SetEase(Curve());
    return tween;
}

bool TakeWidthChange(const Engine::RectTransform* root, float& width) {
    if (!root)
        return false;
    const float now = root->rect().width;
    if (std::abs(now - width) <= std::numeric_limits<float>::epsilon() * std::max(1.0f, std::abs(now))) {
        return false;
    }
    width = now;
    return true;
}

void CompleteAndForget(std::optional<Engine::Sequence>& sequence) {
    if (sequence && sequence->IsActive()) {
        Engine::Sequence running = *sequence;
        running.Kill(true);
    }
    sequence.reset();
}

} // namespace Corvane::UiElements::KitButtonAnimations
