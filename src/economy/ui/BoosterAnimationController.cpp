/*
 * Runs the counter and bounce animations of a booster button on one shared sequence, so starting
 * either one ends the other. Animate takes the counter away from the button's view while it counts
 * and gives it back when the sequence is killed, which also completes the returned task. The hint
 * methods only pass calls on to the hint controller where there is one.
 */
#include "economy/ui/BoosterAnimationController.h"

#include "core/tasks/TaskCompletionSource.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Boosters::Views {

void BoosterAnimationController::DescribeCopy(Engine::CopyDescription<BoosterAnimationController>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&BoosterAnimationController::_counter)
        .Reference(&BoosterAnimationController::_bounceAnimationObject)
        .Reference(&BoosterAnimationController::_hintAnimationController)
        .Reference(&BoosterAnimationController::_boosterViewController);
}

BoosterViewController* BoosterAnimationController::View() {
    // Looked up on first use and then kept, so the handle may be left unset as long as the view
    // sits on the same object.
    if (!_boosterViewController.IsSet() && gameObject()) {
        _boosterViewController = gameObject()->GetComponent<BoosterViewController>();
    }
    return _boosterViewController.Get();
}

void BoosterAnimationController::WriteCounter(std::int32_t value) {
    if (Engine::TextComponent* counter = _counter.Get()) {
        counter->SetText(std::to_string(value));
    }
}

Engine::Vector3 BoosterAnimationController::NormalScale() {
    if (!_normalScale) {
        // Measured once and kept. Measuring again during a bounce would take the enlarged scale
        // for the normal one, and the button would grow with each run.
        Engine::Transform* target = _bounceAnimationObject.Get();
        _normalScale = target ? target->localScale() : Engine::Vector3{1, 1, 1};
    }
    return *_normalScale;
}

Core::Tasks::Task<> BoosterAnimationController::Animate(std::int32_t from, std::int32_t to, float delay) {
    // Has to come before updates are switched off: the old run's kill handler switches them on
    // again, which would otherwise undo the next step.
    _seq.Kill(true);
    if (BoosterViewController* view = View()) {
        view->SetIsUpdateEnabled(false);
    }
    WriteCounter(from);
    // No sequence is started here, so no kill handler will give the counter back to the view; it
    // is done by hand.
    if (to == from) {
        if (BoosterViewController* view = View()) {
            view->SetIsUpdateEnabled(true);
        }
        return Core::Tasks::CompletedTask();
    }
    Core::Tasks::TaskCompletionSource<> done;
    // The callbacks can outlive this object, so they hold a handle and test it each time.
    Engine::Handle<BoosterAnimationController> self(this);
    // The steps run one after another: delay, scale up, count, scale down. From 2 to 5 with a
    // delay of 0.5 that is 0.5 + 0.3 + 0.45 + 0.4 = 1.65 seconds.
    _seq = Engine::Tweens::NewSequence();
    _seq.SetLink(gameObject());
    _seq.AppendInterval(delay);
    const Engine::Vector3 normal = NormalScale();
    if (Engine::Transform* bounce = _bounceAnimationObject.Get()) {
        Engine::Tween in = Engine::Tweens::LocalScale(bounce, normal * MaxScale, ScaleInDuration);
        in.SetEase(Engine::Ease::InCubic);
        _seq.Append(in);
    } else {
        // A pause of the same length keeps the timing equal for buttons without a bounce object.
        _seq.AppendInterval(ScaleInDuration);
    }
    // The refresh may write a count of its own, so `from` is written after it and the counting
    // starts from the right number.
    _seq.AppendCallback([self, from] {
        if (BoosterAnimationController* animator = self.Get()) {
            if (BoosterViewController* view = animator->View()) {
                view->UpdateView();
            }
            animator->WriteCounter(from);
        }
    });
    // Shared, so that copies of the callback below all see the last number written.
    auto last = std::make_shared<std::int32_t>(from);
    _seq.Append(
        Engine::Tweens::Value(static_cast<float>(from), static_cast<float>(to),
                              static_cast<float>(to - from) * CounterSwitchTime, [self, last](float value) {
                                  // Halves go to the even neighbour.
                                  const auto rounded = static_cast<std::int32_t>(std::nearbyint(value));
                                  BoosterAnimationController* animator = self.Get();
                                  // The tween gives many values per step; the text is written only
                                  // when the rounded number changes.
                                  if (animator && rounded != *last) {
                                      *last = rounded;
                                      animator->WriteCounter(rounded);
                                  }
                              }));
    if (Engine::Transform* bounce = _bounceAnimationObject.Get()) {
        Engine::Tween out = Engine::Tweens::LocalScale(bounce, normal, ScaleOutDuration);
        out.SetEase(Engine::Ease::OutCubic);
        _seq.Append(out);
    } else {
        _seq.AppendInterval(ScaleOutDuration);
    }
    // Hung on the kill and not on the last step, so an animation that is cut short also gives the
    // counter back and releases whoever awaits the task.
    _seq.OnKill([self, done]() mutable {
        if (BoosterAnimationController* animator = self.Get()) {
            if (BoosterViewController* view = animator->View()) {
                view->SetIsUpdateEnabled(true);
            }
        }
        // Outside the handle test, so the task completes even when the controller is already gone.
        done.TrySetResult();
    });
    return done.GetTask();
}

void BoosterAnimationController::UpdateView() {
    if (BoosterViewController* view = View()) {
        view->UpdateView();
    }
}

void BoosterAnimationController::BounceAnimation(float delay) {
    // Also cuts a running counter animation, whose task completes through its kill handler.
    _seq.Kill(true);
    Engine::Transform* bounce = _bounceAnimationObject.Get();
    if (!bounce) {
        return;
    }
    const Engine::Vector3 normal = NormalScale();
    _seq = Engine::Tweens::NewSequence();
    _seq.SetLink(gameObject());
    _seq.AppendInterval(delay);
    Engine::Tween pulse = Engine::Tweens::LocalScale(bounce, normal * MaxScale, 0.1f);
    // Six yoyo loops of 0.1 seconds are three swells up and back. The number must stay even, or
    // the button would end at 1.2 times its normal size.
    pulse.SetDelay(0.1f).SetLoops(6, Engine::LoopType::Yoyo).SetEase(Engine::Ease::OutQuad);
    _seq.Append(pulse);
}

float BoosterAnimationController::GetAddBounceDelay(bool isEmotion) const {
    const HintAnimationController* hint = _hintAnimationController.Get();
    // Zero means no extra wait on buttons without a hint controller.
    return hint ? hint->GetDelayForAddBounce(isEmotion) : 0.0f;
}

void BoosterAnimationController::PlayHintAnimationEmotion(std::function<void()> action,
                                                          std::function<void()> actionUnlock,
                                                          std::function<void()> onComplete,
                                                          bool isOnboarding) {
    // Without a hint controller none of the three callbacks is called, so a caller must not count
    // on them for other buttons.
    if (HintAnimationController* hint = _hintAnimationController.Get()) {
        hint->PlayEmotion(std::move(action), std::move(actionUnlock), std::move(onComplete), isOnboarding);
    }
}

} // namespace Corvane::Tallyrun::Boosters::Views
