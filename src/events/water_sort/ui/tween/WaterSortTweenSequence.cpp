/*
 * Builds tween sequences from lists of steps, each a move or a pause, found by animation name.
 * PlaySequenceByName wraps PlayAnimation, which appends the steps in order through AppendMove and
 * AppendPause and then inserts the timed object toggles. Building has side effects: the step
 * helpers place and scale their targets at once, so callbacks at the start of the sequence put the
 * first target back before it plays. Callbacks hold handles, not raw pointers, because objects may
 * be gone by the time they fire.
 */
#include "events/water_sort/ui/tween/WaterSortTweenSequence.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Engine::Vector3;

constexpr int PathResolution = 10;

// Not clamped: k = 2 steps past b by the distance from a to b, which the curve code uses to mirror
// a neighbour.
Vector3 Along(Vector3 a, Vector3 b, float k) {
    return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
}

// A Catmull-Rom curve through `through` as cubic Bézier segments in the
// engine path's order (waypoint, handle after the previous point, handle
// before the waypoint); the ends get mirrored neighbours, so the curve
// leaves and reaches them along their chords.
std::vector<Vector3> CatmullRomAsBezier(const std::vector<Vector3>& through) {
    // Needs at least two points, since the mirrored ends read through[1] and through[n - 2]. The
    // first point is not emitted, so n points give 3 * (n - 1) entries.
    std::vector<Vector3> points;
    const std::size_t n = through.size();
    const auto at = [&through, n](std::ptrdiff_t i) {
        if (i < 0) {
            return Along(through[1], through[0], 2);
        }
        if (static_cast<std::size_t>(i) >= n) {
            return Along(through[n - 2], through[n - 1], 2);
        }
        return through[static_cast<std::size_t>(i)];
    };
    // Signed, because the first pass asks for index -1. For x values 0, 6, 12 that neighbour is
    // -6, and the first segment is waypoint 6 with handles 0 + 12 / 6 = 2 and 6 - 12 / 6 = 4.
    for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(n); ++i) {
        const Vector3 p0 = at(i - 1);
        const Vector3 p1 = at(i);
        const Vector3 p2 = at(i + 1);
        const Vector3 p3 = at(i + 2);
        points.push_back(p2);
        points.push_back({p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p1.z + (p2.z - p0.z) / 6});
        points.push_back({p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.z - (p3.z - p1.z) / 6});
    }
    return points;
}

// A straight move of the world position from wherever it is when the tween
// starts.
Engine::Tween StraightMove(Engine::Transform* target, Vector3 end, float duration) {
    // Shared by both callbacks: OnStart writes the starting position and the update reads it.
    // Reading it at build time would miss whatever moves the target before this tween's turn.
    auto from = std::make_shared<Vector3>();
    const Engine::Handle<Engine::Transform> handle(target);
    Engine::Tween move = Engine::Tweens::Value(0, 1, duration, [handle, from, end](float k) {
        if (Engine::Transform* t = handle.Get()) {
            t->SetPosition(Along(*from, end, k));
        }
    });
    move.OnStart([handle, from] {
        if (Engine::Transform* t = handle.Get()) {
            *from = t->position();
        }
    });
    return move;
}

} // namespace

void WaterSortTweenSequence::DescribeCopy(Engine::CopyDescription<WaterSortTweenSequence>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&WaterSortTweenSequence::selectedAnimationIndex)
        .Field(&WaterSortTweenSequence::globalTimeMode)
        .Field(&WaterSortTweenSequence::globalFrameRate);
}

// Converts a step's time to seconds: 45 in Frames mode at 30 frames a second is 1.5. In any other
// mode, or with a rate of 0, the value is taken as seconds already, which also avoids dividing by
// zero.
float WaterSortTweenSequence::Seconds(float value) const {
    return globalTimeMode == TimeMode::Frames && globalFrameRate != 0
               ? value / static_cast<float>(globalFrameRate)
               : value;
}

