/*
 * Runs an emotion's action at once and leaves its two follow-ups to a tween sequence that the
 * controller keeps and ties to its own object.
 */
#include "economy/ui/HintAnimationController.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Boosters::Views {

void HintAnimationController::PlayEmotion(std::function<void()> action, std::function<void()> actionUnlock,
                                          std::function<void()> onComplete, bool /*isOnboarding*/) {
    // The earlier sequence is ended before the new action runs, since the member holds just one.
    _emotionsSequence.Kill(true);
    if (action) {
        action();
    }
    _emotionsSequence = Engine::Tweens::NewSequence();
    _emotionsSequence.SetLink(gameObject());
    _emotionsSequence.AppendInterval(EmotionDuration);
    _emotionsSequence.AppendCallback([unlock = std::move(actionUnlock), complete = std::move(onComplete)] {
        if (unlock)
            unlock();
        if (complete)
            complete();
    });
}

} // namespace Corvane::Tallyrun::Boosters::Views
