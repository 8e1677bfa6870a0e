#pragma once

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Tallyrun::Boosters::Views {

// The hint button's emotion when a hint finds no pair: the action at once,
// the unlock and then the completion 2.1 s later.
class HintAnimationController final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<HintAnimationController>& d) {
        d.Base<Engine::Behaviour>();
    }

    static constexpr float EmotionDuration = 2.1f;

    void PlayEmotion(std::function<void()> action, std::function<void()> actionUnlock,
                     std::function<void()> onComplete, bool isOnboarding);
    float GetDelayForAddBounce(bool isEmotion) const { return isEmotion ? EmotionDuration : 0.0f; }

protected:
    void OnDestroy() override { _emotionsSequence.Kill(); }

private:
    Engine::Sequence _emotionsSequence;
};

} // namespace Corvane::Tallyrun::Boosters::Views
