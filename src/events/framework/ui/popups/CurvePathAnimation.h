#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"

#include <array>

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::Tallyrun::Events::Core {

// A move along one cubic Bézier curve (path resolution 10) whose two handles
// are set as shares of the way from the start to the end: factorStart moves
// the handle near the start, factorFinish pulls the handle near the end back.
// The object must be alive; the tween is the engine's and dies with it.
namespace CurvePathAnimation {

// [end, handle near the start, handle near the end], in BezierPath's order.
std::array<Engine::Vector3, 3> GetPoints(Engine::Vector3 start, Engine::Vector3 finish,
                                         Engine::Vector2 factorStart, Engine::Vector2 factorFinish);

// Leaves the start vertically and arrives horizontally: the handles
// (0, curveFactor) and (1 − curveFactor, 0).
Engine::Tween GetPathTween(Engine::Transform* movableObject, Engine::Vector3 finishPoint, float duration,
                           const Engine::EaseCurve& ease, float curveFactor);
Engine::Tween GetPathTween(Engine::Transform* movableObject, Engine::Vector3 finishPoint, float duration,
                           const Engine::EaseCurve& ease, Engine::Vector2 curveFactorStart,
                           Engine::Vector2 curveFactorFinish);
// The same in the object's local position.
Engine::Tween GetLocalPathTween(Engine::Transform* movableObject, Engine::Vector3 finishPoint, float duration,
                                const Engine::EaseCurve& ease, float curveFactor);
Engine::Tween GetLocalPathTween(Engine::Transform* movableObject, Engine::Vector3 finishPoint, float duration,
                                const Engine::EaseCurve& ease, Engine::Vector2 curveFactorStart,
                                Engine::Vector2 curveFactorFinish);

} // namespace CurvePathAnimation

// The eases of the avatar flight and the badge's entrance.
namespace AvatarAnimationCurves {
Engine::EaseCurve A(); // ease in and out
Engine::EaseCurve B(); // the standard ease
Engine::EaseCurve C(); // slow start, soft landing
Engine::EaseCurve D(); // overshoots and settles
} // namespace AvatarAnimationCurves

} // namespace Corvane::Tallyrun::Events::Core
