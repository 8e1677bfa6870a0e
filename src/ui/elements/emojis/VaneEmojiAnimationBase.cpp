/*
 * Records and restores the start pose of a face's parts, and supplies what the face timelines are
 * made of: a sequence tagged with the face's object, and tweens with a common ease.
 * SaveInitialState has to run while the parts are at rest, and before RestoreInitialState can have
 * any effect.
 */
#include "ui/elements/emojis/VaneEmojiAnimationBase.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/Constants.h"

namespace Corvane::UiElements {

void VaneEmojiElementState::SaveElementState(const Engine::RectTransform& part) {
    _anchoredPosition = part.anchoredPosition();
    _scale = part.localScale();
    _rotation = part.rotation();
}

void VaneEmojiElementState::RestoreElementState(Engine::RectTransform& part) const {
    part.SetAnchoredPosition(_anchoredPosition);
    part.SetLocalScale(_scale);
    part.SetRotation(_rotation);
}

void VaneEmojiAnimationBase::SaveInitialState() {
    // Drops older states and keeps one slot per element, so indexes match; a null part leaves its
    // slot at the defaults.
    ElementStates.assign(Elements.size(), {});
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        if (Elements[i]) {
            ElementStates[i].SaveElementState(*Elements[i]);
        }
    }
}

void VaneEmojiAnimationBase::RestoreInitialState() {
    // Bounded by both lists: before the first save nothing happens, and parts added since then are
    // left alone.
    for (std::size_t i = 0; i < ElementStates.size() && i < Elements.size(); ++i) {
        if (Elements[i]) {
            ElementStates[i].RestoreElementState(*Elements[i]);
        }
    }
}

void VaneEmojiAnimationBase::StopAllAnimations() {
    Engine::Tweens::KillId(gameObject(), true);
}

Engine::Sequence VaneEmojiAnimationBase::NewFaceSequence(std::function<void()> onComplete, float delay) {
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetLink(gameObject());
    // Has to be the same id that StopAllAnimations kills by.
    s.SetId(gameObject());
    s.SetEase(Engine::Ease::Linear);
    s.SetDelay(delay);
    if (onComplete) {
        s.OnComplete(std::move(onComplete));
    }
    return s;
}

void VaneEmojiAnimationBase::EndAt(Engine::Sequence& s, float seconds) {
    // Never shortens. If the last tween ends at 1.1 s and 1.4 is asked for, 0.3 s of rest is
    // added, and onComplete waits for it.
    const float missing = seconds - s.Duration();
    if (missing > 0) {
        s.AppendInterval(missing);
    }
}

Engine::Tween VaneEmojiAnimationBase::Move(Engine::RectTransform* part, Engine::Vector2 to, float duration) {
    return Engine::Tweens::AnchoredPosition(part, to, duration).SetEase(Constants::SmoothBoth);
}

Engine::Tween VaneEmojiAnimationBase::MoveY(Engine::RectTransform* part, float y, float duration) {
    return Engine::Tweens::AnchoredPositionY(part, y, duration).SetEase(Constants::SmoothBoth);
}

Engine::Tween VaneEmojiAnimationBase::Scale(Engine::RectTransform* part, Engine::Vector3 to, float duration) {
    return Engine::Tweens::LocalScale(part, to, duration).SetEase(Constants::SmoothBoth);
}

Engine::Tween VaneEmojiAnimationBase::ScaleY(Engine::RectTransform* part, float y, float duration) {
    // Width and depth are read now, not when the tween starts, so it would undo a width change
    // made earlier in the same sequence.
    const Engine::Vector3 s = part->localScale();
    return Scale(part, {s.x, y, s.z}, duration);
}

Engine::Tween VaneEmojiAnimationBase::Turn(Engine::RectTransform* part, float z, float duration,
                                           Engine::RotateMode mode) {
    return Engine::Tweens::LocalRotationZ(part, z, duration, mode).SetEase(Constants::SmoothBoth);
}

float VaneEmojiAnimationBase::AngleZ(const Engine::RectTransform* part) {
    float z = part->localEulerAngles().z;
    // Turns 350 into -10 and -180 into 180, so a small offset from the result stays a small turn.
    while (z > 180) {
        z -= 360;
    }
    while (z <= -180) {
        z += 360;
    }
    return z;
}

} // namespace Corvane::UiElements
