/*
 * Supplies hand-made sequences for two state changes and nothing for the rest. Both builders
 * change the parts at once, before the sequence plays, so a sequence should be requested only when
 * it is about to run. Their completion handlers set the final values first and call onComplete
 * last, so the caller hears of the end when the parts are at rest.
 */
#include "events/holiday/ui/steps/EventPreparationStepItemTransition.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace Tweens = Engine::Tweens;
using State = EventPreparationStepState;

void EventPreparationStepItemTransition::DescribeCopy(
    Engine::CopyDescription<EventPreparationStepItemTransition>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&EventPreparationStepItemTransition::_scaleUp)
        .Field(&EventPreparationStepItemTransition::_scaleDown)
        .Reference(&EventPreparationStepItemTransition::_bigBackgroundRectTransform)
        .Reference(&EventPreparationStepItemTransition::_smallBackgroundRectTransform)
        .Reference(&EventPreparationStepItemTransition::_giftBoxRectTransform)
        .Reference(&EventPreparationStepItemTransition::_lockedGiftBox)
        .Reference(&EventPreparationStepItemTransition::_progressCanvasGroup)
        .Reference(&EventPreparationStepItemTransition::_textRectTransform);
}

std::optional<Engine::Sequence> EventPreparationStepItemTransition::GetSequence(
    State lastState, State state, std::function<void()> updateView, std::function<void()> onComplete) {
    if (lastState == State::Locked && state == State::CurrentEmpty) {
        return Unlock(std::move(onComplete));
    }
    if (lastState == State::CurrentEmpty && state == State::Current) {
        return PopIn(std::move(updateView), std::move(onComplete));
    }
    // An empty result means that neither callback was or will be called; the caller has to draw
    // the change itself.
    return std::nullopt;
}

Engine::Sequence EventPreparationStepItemTransition::Unlock(std::function<void()> onComplete) {
    Engine::RectTransform* big = _bigBackgroundRectTransform.Get();
    Engine::RectTransform* small = _smallBackgroundRectTransform.Get();
    Engine::Image* lock = _lockedGiftBox.Get();
    // The full size has to be read before the big background shrinks to the small one's size
    // below, as it is the target of the growth.
    const Engine::Vector2 bigSize = big ? big->sizeDelta() : Engine::Vector2{};
    Engine::Sequence s = Tweens::NewSequence();
    if (big) {
        big->gameObject()->SetActive(true);
        if (small) {
            // With a small background of 60 and a big one of 100, the big one takes over at 60 and
            // grows to 100, so the swap does not jump.
            big->SetSizeDelta(small->sizeDelta());
        }
        s.Join(Tweens::SizeDelta(big, bigSize, DurationDefault));
    }
    if (small) {
        small->gameObject()->SetActive(false);
    }
    if (lock) {
        s.Join(Tweens::Alpha(lock, 0, DurationDefault));
    }
    s.OnComplete([big, bigSize, lock, onComplete = std::move(onComplete)] {
        if (big) {
            // Also restores the size after an early end; a size left halfway would be read as the
            // full one by the next run.
            big->SetSizeDelta(bigSize);
        }
        if (lock) {
            // The fade left alpha at 0. White brings it back to 1 while the object is being
            // hidden, so the lock is visible when next activated.
            lock->SetColor(Engine::Color::white());
            lock->gameObject()->SetActive(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
    return s;
}

Engine::Sequence EventPreparationStepItemTransition::PopIn(std::function<void()> updateView,
                                                           std::function<void()> onComplete) {
    // The new state is drawn before anything is scaled down, because the parts that pop in may
    // only become active through it.
    if (updateView) {
        updateView();
    }
    Engine::RectTransform* parts[] = {_textRectTransform.Get(), _giftBoxRectTransform.Get()};
    Engine::CanvasGroup* ring = _progressCanvasGroup.Get();
    for (Engine::RectTransform* part : parts) {
        if (part) {
            // Set right away rather than by a tween, so the parts are not seen at full size before
            // the sequence starts.
            part->SetLocalScale({0, 0, 0});
        }
    }
    if (ring) {
        ring->SetAlpha(0);
    }
    Engine::Sequence s = Tweens::NewSequence();
    // The first part present opens a new step and the other joins it, so both scale together even
    // if one is missing.
    const auto scaleBoth = [&](Engine::Vector3 to, float duration) {
        bool first = true;
        for (Engine::RectTransform* part : parts) {
            if (part) {
                first ? s.Append(Tweens::LocalScale(part, to, duration))
                      : s.Join(Tweens::LocalScale(part, to, duration));
                first = false;
            }
        }
        if (first) {
            // With neither part present, an empty interval keeps the step's length.
            s.AppendInterval(duration);
        }
    };
    scaleBoth({1, 1, 1}, Duration12);
    if (ring) {
        s.Join(Tweens::Alpha(ring, 1, Duration12));
    }
    // With the default scales the parts go from 0 to 1, 1.05, 0.88 and back to 1, in 0.2 + 0.1 + 2
    // / 12 s, about 0.47 s.
    scaleBoth(_scaleUp, Duration6);
    scaleBoth(_scaleDown, Duration5);
    scaleBoth({1, 1, 1}, Duration5);
    s.OnComplete([parts, ring, onComplete = std::move(onComplete)] {
        for (Engine::RectTransform* part : parts) {
            if (part) {
                const Engine::Vector3 scale = part->localScale();
                part->SetLocalScale({1, 1, scale.z});
            }
        }
        if (ring) {
            ring->SetAlpha(1);
        }
        if (onComplete) {
            onComplete();
        }
    });
    return s;
}

} // namespace Corvane::Tallyrun::Events::Preparation
