#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

#include <functional>
#include <vector>

namespace Corvane::Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// Tweens on the current engine host (InvalidOperationException without
// one). Each starts at the host's next tween pass; see Tween for the life of
// a tween and Sequence for timelines. Targets must not be null
// (ArgumentNullException) and are watched: a target's destruction kills its
// tweens without a further write.
namespace Tweens {

Tween AnchoredPosition(RectTransform* target, Vector2 end, float duration);
Tween AnchoredPositionX(RectTransform* target, float end, float duration);
Tween AnchoredPositionY(RectTransform* target, float end, float duration);
Tween SizeDelta(RectTransform* target, Vector2 end, float duration);
Tween LocalScale(Transform* target, Vector3 end, float duration);
// The same scale on every axis.
Tween LocalScale(Transform* target, float end, float duration);
// Turns about z to `endDegrees`, keeping the x and y angles.
Tween LocalRotationZ(Transform* target, float endDegrees, float duration,
                     RotateMode mode = RotateMode::Shortest);
// Moves the world position from where it is along a path of cubic Bézier
// segments (see BezierPath for the order of the points), at an even speed.
Tween PathPosition(Transform* target, std::vector<Vector3> points, float duration, int resolution = 10);
Tween Alpha(CanvasGroup* target, float end, float duration);
// The graphic colour's alpha, leaving its other channels as they are.
Tween Alpha(Graphic* target, float end, float duration);
Tween GraphicColor(Graphic* target, Color end, float duration);
// A value read from `getter` when the tween starts and written to `setter`
// at every update.
Tween Value(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween Value(float from, float to, float duration, std::function<void(float)> setter);
Sequence NewSequence();
// Calls `callback` once after `delay` seconds, by default on unscaled time.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

// Kill every tween outside a sequence that writes to `target`, or that has
// `id`, completing each first when asked; answer how many were alive.
int KillTarget(const Object* target, bool complete = false);
int KillId(const TweenId& id, bool complete = false);

// The current host's runner.
TweenRunner& Runner();

} // namespace Tweens

} // namespace Corvane::Engine