// A step without a live target object acts on this component's own transform.
Engine::Transform* WaterSortTweenSequence::TargetOf(const WaterSortTweenStep& step) {
    Engine::Transform* target = step.targetObject.Get();
    return target ? target : transform();
}

void WaterSortTweenSequence::SetSkeletalAnimation(const std::string& animationName, bool isLoop) {
    if (Engine::KeyframeAnimator* character = SkeletalGraphic.Get()) {
        character->ClearTracks();
        character->SetAnimation(0, animationName, isLoop);
    }
}

Engine::Sequence WaterSortTweenSequence::PlaySequenceByName(const std::string& sequenceName) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    // The first match wins when names repeat. An unknown name returns the sequence empty but still
    // linked, and leaves _currentAnimationName as it was.
    const auto found =
        std::find_if(animations.begin(), animations.end(),
                     [&sequenceName](const TweenAnimation& a) { return a.animationName == sequenceName; });
    if (found == animations.end()) {
        return sequence;
    }
    _currentAnimationName = sequenceName;
    const TweenAnimation& animation = *found;
    const Engine::Handle<WaterSortTweenSequence> self(this);
    // Runs when playback starts, because building the later steps has already moved the target:
    // for steps A to B and B to C it stands at B after the build, and this returns it to A with
    // its first scale. The name, loop flag and first step are captured by copy, so later edits to
    // the animations list cannot leave them dangling.
    sequence.InsertCallback(
        0, [self, name = animation.animationName, loop = animation.loopAnimation,
            first = animation.steps.empty() ? WaterSortTweenStep{} : animation.steps.front()] {
            WaterSortTweenSequence* component = self.Get();
            if (!component) {
                return;
            }
            if (component->SkeletalGraphic.Get()) {
                component->SetSkeletalAnimation(name, loop);
            }
            if (const Engine::Transform* start = first.startPoint.Get()) {
                Engine::Transform* target = component->TargetOf(first);
                target->SetPosition(start->position());
                if (first.useScale) {
                    target->SetLocalScale(first.startScale);
                }
            }
        });
    sequence.Append(PlayAnimation(animation));
    return sequence;
}

// Holds the target at its start point for the step's duration, filling the time with a scale tween
// if the step scales and with a plain interval otherwise. Without a start point the step is
// dropped along with its duration, so later steps begin earlier. pauseTime plays no part here.
void WaterSortTweenSequence::AppendPause(Engine::Sequence& sequence, const WaterSortTweenStep& step) {
    const Engine::Transform* start = step.startPoint.Get();
    if (!start) {
        return;
    }
    Engine::Transform* target = TargetOf(step);
    target->SetPosition(start->position());
    if (step.useScale) {
        target->SetLocalScale(step.startScale);
        sequence.Append(Engine::Tweens::LocalScale(target, step.endScale, Seconds(step.duration)));
    } else {
        sequence.AppendInterval(Seconds(step.duration));
    }
}

