#pragma once

#include "base/Subscription.h"
#include "economy/ui/views/coins/CoinsCounter.h"
#include "economy/ui/views/coins/CoinsPopupAnimatedObject.h"
#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/windows/AbstractWindowView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Platform {
class IRewardedWrapper;
}
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Tallyrun::Coins {

class AnimatedCoinsValueProvider;
class ICoinsFacade;
class ICoinsValueProvider;

// What the coin box popup uses of the game scene; given to its template.
// Coins and Rewarded are required; Sounds and IsGameScene may be empty (no
// sounds; the game scene is taken as active).
struct CoinsRewardPopupServices {
    std::shared_ptr<ICoinsFacade> Coins;
    std::shared_ptr<Platform::IRewardedWrapper> Rewarded;
    std::shared_ptr<Sound::IPlaybackController> Sounds;
    std::function<bool()> IsGameScene;
    // The popup's texts and the counter's; by default the keys' fallbacks.
    std::shared_ptr<Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();
};

// The coin box popup: the box opening, the amount and the two ways to take
// it, Collect (the coins fly into the popup's counter) and the advert (the
// box's extra coins are added once the advert completes, then fly in). The
// box's coins are in the balance before the popup opens; its counter
// counts from the balance before the box. Every sequence it starts is
// killed when it hides.
class CoinsRewardPopupView : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "economy.coins_reward_popup";
    static constexpr float DelayAfterAnimation = 0.5f;
    static constexpr Engine::Color AdIconEnabledColor{1, 1, 1, 1};
    static constexpr Engine::Color AdIconDisabledColor{173 / 255.0f, 182 / 255.0f, 194 / 255.0f, 1};

    static void DescribeCopy(Engine::CopyDescription<CoinsRewardPopupView>& d);

    Engine::Handle<CoinsCounter> _coinsCounter;
    std::vector<Engine::Handle<CoinsPopupAnimatedObject>> _particles;
    Engine::Handle<CoinsPopupAnimatedObject> _boxCoverAnimatedObject;
    Engine::Handle<Engine::GameObject> _boxCoverShadow;
    Engine::Handle<CoinsPopupAnimatedObject> _coinsCircle;
    Engine::Handle<Engine::RectTransform> _coinsStartPoint;
    std::vector<Engine::Handle<Engine::Image>> _coins;
    Engine::Handle<Engine::TextComponent> _coinsRewardCountText;
    Engine::Handle<Engine::CanvasGroup> _coinsRewardCountGroup;
    Engine::Handle<Engine::TextComponent> _coinsExtraRewardCountText;
    Engine::Handle<Engine::CanvasGroup> _coinsExtraRewardCountGroup;
    Engine::Handle<Engine::TextComponent> _coinsExtraRewardButtonText;
    Engine::Handle<Engine::Button> _collectButton;
    Engine::Handle<Engine::Button> _collectForAdButton;
    Engine::Handle<Engine::Image> _collectForAdButtonIcon;
    CoinsRewardPopupServices Services;

    void Init() override;

    // The controller's steps.
    void SubscribeButtons(std::function<void()> onCollect, std::function<void()> onCollectForAd);
    void PlayStartAnimations();
    void MoveCoinsToStartPositions();
    void SetButtonsInteractable(bool state);
    void SetCoinsRewardCount(std::int32_t rewardCount, std::int32_t extraRewardCount);
    void CalculateIntermediateCoinsValues(bool withAd);
    // The collect path after its click; `close` goes back one window.
    void Collect(std::function<void()> close);
    // The advert path after its click; `close` as for Collect.
    void CollectForAd(std::function<void()> close);

    const std::vector<std::int32_t>& IntermediateValues() const { return _intermediateValues; }
    std::int32_t ShownCount() const;
    // What the counter shows; null before Init.
    ICoinsValueProvider* CounterValue() const;
    std::size_t RunningSequences() const;

protected:
    void OnUnsubscribe() override;
    void OnUnload() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnDestroy() override;

private:
    void Track(Engine::Sequence sequence);
    Engine::Sequence FlyCoins();
    void PlaySound(const char* id) const;
    void OnAdvertDone(bool applied, std::function<void()> close);

    std::shared_ptr<AnimatedCoinsValueProvider> _valueProvider;
    std::vector<Engine::Sequence> _sequences;
    std::vector<std::int32_t> _intermediateValues;
    Base::Subscription _collectClick;
    Base::Subscription _collectForAdClick;
};

} // namespace Corvane::Tallyrun::Coins
