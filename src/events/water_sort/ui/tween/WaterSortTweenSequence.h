#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class KeyframeAnimator;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

// One step of a named animation: a move from point to point (straight, or
// along a Catmull-Rom path through the control points), optionally scaling,
// followed by a pause; or a pause step that only waits or scales.
struct WaterSortTweenStep {
    std::string stepName;
    bool isPauseStep = false;
    Engine::Handle<Engine::Transform> startPoint;
    Engine::Handle<Engine::Transform> endPoint;
    // None: the sequence component's own object.
    Engine::Handle<Engine::Transform> targetObject;
    bool useCurve = false;
    std::vector<Engine::Handle<Engine::Transform>> controlPoints;
    bool useScale = false;
    Engine::Vector3 startScale{1, 1, 1};
    Engine::Vector3 endScale{1, 1, 1};
    float duration = 0;
    float pauseTime = 0;
    bool useCustomEasing = false;
    Engine::EaseCurve customEasingCurve = LinearCurve();
    Engine::Ease easeType = Engine::Ease::Linear;
    bool useScaleCustomEasing = false;
    Engine::EaseCurve scaleEasingCurve = LinearCurve();
    Engine::Ease scaleEaseType = Engine::Ease::Linear;

    static Engine::EaseCurve LinearCurve() { return Engine::EaseCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }
};

// Animations of a view and its parts made from data rather than code: each
// named animation is a list of steps, with timed show/hide toggles of other
// objects and the start of a keyframe animation of the same name on an
// optional character. Durations, pauses and toggle times are seconds, or
// frames at `globalFrameRate` in frame mode. Every sequence is linked to
// and tagged with this component's object, so it dies with it. Main thread.
class WaterSortTweenSequence final : public Engine::Behaviour {
public:
    enum class TimeMode : std::uint8_t { Seconds = 0, Frames = 1 };
    // Names the editor offers; nothing looks them up.
    enum class AnimationName : std::uint8_t {
        Preparation = 0,
        Flying = 1,
        Watering = 2,
        Landing = 3,
        Calming = 4
    };

    struct TweenAnimation {
        std::string animationName;
        bool loopAnimation = false;
        std::vector<WaterSortTweenStep> steps;
    };
    struct ToggleAction {
        bool enable = false;
        std::int32_t frame = 0;
        float time = 0;
    };
    struct ToggleEvent {
        Engine::Handle<Engine::GameObject> targetObject;
        std::vector<ToggleAction> actions;
    };

    static void DescribeCopy(Engine::CopyDescription<WaterSortTweenSequence>& d);

    // The character whose animation a named animation starts; may be unset.
    Engine::Handle<Engine::KeyframeAnimator> SkeletalGraphic;
    std::vector<TweenAnimation> animations;
    std::int32_t selectedAnimationIndex = 0;
    TimeMode globalTimeMode = TimeMode::Seconds;
    std::int32_t globalFrameRate = 30;
    std::vector<ToggleEvent> toggleEvents;

    // Plays the first animation named exactly `sequenceName`: at its start
    // the character switches to the animation of that name and the first
    // step's target goes to its start point. A name that matches nothing
    // gives an empty sequence that completes at once and touches nothing.
    Engine::Sequence PlaySequenceByName(const std::string& sequenceName);
    // The steps and toggles of `anim`, started.
    Engine::Sequence PlayAnimation(const TweenAnimation& anim);
    // Clears the character's tracks and starts `animationName` on track 0.
    void SetSkeletalAnimation(const std::string& animationName, bool isLoop);
    const std::string& CurrentAnimationName() const { return _currentAnimationName; }

    // For authoring tools.
    std::vector<std::string> GetAnimationNames() const;
    std::vector<WaterSortTweenStep> GetCurrentSteps() const;
    static int GetSkeletalAnimationLengthInFrames() { return 80; }
    static int GetCurrentAnimationLengthInFrames(const std::string&) { return 80; }

private:
    float Seconds(float value) const;
    Engine::Transform* TargetOf(const WaterSortTweenStep& step);
    void AppendPause(Engine::Sequence& sequence, const WaterSortTweenStep& step);
    void AppendMove(Engine::Sequence& sequence, const WaterSortTweenStep& step);

    std::string _currentAnimationName;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
