/*
 * Forwards every call to the runner that belongs to the current engine host. The host is looked up
 * afresh on each call and nothing is cached here, so the functions hold no state and follow a
 * change of the current host.
 */
#include "engine/tween/Tweens.h"

#include "engine/Gamehost.h"

namespace Corvane::Engine::Tweens {

TweenRunner& Runner() {
    return Gamehost::Current().tweens();
}

Tween AnchoredPosition(RectTransform* target, Vector2 end, float duration) {
    return Runner().AnchoredPosition(target, end, duration);
}

Tween AnchoredPositionX(RectTransform* target, float end, float duration) {
    return Runner().AnchoredPositionX(target, end, duration);
}

Tween AnchoredPositionY(RectTransform* target, float end, float duration) {
    return Runner().AnchoredPositionY(target, end, duration);
}

Tween SizeDelta(RectTransform* target, Vector2 end, float duration) {
    return Runner().SizeDelta(target, end, duration);
}

Tween LocalScale(Transform* target, Vector3 end, float duration) {
    return Runner().LocalScale(target, end, duration);
}

Tween LocalScale(Transform* target, float end, float duration) {
    // The runner has only the vector form, so one factor fills all three axes: an end of 2 becomes
    // (2, 2, 2).
    return Runner().LocalScale(target, Vector3{end, end, end}, duration);
}

Tween LocalRotationZ(Transform* target, float endDegrees, float duration, RotateMode mode) {
    return Runner().LocalRotationZ(target, endDegrees, duration, mode);
}

Tween PathPosition(Transform* target, std::vector<Vector3> points, float duration, int resolution) {
    return Runner().PathPosition(target, std::move(points), duration, resolution);
}

Tween Alpha(CanvasGroup* target, float end, float duration) {
    // The pointer's type picks this overload or the Graphic one below, and a bare nullptr would be
    // ambiguous between them.
    return Runner().Alpha(target, end, duration);
}

Tween Alpha(Graphic* target, float end, float duration) {
    return Runner().Alpha(target, end, duration);
}

Tween GraphicColor(Graphic* target, Color end, float duration) {
    return Runner().GraphicColor(target, end, duration);
}

Tween Value(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Runner().Value(std::move(getter), std::move(setter), end, duration);
}

Tween Value(float from, float to, float duration, std::function<void(float)> setter) {
    // The start is the given `from`, so unlike the overload above this one takes no getter to read
    // it from.
    return Runner().Value(from, to, duration, std::move(setter));
}

Sequence NewSequence() {
    return Runner().NewSequence();
}

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return Runner().DelayedCall(delay, std::move(callback), ignoreTimeScale);
}

int KillTarget(const Object* target, bool complete) {
    // Reaches only the current host's runner; tweens made while another host was current are
    // neither killed nor counted.
    return Runner().KillTarget(target, complete);
}

int KillId(const TweenId& id, bool complete) {
    return Runner().KillId(id, complete);
}

} // namespace Corvane::Engine::Tweens
