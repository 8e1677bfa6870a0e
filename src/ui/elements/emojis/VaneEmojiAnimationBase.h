#pragma once

#include "engine/Behaviour.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

#include <functional>
#include <vector>

namespace Corvane::UiElements {

// A part's start state: anchored position, scale and world rotation.
struct VaneEmojiElementState {
    Engine::Vector2 _anchoredPosition;
    Engine::Vector3 _scale;
    Engine::Quaternion _rotation;

    void SaveElementState(const Engine::RectTransform& part);
    void RestoreElementState(Engine::RectTransform& part) const;
};

// One emoji face: moves, turns and scales its parts in a fixed timeline.
// Every face sequence is linked to the face's object and has it as id, so
// StopAllAnimations reaches it; it calls onComplete at its end. Start
// values are read when PlayAnimation builds the sequence.
class VaneEmojiAnimationBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiAnimationBase>& d) {
        d.Base<Engine::Behaviour>();
    }

    int EmojiId = 0;
    // The parts whose start state is recorded; null entries are skipped.
    std::vector<Engine::RectTransform*> Elements;
    std::vector<VaneEmojiElementState> ElementStates;
    Engine::RectTransform* Rect = nullptr;

    // Builds and starts the face's sequence, its start held back `delay`
    // seconds (the element's pop-in).
    virtual Engine::Sequence PlayAnimation(std::function<void()> onComplete, float delay = 0) = 0;
    virtual void SaveInitialState();
    virtual void RestoreInitialState();
    // Completes every tween of the face (their callbacks run).
    virtual void StopAllAnimations();

protected:
    // A sequence linked to and named by the face's object, calling
    // onComplete at its end.
    Engine::Sequence NewFaceSequence(std::function<void()> onComplete, float delay);
    // Lengthens the sequence to end at `seconds`.
    static void EndAt(Engine::Sequence& s, float seconds);

    // Tweens eased in-out sine; a caller may set another ease after.
    static Engine::Tween Move(Engine::RectTransform* part, Engine::Vector2 to, float duration);
    static Engine::Tween MoveY(Engine::RectTransform* part, float y, float duration);
    static Engine::Tween Scale(Engine::RectTransform* part, Engine::Vector3 to, float duration);
    // The height scale alone.
    static Engine::Tween ScaleY(Engine::RectTransform* part, float y, float duration);
    static Engine::Tween Turn(Engine::RectTransform* part, float z, float duration,
                              Engine::RotateMode mode = Engine::RotateMode::Shortest);
    static Engine::Vector2 At(const Engine::RectTransform* part) { return part->anchoredPosition(); }
    // The z angle in (-180, 180].
    static float AngleZ(const Engine::RectTransform* part);
};

} // namespace Corvane::UiElements
