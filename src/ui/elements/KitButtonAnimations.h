#pragma once

#include <functional>
#include <optional>

#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"

namespace Corvane::Engine {
class GameObject;
}

// What the booster and toggle buttons share: the look they animate to for an
// engine selection state, their pressed scale, their badge width and the
// sequences they build, all bound to the button's scene object.
namespace Corvane::UiElements::KitButtonAnimations {

enum class Look { Normal = 0, Pressed = 1, Disabled = 2 };

// The look a selection-state refresh animates to, or none: Normal only when
// instant or back from Disabled, Pressed only when instant, Selected never.
std::optional<Look> LookForState(Engine::Selectable::SelectionState state, bool instant, Look current);

// The scale of `rect` at `scale`, keeping the sign of its x scale.
Engine::Vector3 ScaleKeepingMirror(const Engine::RectTransform* rect, float scale);

// The larger of the text plus padding on both sides and the badge's height.
float BadgeWidth(float textWidth, float padding, float badgeHeight);

// A linear sequence bound to `owner` (killed with it and by its id).
Engine::Sequence NewSequence(Engine::GameObject* owner);

// Scales `rect` to `target` over `duration` with the kit's curve, joined by
// `colors` when given; when killed while `rect` lives and `exactOnKill`, the
// target scale is set exactly.
Engine::Sequence PressSequence(Engine::GameObject* owner, Engine::RectTransform* rect, Engine::Vector3 target,
                               float duration, std::optional<Engine::Sequence> colors, bool exactOnKill);

// Kills the sequence, completing it, when there is one; then forgets it.
void CompleteAndForget(std::optional<Engine::Sequence>& sequence);

} // namespace Corvane::UiElements::KitButtonAnimations
