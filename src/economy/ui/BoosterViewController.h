#pragma once

#include "base/Subscription.h"
#include "economy/boosters/IBoosterViewController.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/kit/UIButtonAudioFeedback.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Boosters::Views {

// One booster button of the game window: a count badge while boosters are
// held, a coin price badge when none are held but coins can buy one, a "+N"
// advert badge otherwise, and a tooltip above the button. The parts are set
// by the view's builder; every optional part may stay unset. Main thread only.
class BoosterViewController : public Engine::Behaviour, public IBoosterViewController {
public:
    static void DescribeCopy(Engine::CopyDescription<BoosterViewController>& d);

    static constexpr float TooltipAnimationTime = 0.3f;
    static constexpr float TooltipMoveDelta = 8.0f;
    // Between the tooltip's edges and its text.
    static constexpr float TooltipPadding = 4.0f;

    // How many boosters the rewarded advert of a placement grants; set by
    // whoever knows the rewarded catalogue. Unset answers 0.
    using RewardCountLookup = std::function<std::int32_t(std::string_view placement)>;

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Button> _toolTipButton;
    Engine::Handle<Engine::GameObject> _activeImageContainer;
    Engine::Handle<Engine::GameObject> _inactiveImageContainer;
    Engine::Handle<Engine::GameObject> _activeFrame;
    Engine::Handle<Engine::GameObject> _statusCountView;
    Engine::Handle<Engine::GameObject> _statusAdsReadyView;
    Engine::Handle<Engine::GameObject> _statusCoinsPriceView;
    Engine::Color _activeColor{1, 1, 1, 1};
    Engine::Color _inactiveColor{0.6f, 0.6f, 0.6f, 1};
    Engine::Handle<Engine::Graphic> _statusImage;
    Engine::Handle<Engine::Graphic> _statusPriceImage;
    Engine::Handle<Engine::TextComponent> _countText;
    Engine::Handle<Engine::TextComponent> _priceText;
    Engine::Handle<Engine::Graphic> _adIcon;
    Engine::Handle<Engine::Graphic> _priceBg;
    Engine::Handle<Engine::GameObject> _priceActiveIcon;
    Engine::Handle<Engine::GameObject> _priceInctiveIcon;
    Engine::Handle<Localization::LocalizedTextTextField> _tooltipText;
    Engine::Handle<Engine::CanvasGroup> _toolTipCanvasGroup;
    Engine::Handle<Engine::GameObject> _statusHintReady;
    // The button's click sound: on while subscribed; it sounds only while
    // the button is interactable.
    Engine::Handle<UI::UIButtonAudioFeedback> _audioFeedback;

    // Nothing in the game sets it; when set the button looks and acts disabled.
    bool BoosterUnavailable = false;

    void SetRewardCountLookup(RewardCountLookup lookup) { _rewardCountLookup = std::move(lookup); }
    // The button's transform, for the game window's hand animations.
    Engine::RectTransform* Transform() const;
    bool IsInitialized() const { return _isInitialized; }
    // The parent the add button moves under at the end of a lost game.
    void SetEndGameOverlay(Engine::Handle<Engine::RectTransform> overlay) { _endGameOverlay = overlay; }

    void SetShown(bool shown) override;
    void Initialize(std::shared_ptr<IBoosterViewDataProvider> dataProvider) override;
    void UpdateView() override;
    bool IsLogicEnabled() const override { return _isLogicEnabled; }
    void SetIsLogicEnabled(bool enabled) override { _isLogicEnabled = enabled; }
    void Subscribe(std::function<void()> onClick) override;
    void Unsubscribe() override;
    bool IsActive() const override { return _isActive; }
    void SetActive(bool active) override;
    void ShowToolTip(std::string_view tooltipKey, bool immediately, float hideAfter) override;
    void HideToolTip(bool immediately) override;
    bool IsUpdateEnabled() const override { return _isUpdateEnabled; }
    void SetIsUpdateEnabled(bool enabled) override;
    void MoveAboveEndGameOverlay() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClick();
    void ShowCount(std::int32_t count, bool withPlus);
    void ShowBoosterForPrice();
    void ShowBoosterForAd();
    void SetEnabled(bool isEnabled);
    void StopTooltip();
    void PlaceTooltip(float alpha, Engine::Vector2 position);
    // The tooltip as tall as its text, wrapped at its width: a text of
    // two lines was cut at the top and the bottom of a fixed box.
    void FitTooltip();

    std::function<void()> _onClickAction;
    std::shared_ptr<IBoosterViewDataProvider> _dataProvider;
    RewardCountLookup _rewardCountLookup;
    Engine::Handle<Engine::RectTransform> _endGameOverlay;
    bool _isInitialized = false;
    bool _isUpdateEnabled = true;
    bool _isLogicEnabled = false;
    bool _isActive = false;
    bool _isDestroyed = false;
    std::int32_t _addCount = 0;
    Engine::Vector2 _tooltipStartPos{0, 0};
    Engine::Tween _tooltipFade;
    Engine::Tween _tooltipMove;
    Engine::Tween _tooltipTimer;
    Base::Subscription _clickSubscription;
    Base::Subscription _tooltipClickSubscription;
    Base::Subscription _amountChanged;
    Base::Subscription _themeChanged;
};

// A shared handle to a view the engine owns, for the booster controllers:
// it keeps the component's storage alive, not its object.
std::shared_ptr<IBoosterViewController> Share(BoosterViewController* view);

} // namespace Corvane::Tallyrun::Boosters::Views
