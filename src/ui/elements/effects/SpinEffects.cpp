/*
 * Runs two endless rotations, a steady spin and a stepping clock hand. Both build a looping
 * sequence when enabled, after resetting the rotation, and kill it when disabled, since a sequence
 * with -1 loops never ends by itself. Each sequence is also linked to its game object.
 */
#include "ui/elements/effects/SpinEffects.h"

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/UiTweenUtils.h"

namespace Corvane::UiElements {

using namespace Corvane::Engine;

void LoaderRotationAnimation::DescribeCopy(CopyDescription<LoaderRotationAnimation>& d) {
    d.Base<Behaviour>().Field(&LoaderRotationAnimation::_cycleTime);
}

void LoaderRotationAnimation::OnEnable() {
    UiTweenUtils::SafeKill(_sequence);
    _sequence.reset();
    transform()->SetRotation(Quaternion{});
    // Two half turns written as angles, so that each loop turns the same
    // way whatever the shortest path between its ends.
    const float half = _cycleTime / 2;
    Transform* spun = transform();
    const auto turnTo = [spun](float angle) { spun->SetLocalEulerAngles({0, 0, angle}); };
    Sequence sequence = Tweens::NewSequence();
    // With a cycle of 1 second the angle is -90 at 0.25 seconds and -270 at 0.75. Linear easing
    // keeps the speed even across the join, and -360 looks the same as 0, so the restart does not
    // show.
    sequence.Append(Tweens::Value(0, -180, half, turnTo).SetEase(Ease::Linear));
    sequence.Append(Tweens::Value(-180, -360, half, turnTo).SetEase(Ease::Linear));
    sequence.SetLoops(-1, LoopType::Restart).SetIgnoreTimeScale().SetLink(gameObject());
    _sequence = sequence;
}

void LoaderRotationAnimation::OnDisable() {
    UiTweenUtils::SafeKill(_sequence);
    _sequence.reset();
}

void DynamicTimer::DescribeCopy(CopyDescription<DynamicTimer>& d) {
    d.Base<Behaviour>()
        .Reference(&DynamicTimer::_arrowDynamic)
        .Field(&DynamicTimer::_quarterDuration)
        .Field(&DynamicTimer::_quarterDelay)
        .Field(&DynamicTimer::_quarterEase)
        .Field(&DynamicTimer::_isIndependentUpdate);
}

void DynamicTimer::OnEnable() {
    RectTransform* hand = _arrowDynamic.Get();
    // The hand is optional; without it there is nothing to animate.
    if (!hand)
        return;
    UiTweenUtils::SafeKill(_animationSequence);
    hand->SetLocalRotation(Quaternion{});
    Sequence sequence = Tweens::NewSequence();
    // Each step is a quarter turn, so the shortest way is clockwise, including the last from -270
    // to 0, which also ends the loop where it starts. With the default times a step takes 0.7 +
    // 0.3 = 1 second and a full round 4.
    for (const float angle : {-90.0f, -180.0f, -270.0f, 0.0f}) {
        sequence.AppendInterval(_quarterDelay);
        sequence.Append(Tweens::LocalRotationZ(hand, angle, _quarterDuration, RotateMode::Shortest)
                            .SetEase(_quarterEase));
    }
    sequence.SetLoops(-1, LoopType::Restart).SetIgnoreTimeScale(_isIndependentUpdate).SetLink(gameObject());
    _animationSequence = sequence;
}

void DynamicTimer::OnDisable() {
    UiTweenUtils::SafeKill(_animationSequence);
    _animationSequence.reset();
}

} // namespace Corvane::UiElements
