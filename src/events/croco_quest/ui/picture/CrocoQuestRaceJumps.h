#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Engine {
class Image;
class RectTransform;
} // namespace Corvane::Engine

// The race picture's jumps as tween sequences: the group's jump from one
// point to the next (a squat, the jump with its in-air stretches, the
// bounces after the landing) and a marker's jump off the start point into
// the water. Every tween of a jump is eased with JumpEase; a jump is a
// straight move with an arc of height·4t(1−t) on top.
namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestRaceJumps {

// Durations and delays in seconds.
struct JumpSettings {
    Engine::Ease JumpEase = Engine::Ease::InOutQuad;
    float JumpValue = 60;
    float JumpFailValue = 80;
    Engine::Vector3 SquattingBeforeJumpScale{1.4f, 0.9f, 1};
    float SquattingBeforeJumpDuration = 0.1f;
    float JumpDuration = 0.35f;
    float JumpFailDuration = 0.42f;
    Engine::Vector3 JumpScale1Value{0.9f, 1.1f, 1};
    float JumpScale1Duration = 0.07f;
    Engine::Vector3 JumpScale2Value{1.15f, 0.85f, 1};
    float JumpScale2Duration = 0.1f;
    float JumpScale2Delay = 0.07f;
    Engine::Vector3 JumpScale3Value{0.8f, 1.1f, 1};
    float JumpScale3Duration = 0.06f;
    float JumpScale3Delay = 0.17f;
    Engine::Vector3 BounceScale1Value{1.05f, 0.95f, 1};
    float BounceScale1Duration = 0.07f;
    Engine::Vector3 BounceScale2Value{0.95f, 1.05f, 1};
    float BounceScale2Duration = 0.1f;
    float BounceScaleReleaseDuration = 0.48f;

    // From the squat to the end of the release: 1.1 s by default.
    float FullDuration() const {
        return SquattingBeforeJumpDuration + JumpDuration + BounceScale1Duration + BounceScale2Duration +
               BounceScaleReleaseDuration;
    }
};

// The group's jump from where it stands to `to`: `onTakeOff` after the
// squat, `onLanded` at the landing (before the bounces). Linked to the
// group's object; the caller keeps the sequence to kill it.
Engine::Sequence GroupJump(Engine::RectTransform& group, Engine::Vector2 to, const JumpSettings& settings,
                           std::function<void()> onTakeOff, std::function<void()> onLanded);

// A marker's jump off the start point to `to`, `JumpFailValue` high:
// `onTakeOff` after its squat, `onTouched` as it touches the water.
Engine::Sequence JumpOff(Engine::RectTransform& marker, Engine::Vector2 to, const JumpSettings& settings,
                         std::function<void()> onTakeOff, std::function<void()> onTouched);

// Sinks `image`'s object by `depth` while it fades over `seconds`, then
// destroys it.
void Sink(Engine::Image& image, float depth, float seconds);

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestRaceJumps
