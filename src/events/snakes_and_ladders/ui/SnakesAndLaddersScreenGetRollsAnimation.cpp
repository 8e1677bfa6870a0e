/*
 * Shows a "+n" badge and sends dice from it to a target, all timed on one sequence. RunAnimation
 * finishes any earlier run, resets the view, then places the badge's appearance, the sound and the
 * flights at computed times. InsertFlight builds each flight. The original die always leaves last,
 * so its arrival resets the view and ends the run after the copies have reported.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenGetRollsAnimation.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

namespace Anim = Constants::Animations::GetRolls;

std::shared_ptr<const Engine::EaseCurve> Curve() {
    return AnimationCurveExt::CreateCurve(Anim::Ease.X1, Anim::Ease.Y1, Anim::Ease.X2, Anim::Ease.Y2);
}

} // namespace

void SnakesAndLaddersScreenGetRollsAnimation::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenGetRollsAnimation>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersScreenGetRollsAnimation::_rt)
        .Reference(&SnakesAndLaddersScreenGetRollsAnimation::_canvasGroup)
        .Reference(&SnakesAndLaddersScreenGetRollsAnimation::_dice)
        .Reference(&SnakesAndLaddersScreenGetRollsAnimation::_counter)
        .Reference(&SnakesAndLaddersScreenGetRollsAnimation::_counterText)
        .Reference(&SnakesAndLaddersScreenGetRollsAnimation::_target);
}

// Also the starting state of a run, since the appearance tweens go from this scale and alpha. It
// does not stop a running sequence.
void SnakesAndLaddersScreenGetRollsAnimation::Reset() {
    if (Engine::RectTransform* rt = _rt.Get()) {
        rt->SetLocalScale(Engine::Vector3::one() * Anim::StartScale);
    }
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
    }
    if (Engine::RectTransform* dice = _dice.Get()) {
        dice->gameObject()->SetActive(false);
        dice->SetLocalPosition({0, 0, 0});
        dice->SetLocalScale(Engine::Vector3::one());
    }
    if (Engine::RectTransform* counter = _counter.Get()) {
        counter->gameObject()->SetActive(false);
        counter->SetLocalScale(Engine::Vector3::one());
    }
}

void SnakesAndLaddersScreenGetRollsAnimation::InsertFlight(float at, Engine::Transform* transform,
                                                           std::function<void()> onArrived) {
    // Read when the flight is built, not when it starts, so later moves of the target are not
    // followed. Without a target the die shrinks where it is and `onArrived` still runs.
    const Engine::Vector3 to = _target.Get() ? _target->position() : transform->position();
    const auto axis = [transform](int index) {
        return [transform, index](float value) {
            // X and Y are separate tweens running together. Each rereads the position and changes
            // its own axis, so neither undoes the other; their different eases bend the path.
            Engine::Vector3 p = transform->position();
            (index == 0 ? p.x : p.y) = value;
            transform->SetPosition(p);
        };
    };
    _sequence.Insert(at, Engine::Tweens::Value([transform] { return transform->position().x; }, axis(0), to.x,
                                               Anim::MoveDuration)
                             .SetEase(Engine::Ease::OutBack));
    _sequence.Insert(at, Engine::Tweens::Value([transform] { return transform->position().y; }, axis(1), to.y,
                                               Anim::MoveDuration)
                             .SetEase(Engine::Ease::OutSine));
    // The tweens hold the plain pointer, so `transform` has to live until its flight ends or the
    // sequence is killed.
    _sequence.Insert(
        at, Engine::Tweens::LocalScale(transform, Anim::FinishScale, Anim::MoveDuration).SetEase(Curve()));
    _sequence.InsertCallback(at + Anim::MoveDuration, std::move(onArrived));
}

void SnakesAndLaddersScreenGetRollsAnimation::RunAnimation(std::uint32_t count,
                                                           std::function<void()> playSound,
                                                           std::function<void(float)> updateCounter,
                                                           std::function<void()> onComplete) {
    // Has to come before Reset and the new setup: completing the old run calls its callbacks, and
    // its own Reset would otherwise hide the new badge.
    _sequence.Kill(true);
    Reset();
    Engine::RectTransform* rt = _rt.Get();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    Engine::RectTransform* dice = _dice.Get();
    Engine::RectTransform* counter = _counter.Get();
    if (count == 0 || !rt || !group || !dice || !counter) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // `count` is not 0 here, so at least one die flies and the division holds. A count of 5 sends
    // 3 dice, each reporting about 1.67.
    const std::uint32_t flying = std::min(count, Anim::MaxDicesCount);
    const float step = static_cast<float>(count) / static_cast<float>(flying);
    counter->gameObject()->SetActive(true);
    // Activated before the copies are made from it, so that they start out active too.
    dice->gameObject()->SetActive(true);
    if (Engine::TextComponent* text = _counterText.Get()) {
        text->SetText("+" + std::to_string(count));
    }
    const auto report = [updateCounter, step] {
        if (updateCounter) {
            updateCounter(step);
        }
    };
    _sequence = Engine::Tweens::NewSequence();
    _sequence.SetLink(gameObject());
    _sequence.Insert(0, Engine::Tweens::Alpha(group, 1, Anim::ShowDuration).SetEase(Curve()));
    _sequence.Join(
        Engine::Tweens::LocalScale(rt, Anim::NormalScale, Anim::ShowDuration).SetEase(Engine::Ease::OutBack));
    _sequence.AppendInterval(Anim::MoveDelay);
    _sequence.AppendCallback([playSound] {
        if (playSound) {
            playSound();
        }
    });
    // The same moment as the sound callback above, worked out as a number because the flights are
    // inserted at absolute times.
    const float moveAt = Anim::ShowDuration + Anim::MoveDelay;
    const auto arrived = [this, report, onComplete = std::move(onComplete)] {
        // The view is hidden and the die back home before the callbacks run, so they find the
        // animation already at rest.
        Reset();
        report();
        if (onComplete) {
            onComplete();
        }
    };
    if (flying == 1) {
        // A single die waits until the badge has shrunk away before it leaves.
        _sequence.Insert(moveAt,
                         Engine::Tweens::LocalScale(counter, 0, Anim::HideCounterDuration).SetEase(Curve()));
        InsertFlight(moveAt + Anim::HideCounterDuration, dice, arrived);
        return;
    }
    float copyAt = moveAt;
    for (std::uint32_t i = 1; i < flying; ++i) {
        copyAt = moveAt + Anim::BetweenMoveDelay * static_cast<float>(i - 1);
        Engine::GameObject* copy = Engine::Object::Instantiate(dice->gameObject(), rt);
        copy->transform()->SetAsFirstSibling();
        // Copies lie exactly on the original, so they look like one die until they leave.
        copy->transform()->SetPosition(dice->position());
        InsertFlight(copyAt, copy->transform(), [copy = Engine::Handle<Engine::GameObject>(copy), report] {
            if (Engine::GameObject* shown = copy.Get()) {
                Engine::Object::Destroy(shown);
            }
            report();
        });
    }
    // `copyAt` now holds the last copy's start. With 3 dice the copies leave at 0.9 and 1.0 s, the
    // badge shrinks from 1.0, and the original leaves at 1.1 and lands at 1.5.
    _sequence.Insert(copyAt, Engine::Tweens::LocalScale(counter, 0, Anim::HideCounterDuration));
    InsertFlight(copyAt + Anim::BetweenMoveDelay, dice, arrived);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
