#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "ui/elements/effects/VanePopupAnimation.h"
#include "ui/windows/IWindowView.h"

#include <functional>

namespace Corvane::Tallyrun::Coins {

// The coin box popup's show and hide: the kit's popup animation (`_popup`,
// on a part of its own, with the back and the body) and, when the counter
// rectangle is set and CoinsCounterAnimationEnabled, the counter sliding
// down from vertical 0 on show and back up on hide over 0.2 s, out-cubic.
class CoinsRewardPopupAnimation : public Engine::Behaviour,
                                  public VaneUI::IShowAnimation,
                                  public VaneUI::IHideAnimation {
public:
    static constexpr float CounterAnimationDuration = 0.2f;

    static void DescribeCopy(Engine::CopyDescription<CoinsRewardPopupAnimation>& d);

    Engine::Handle<UiElements::VanePopupAnimation> _popup;
    Engine::Handle<Engine::RectTransform> _counterTransform;
    bool CoinsCounterAnimationEnabled = true;

    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;

protected:
    // Runs after the show has started; nothing here.
    virtual void OnPlayShow() {}
    void OnDestroy() override;

private:
    Engine::Tween _counter;
};

} // namespace Corvane::Tallyrun::Coins
