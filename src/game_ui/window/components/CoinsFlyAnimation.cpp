/*
 * Plays one flight of pooled coins at a time, held in _sequence until it finishes. Play first
 * completes a flight still running, so its callbacks come before the new one is built, then makes
 * up missing coins from the first child and moves them in a straight line. Tweens reach the coins
 * through handles, as a coin may be destroyed in flight.
 */
#include "game_ui/window/components/CoinsFlyAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "session/api/l10n/IPlaybackController.h"

#include <algorithm>

namespace Corvane::Tallyrun::UI::Components {

using namespace Corvane::Engine;

void CoinsFlyAnimation::DescribeCopy(CopyDescription<CoinsFlyAnimation>& d) {
    d.Reference(&CoinsFlyAnimation::_target).Field(&CoinsFlyAnimation::Sounds);
}

void CoinsFlyAnimation::SetTarget(Transform* target) {
    if (target) {
        _target = target;
    }
}

void CoinsFlyAnimation::Stop() {
    if (_sequence) {
        // Moved out first: the completion clears the field.
        Sequence running = *_sequence;
        running.Complete();
        _sequence.reset();
    }
}

void CoinsFlyAnimation::Play(Transform* target, int count, Transform* from,
                             std::function<void(int, int)> onStepComplete, std::function<void()> onComplete,
                             float completeDelay) {
    Transform* to = target ? target : _target.Get();
    // Leaves before Stop, so a running flight goes on, and neither callback of this call is ever
    // run.
    if (!to || transform()->childCount() == 0) {
        return;
    }
    Stop();

    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback([sounds = Sounds] {
        if (sounds) {
            sounds->PlaySound(Sound, 0);
        }
    });
    // A count of 0 or less still flies one coin, and 50 is cut to 20.
    const int wanted = std::max(1, std::min(count, MaxCoins));
    while (transform()->childCount() < wanted) {
        Object::Instantiate(transform()->GetChild(0)->gameObject(), transform());
    }
    // The child count, not wanted: after a play of 12, a play of 5 flies 12 and reports 12 to
    // onStepComplete.
    const int coins = transform()->childCount();
    // Read once, so a target that moves during the flight is not followed.
    const Vector3 start = from ? from->position() : transform()->position();
    const Vector3 end = to->position();
    const Vector3 scale = to->localScale();
    for (int k = 0; k < coins; ++k) {
        Transform* coin = transform()->GetChild(k);
        coin->gameObject()->SetActive(true);
        coin->SetLocalScale({0, 0, 0});
        coin->SetPosition(start);
        // Inserted at 0, not joined: a joined item would start after the
        // previous coin's delay, and the coins would leave one by one.
        sequence.Insert(0, Tweens::LocalScale(coin, scale, FlyDuration).SetDelay(FlyDelay));
        Handle<Transform> handle(coin);
        Tween move = Tweens::Value(0, 1, FlyDuration, [handle, start, end](float t) {
            if (Transform* c = handle.Get()) {
                c->SetPosition(start + (end - start) * t);
            }
        });
        move.SetDelay(FlyDelay).OnComplete([handle, k, coins, onStepComplete] {
            if (onStepComplete) {
                onStepComplete(k, coins);
            }
            if (Transform* c = handle.Get()) {
                c->gameObject()->SetActive(false);
            }
        });
        sequence.Insert(0, move);
    }
    // The coins land together at 0.04 + 0.3 = 0.34 seconds, and completion follows completeDelay
    // later.
    sequence.AppendInterval(completeDelay);
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared first, so onComplete already finds IsPlaying() false.
        _sequence.reset();
        if (onComplete) {
            onComplete();
        }
    });
    sequence.SetLink(gameObject());
    _sequence = sequence;
}

} // namespace Corvane::Tallyrun::UI::Components
