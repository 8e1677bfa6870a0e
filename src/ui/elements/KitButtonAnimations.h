#pragma once

#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "ui/elements/UiElementsThemeColorKey.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Engine {
class EaseCurve;
class GameObject;
class Graphic;
} // namespace Corvane::Engine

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

// The kit's default curve, shared by the buttons' tweens.
const std::shared_ptr<const Engine::EaseCurve>& Curve();
// The theme's colour for the key; none without a theme or when it lacks the
// key, so that a part keeps the colour its template gave it rather than
// turning black.
std::optional<Engine::Color> Themed(UiElementsThemeColorKey key);
// `color` with the graphic's own current alpha; none stays none.
std::optional<Engine::Color> KeepAlpha(std::optional<Engine::Color> color, const Engine::Graphic* graphic);
// Each does nothing for a missing graphic or rectangle, or without a colour.
void Paint(Engine::Graphic* graphic, std::optional<Engine::Color> color);
// Joins a tween of the graphic's colour to `target`, eased by the kit's curve.
void JoinColor(Engine::Sequence& sequence, Engine::Graphic* graphic, std::optional<Engine::Color> target,
               float duration);
void SetAlpha(Engine::Graphic* graphic, float alpha);
void SetWidth(Engine::RectTransform* rect, float width);
// A tween of the rectangle's width to `width`, eased by the kit's curve.
Engine::Tween WidthTween(Engine::RectTransform* rect, float width, float duration);
// Whether the root's width differs from `width` beyond single-precision
// tolerance; then `width` takes the new value.
bool TakeWidthChange(const Engine::RectTransform* root, float& width);

// Kills the sequence, completing it, when there is one; then forgets it.
void CompleteAndForget(std::optional<Engine::Sequence>& sequence);

} // namespace Corvane::UiElements::KitButtonAnimations