// Appends one move, an optional scale beside it and a trailing pause. If either end point is
// missing nothing is added, not even the pause.
void WaterSortTweenSequence::AppendMove(Engine::Sequence& sequence, const WaterSortTweenStep& step) {
    const Engine::Transform* start = step.startPoint.Get();
    const Engine::Transform* end = step.endPoint.Get();
    if (!start || !end) {
        return;
    }
    Engine::Transform* target = TargetOf(step);
    target->SetPosition(start->position());
    const float duration = Seconds(step.duration);
    // Positions are read once, while building; points that move afterwards do not change the
    // route.
    std::vector<Vector3> through{start->position()};
    if (step.useCurve) {
        for (const Engine::Handle<Engine::Transform>& point : step.controlPoints) {
            // Control points that no longer exist are left out, and the curve runs through the
            // rest.
            if (const Engine::Transform* p = point.Get()) {
                through.push_back(p->position());
            }
        }
    }
    through.push_back(end->position());
    Engine::Tween move =
        through.size() > 2
            ? Engine::Tweens::PathPosition(target, CatmullRomAsBezier(through), duration, PathResolution)
            : StraightMove(target, end->position(), duration);
    if (step.useCustomEasing) {
        move.SetEase(step.customEasingCurve);
    } else {
        move.SetEase(step.easeType);
    }
    sequence.Append(move);
    if (step.useScale) {
        target->SetLocalScale(step.startScale);
        // Uses the same duration as the move and is joined right after it is appended, so both run
        // side by side; the scale has its own easing choice.
        Engine::Tween scale = Engine::Tweens::LocalScale(target, step.endScale, duration);
        if (step.useScaleCustomEasing) {
            scale.SetEase(step.scaleEasingCurve);
        } else {
            scale.SetEase(step.scaleEaseType);
        }
        sequence.Join(scale);
    }
    // Appended last, so the pause follows the move: a pauseTime of 15 frames at 30 a second holds
    // for half a second.
    sequence.AppendInterval(Seconds(step.pauseTime));
}

Engine::Sequence WaterSortTweenSequence::PlayAnimation(const TweenAnimation& anim) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    if (!anim.steps.empty()) {
        if (const Engine::Transform* start = anim.steps.front().startPoint.Get()) {
            const WaterSortTweenStep& first = anim.steps.front();
            Engine::Transform* target = TargetOf(first);
            const Engine::Handle<Engine::Transform> handle(target);
            // The start position is captured by value now and applied at playback, undoing the
            // placement that later steps do during the build. The first step's scale, in contrast,
            // is set right here and not in the callback.
            sequence.AppendCallback([handle, at = start->position()] {
                if (Engine::Transform* t = handle.Get()) {
                    t->SetPosition(at);
                }
            });
            if (first.useScale) {
                target->SetLocalScale(first.startScale);
            }
        }
    }
    for (const WaterSortTweenStep& step : anim.steps) {
        if (step.isPauseStep) {
            AppendPause(sequence, step);
        } else {
            AppendMove(sequence, step);
        }
    }
    // The toggles belong to the component, not to one animation, so each animation built here gets
    // all of them, timed from the start of its own sequence and independent of its steps.
    for (const ToggleEvent& toggle : toggleEvents) {
        if (!toggle.targetObject.Get()) {
            continue;
        }
        for (const ToggleAction& action : toggle.actions) {
            // Frames and seconds are separate fields here: frame 45 at a rate of 30 fires at 1.5
            // seconds, while in any other mode, or with a rate of 0, action.time is used and the
            // frame ignored.
            const float at = globalTimeMode == TimeMode::Frames && globalFrameRate != 0
                                 ? static_cast<float>(action.frame) / static_cast<float>(globalFrameRate)
                                 : action.time;
            sequence.InsertCallback(at, [object = toggle.targetObject, enable = action.enable] {
                // Checked again when it fires, as the object can be destroyed between building and
                // playing.
                if (Engine::GameObject* o = object.Get()) {
                    o->SetActive(enable);
                }
            });
        }
    }
    return sequence;
}

// Names come in stored order, so a position in this list is also a valid selectedAnimationIndex.
std::vector<std::string> WaterSortTweenSequence::GetAnimationNames() const {
    std::vector<std::string> names;
    names.reserve(animations.size());
    for (const TweenAnimation& a : animations) {
        names.push_back(a.animationName);
    }
    return names;
}

std::vector<WaterSortTweenStep> WaterSortTweenSequence::GetCurrentSteps() const {
    // A negative or too large index, including any index into an empty list, gives no steps. The
    // result is a copy, so changing it leaves the animation untouched.
    if (selectedAnimationIndex < 0 || static_cast<std::size_t>(selectedAnimationIndex) >= animations.size()) {
        return {};
    }
    return animations[static_cast<std::size_t>(selectedAnimationIndex)].steps;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
