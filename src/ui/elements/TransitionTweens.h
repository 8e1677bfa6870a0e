#pragma once

#include "engine/tween/Tween.h"
#include "ui/elements/VaneTransitionTypes.h"

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class Image;
} // namespace Corvane::Engine

// The tweens the window transitions share. They all run on unscaled time, so
// a paused game still changes windows at full speed.
namespace Corvane::UiElements::TransitionTweens {

// Eases `tween` by `curve`, runs it on unscaled time and links it to `link`.
Engine::Tween& Prepare(Engine::Tween& tween, const Engine::EaseCurve& curve, Engine::GameObject* link);

// The darkening fade of an image whose authored alpha A is the darkening to
// reach. Forward: from 0 to A, then the image is hidden unless
// `keepAfterForward`. Back: from where it is to 0, then A is restored and the
// image hidden. Throws ArgumentOutOfRangeException for another type.
void FadeImage(Engine::Image* image, VaneTransitionType type, float duration, const Engine::EaseCurve& curve,
               bool keepAfterForward);

// A group fade: forward 0 to 1, back 1 to 0; afterwards the alpha is set to
// 0 when `resetAfter`, else it keeps its end value. Throws ArgumentOutOfRangeException for another type.
void FadeGroup(Engine::CanvasGroup* group, VaneTransitionType type, float duration,
               const Engine::EaseCurve& curve, bool resetAfter);

} // namespace Corvane::UiElements::TransitionTweens
