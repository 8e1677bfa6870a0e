#pragma once

#include "economy/boosters/IBoosterButtonAnimator.h"
#include "economy/ui/BoosterViewController.h"
#include "economy/ui/HintAnimationController.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Corvane::Tallyrun::Boosters::Views {

// The counter animation of a booster button after a reward, the bounce that
// invites the player to press the add button, and the hint button's
// emotion. It sits on the same object as the button's view.
class BoosterAnimationController final : public Engine::Behaviour, public IBoosterButtonAnimator {
public:
    static void DescribeCopy(Engine::CopyDescription<BoosterAnimationController>& d);

    static constexpr float MaxScale = 1.2f;
    static constexpr float ScaleInDuration = 0.3f;
    static constexpr float ScaleOutDuration = 0.4f;
    static constexpr float CounterSwitchTime = 0.15f;
    static constexpr float AnimationDelay = 0.5f;

    Engine::Handle<Engine::TextComponent> _counter;
    Engine::Handle<Engine::Transform> _bounceAnimationObject;
    // Only on the hint button.
    Engine::Handle<HintAnimationController> _hintAnimationController;

    // Completes when the counter has reached `to` (or the animation was cut
    // short); at once when there is nothing to count.
    Core::Tasks::Task<> Animate(std::int32_t from, std::int32_t to, float delay) override;
    void UpdateView() override;
    void BounceAnimation(float delay) override;
    float GetAddBounceDelay(bool isEmotion) const override;
    void PlayHintAnimationEmotion(std::function<void()> action, std::function<void()> actionUnlock,
                                  std::function<void()> onComplete, bool isOnboarding) override;

protected:
    void OnDestroy() override { _seq.Kill(); }

private:
    BoosterViewController* View();
    void WriteCounter(std::int32_t value);
    Engine::Vector3 NormalScale();

    Engine::Handle<BoosterViewController> _boosterViewController;
    std::optional<Engine::Vector3> _normalScale;
    Engine::Sequence _seq;
};

} // namespace Corvane::Tallyrun::Boosters::Views
