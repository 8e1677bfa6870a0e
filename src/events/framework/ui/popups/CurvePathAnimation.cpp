/*
 * Builds tweens that carry a transform to a point along one cubic Bézier curve, in world or local
 * space, and supplies four eases. GetPoints turns the factors into the curve's end and handles,
 * and the tween functions hand these to the engine. The handles are worked out from the object's
 * position at the call, so a tween should be made when the object is already where the move
 * begins.
 */
#include "events/framework/ui/popups/CurvePathAnimation.h"

#include "base/Exceptions.h"
#include "engine/Transform.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AnimationUtils.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

namespace CurvePathAnimation {

namespace {

constexpr int PathResolution = 10;

std::vector<Engine::Vector3> PathPoints(Engine::Vector3 start, Engine::Vector3 finish,
                                        Engine::Vector2 factorStart, Engine::Vector2 factorFinish) {
    const auto points = GetPoints(start, finish, factorStart, factorFinish);
    return {points.begin(), points.end()};
}

} // namespace

std::array<Engine::Vector3, 3> GetPoints(Engine::Vector3 start, Engine::Vector3 finish,
                                         Engine::Vector2 factorStart, Engine::Vector2 factorFinish) {
    const float dx = finish.x - start.x;
    // From (0, 0) to (100, 50) with factors (0, 0.5) and (0.5, 0), the handles are (0, 25) and
    // (50, 50). Each handle takes its z from the end it belongs to.
    const float dy = finish.y - start.y;
    return {finish, Engine::Vector3{start.x + factorStart.x * dx, start.y + factorStart.y * dy, start.z},
            Engine::Vector3{finish.x - factorFinish.x * dx, finish.y - factorFinish.y * dy, finish.z}};
}

Engine::Tween GetPathTween(Engine::Transform* movableObject, Engine::Vector3 finishPoint, float duration,
                           const Engine::EaseCurve& ease, float curveFactor) {
    // One factor sets both handles: 0.3 from (0, 0) to (100, 100) gives (0, 30) and (30, 100). A
    // larger factor moves both further along the way.
    return GetPathTween(movableObject, finishPoint, duration, ease, {0, curveFactor}, {1 - curveFactor, 0});
}

Engine::Tween GetPathTween(Engine::Transform* movableObject, Engine::Vector3 finishPoint, float duration,
                           const Engine::EaseCurve& ease, Engine::Vector2 curveFactorStart,
                           Engine::Vector2 curveFactorFinish) {
    // Checked before the position is read, so a null object throws at the call and no tween is
    // made.
    if (!movableObject)
        throw Base::ArgumentNullException("movableObject");
    auto points = PathPoints(movableObject->position(), finishPoint, curveFactorStart, curveFactorFinish);
    Engine::Tween tween =
        Engine::Tweens::PathPosition(movableObject, std::move(points), duration, PathResolution);
    tween.SetEase(ease);
    return tween;
}

Engine::Tween GetLocalPathTween(Engine::Transform* movableObject, Engine::Vector3 finishPoint, float duration,
                                const Engine::EaseCurve& ease, float curveFactor) {
    return GetLocalPathTween(movableObject, finishPoint, duration, ease, {0, curveFactor},
                             {1 - curveFactor, 0});
}

Engine::Tween GetLocalPathTween(Engine::Transform* movableObject, Engine::Vector3 finishPoint, float duration,
                                const Engine::EaseCurve& ease, Engine::Vector2 curveFactorStart,
                                Engine::Vector2 curveFactorFinish) {
    if (!movableObject)
        throw Base::ArgumentNullException("movableObject");
    const Engine::Vector3 start = movableObject->localPosition();
    // Shared because the tween's callback outlives this function; its copy of the pointer keeps
    // the path alive.
    auto path = std::make_shared<const Engine::BezierPath>(
        start, PathPoints(start, finishPoint, curveFactorStart, curveFactorFinish), PathResolution);
    // The engine's path tween walks world positions; the local one walks the
    // same curve through the local position, linked so it dies with the object.
    Engine::Tween tween = Engine::Tweens::Value(0, 1, duration, [movableObject, path](float share) {
        movableObject->SetLocalPosition(path->PointAt(share));
    });
    tween.SetLink(movableObject).SetEase(ease);
    return tween;
}

} // namespace CurvePathAnimation

namespace AvatarAnimationCurves {
Engine::EaseCurve A() {
    return UiElements::AnimationUtils::CreateCurve(0.42f, 0, 0.58f, 1);
}
Engine::EaseCurve B() {
    return UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1);
}
Engine::EaseCurve C() {
    return UiElements::AnimationUtils::CreateCurve(0.5f, 0, 0.8f, 1);
}
Engine::EaseCurve D() {
    // The values above 1 carry the curve past its target before it settles.
    return UiElements::AnimationUtils::CreateCurve(0.01f, 1.48f, 0.4f, 1.1f);
}
} // namespace AvatarAnimationCurves

} // namespace Corvane::Tallyrun::Events::Core
