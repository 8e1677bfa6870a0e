/*
 * Keeps one booster button in step with its data provider and runs its tooltip. Initialize comes
 * first and ties the view to the provider; Subscribe then adds the click action and refreshes on
 * amount changes. State changes lead to UpdateView, which resets the badges and picks one case
 * anew, so no earlier state has to be undone. The tooltip is independent of that: its fade, move
 * and timer are stopped before a new show or hide begins. OnDestroy raises a flag that makes later
 * refreshes and tooltip calls return at once.
 */
#include "economy/ui/BoosterViewController.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/Constants.h"
#include "ui/elements/KitButtonAnimations.h"

#include <cmath>
#include <string>

namespace Corvane::Tallyrun::Boosters::Views {

// The provider, reward lookup, subscriptions, tweens and state flags are not listed. A new part
// handle or authored colour has to be added here to take part in a copy.
void BoosterViewController::DescribeCopy(Engine::CopyDescription<BoosterViewController>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&BoosterViewController::_button)
        .Reference(&BoosterViewController::_toolTipButton)
        .Reference(&BoosterViewController::_activeImageContainer)
        .Reference(&BoosterViewController::_inactiveImageContainer)
        .Reference(&BoosterViewController::_activeFrame)
        .Reference(&BoosterViewController::_audioFeedback)
        .Reference(&BoosterViewController::_statusCountView)
        .Reference(&BoosterViewController::_statusAdsReadyView)
        .Reference(&BoosterViewController::_statusCoinsPriceView)
        .Reference(&BoosterViewController::_statusImage)
        .Reference(&BoosterViewController::_statusPriceImage)
        .Reference(&BoosterViewController::_countText)
        .Reference(&BoosterViewController::_priceText)
        .Reference(&BoosterViewController::_adIcon)
        .Reference(&BoosterViewController::_priceBg)
        .Reference(&BoosterViewController::_priceActiveIcon)
        .Reference(&BoosterViewController::_priceInctiveIcon)
        .Reference(&BoosterViewController::_tooltipText)
        .Reference(&BoosterViewController::_toolTipCanvasGroup)
        .Reference(&BoosterViewController::_statusHintReady)
        .Reference(&BoosterViewController::_endGameOverlay)
        .Field(&BoosterViewController::_activeColor)
        .Field(&BoosterViewController::_inactiveColor)
        .Field(&BoosterViewController::BoosterUnavailable);
}

namespace {

const Engine::EaseCurve& TooltipAppearCurve() {
    // Built on the first call and then shared by the views that show a tooltip.
    static const Engine::EaseCurve curve =
        UiElements::AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
    return curve;
}

// This helper and the two below skip an empty handle. That is what lets a builder leave out
// optional parts while UpdateView treats every button alike.
void Show(const Engine::Handle<Engine::GameObject>& part, bool shown) {
    if (Engine::GameObject* object = part.Get()) {
        object->SetActive(shown);
    }
}

void Paint(const Engine::Handle<Engine::Graphic>& part, Engine::Color color) {
    if (Engine::Graphic* graphic = part.Get()) {
        graphic->SetColor(color);
    }
}

void Write(const Engine::Handle<Engine::TextComponent>& part, const std::string& text) {
    if (Engine::TextComponent* field = part.Get()) {
        field->SetText(text);
    }
}

} // namespace

// Falls back to the view's own rectangle when no button is set.
Engine::RectTransform* BoosterViewController::Transform() const {
    if (Engine::Button* button = _button.Get()) {
        return button->rectTransform();
    }
    return rectTransform();
}

void BoosterViewController::SetShown(bool shown) {
    if (gameObject()) {
        gameObject()->SetActive(shown);
    }
}

void BoosterViewController::Initialize(std::shared_ptr<IBoosterViewDataProvider> dataProvider) {
    // A repeated call is ignored, even with another provider. A null provider leaves the view
    // uninitialized, so a later call can still succeed.
    if (_isInitialized || _isDestroyed || !dataProvider) {
        return;
    }
    _isInitialized = true;
    _isLogicEnabled = true;
    _dataProvider = std::move(dataProvider);
    // Read once here; a later change of the provider's added count does not reach the advert
    // badge.
    _addCount = _dataProvider->GetAddedCount();
    if (Engine::Button* button = _button.Get()) {
        // The callbacks capture `this`, so the subscriptions are kept as members and the two click
        // ones are dropped in OnDestroy.
        _clickSubscription = button->onClick().Subscribe([this] { OnClick(); });
    }
    if (Engine::Button* tooltipButton = _toolTipButton.Get()) {
        _tooltipClickSubscription = tooltipButton->onClick().Subscribe([this] { HideToolTip(false); });
    }
    // The colours follow the theme from here on.
    _themeChanged = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { UpdateView(); });
    UpdateView();
    if (Localization::LocalizedTextTextField* tooltip = _tooltipText.Get()) {
        // The text's resting place, which ShowToolTip moves it back to. It has to be read before
        // the first show or hide shifts the text.
        _tooltipStartPos = tooltip->rectTransform()->anchoredPosition();
    }
}

void BoosterViewController::Subscribe(std::function<void()> onClick) {
    // Needs Initialize first: the provider is used below without a null check.
    if (!_isInitialized || _isDestroyed) {
        return;
    }
    // Subscribing again replaces the earlier action and amount subscription, so there is one of
    // each at a time.
    _onClickAction = std::move(onClick);
    if (UI::UIButtonAudioFeedback* sound = _audioFeedback.Get()) {
        sound->SetEnabled(true);
    }
    _amountChanged = _dataProvider->AmountChanged().Subscribe([this] {
        // Changes arriving while updates are off are not queued; SetIsUpdateEnabled(true)
        // refreshes once from the current amount. The flag holds back only these automatic
        // refreshes, not direct calls to UpdateView.
        if (_isUpdateEnabled) {
            UpdateView();
        }
    });
    if (_isUpdateEnabled) {
        UpdateView();
    }
}

void BoosterViewController::Unsubscribe() {
    // The button's own click subscription stays, so a press after this just refreshes the view.
    _onClickAction = nullptr;
    _amountChanged = {};
    if (UI::UIButtonAudioFeedback* sound = _audioFeedback.Get()) {
        sound->SetEnabled(false);
    }
}

void BoosterViewController::SetIsUpdateEnabled(bool enabled) {
    _isUpdateEnabled = enabled;
    if (enabled) {
        UpdateView();
    }
}

void BoosterViewController::OnEnable() {
    // Brings the view up to date with changes made while it was inactive; before Initialize it has
    // no effect.
    UpdateView();
}

void BoosterViewController::OnClick() {
    if (_isLogicEnabled && _onClickAction) {
        // The action may unsubscribe this view; it runs from a copy.
        const std::function<void()> action = _onClickAction;
        action();
    }
    UpdateView();
}

void BoosterViewController::UpdateView() {
    if (!_isInitialized || _isDestroyed) {
        return;
    }
    // Every badge is hidden first, so whichever branch follows has to show just its own.
    Show(_statusCountView, false);
    Show(_statusAdsReadyView, false);
    Show(_statusHintReady, true);
    Show(_statusCoinsPriceView, false);
    // The starting point for branches that return early: with a price below 1 the button stays
    // enabled and shows no badge.
    SetEnabled(true);
    if (_dataProvider->IsFree()) {
        // With a purchasable provider a count of zero hides the badge and leaves the button
        // enabled, so a free booster shows no number.
        ShowCount(0, false);
    } else if (!_dataProvider->IsPurchasable()) {
        ShowCount(_dataProvider->CurrentAmount(), false);
    } else if (const std::int32_t held = _dataProvider->CurrentAmount(); held >= 1) {
        // The order decides: holding 3 shows "3" even when coins are plentiful; holding 0 shows
        // the price if the coins suffice, and the advert otherwise.
        ShowCount(held, false);
    } else if (_dataProvider->IsEnoughCoinsToBuy()) {
        ShowBoosterForPrice();
    } else {
        ShowBoosterForAd();
    }
}

void BoosterViewController::ShowCount(std::int32_t count, bool withPlus) {
    // Zero means different things here. A purchasable booster can still be bought or earned, so
    // the badge goes and the button stays enabled; for one that cannot be bought the badge reads
    // "0" and the button is disabled.
    if (count < 1 && _dataProvider->IsPurchasable()) {
        Show(_statusCountView, false);
        Write(_countText, "");
        SetEnabled(true);
        return;
    }
    Show(_statusCountView, true);
    // ShowCount(3, true) writes "+3" and ShowCount(3, false) writes "3"; zero gets no plus.
    Write(_countText, (withPlus && count > 0 ? "+" : "") + std::to_string(count));
    SetEnabled(count > 0);
}

void BoosterViewController::ShowBoosterForPrice() {
    const std::int32_t price = _dataProvider->GetPrice();
    if (price < 1) {
        return;
    }
    Paint(_statusPriceImage, _activeColor);
    Show(_statusCoinsPriceView, true);
    Write(_priceText, std::to_string(price));
    // Comes after the price paint and may recolour the same graphic with the theme's accent.
    SetEnabled(true);
}

void BoosterViewController::ShowBoosterForAd() {
    Show(_statusAdsReadyView, true);
    Show(_statusHintReady, false);
    std::int32_t count = _addCount;
    // The provider's own added count goes first, then the lookup for its placement, then 0. At 0
    // ShowCount hides the "+N" badge, while the advert mark stays and the button can still be
    // pressed.
    if (count < 1) {
        count = _rewardCountLookup ? _rewardCountLookup(_dataProvider->RewardedPlacement()) : 0;
    }
    ShowCount(count, true);
}

void BoosterViewController::SetEnabled(bool isEnabled) {
    // BoosterUnavailable wins over any request to enable, and the colours and paired icons below
    // follow the combined result.
    const bool interactable = isEnabled && !BoosterUnavailable;
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
    // The theme's booster colours, the authored ones where it has none. A
    // disabled icon takes the disabled text colour: the themes give the
    // disabled accent the background's colour.
    using Key = UiElements::UiElementsThemeColorKey;
    const Engine::Color color =
        interactable
            ? UiElements::KitButtonAnimations::Themed(Key::booster_button_accent_color).value_or(_activeColor)
            : UiElements::KitButtonAnimations::Themed(Key::booster_button_disabled_text)
                  .value_or(_inactiveColor);
    Paint(_statusImage, color);
    Paint(_adIcon, color);
    Paint(_priceBg, color);
    Show(_priceActiveIcon, interactable);
    Show(_priceInctiveIcon, !interactable);
    Show(_activeImageContainer, interactable);
    Show(_inactiveImageContainer, !interactable);
}

void BoosterViewController::SetActive(bool active) {
    // The frame and flag change even before Initialize, when UpdateView returns at once.
    // UpdateView does not touch the frame, so it keeps this state through refreshes.
    Show(_activeFrame, active);
    _isActive = active;
    UpdateView();
}

// The timer must go along with the tweens. With a 2 second tooltip shown at 0 and again at 1.5,
// the first timer would otherwise hide the second one at 2 instead of 3.5.
void BoosterViewController::StopTooltip() {
    _tooltipFade.Kill();
    _tooltipMove.Kill();
    _tooltipTimer.Kill();
}

// Uses both handles unchecked; its callers have already returned if either is empty.
void BoosterViewController::PlaceTooltip(float alpha, Engine::Vector2 position) {
    _toolTipCanvasGroup->SetAlpha(alpha);
    _tooltipText->rectTransform()->SetAnchoredPosition(position);
}

void BoosterViewController::FitTooltip() {
    Localization::LocalizedTextTextField* field = _tooltipText.Get();
    Engine::CanvasGroup* group = _toolTipCanvasGroup.Get();
    const auto* text = field ? field->gameObject()->GetComponent<Engine::TextComponent>() : nullptr;
    if (!text || !group) {
        return;
    }
    Engine::RectTransform* box = group->gameObject()->rectTransform();
    const float width = box->rect().width - 2 * TooltipPadding;
    // A box with no usable width cannot wrap its text, so it keeps the height it has.
    if (width <= 0) {
        return;
    }
    const float height = text->GetPreferredValues(text->text(), width, 0).y;
    // Rounded up so the last line is not cut: a text 30.2 high gives 31 + 8 = 39. The width is
    // left as it was.
    box->SetSizeDelta({box->sizeDelta().x, std::ceil(height) + 2 * TooltipPadding});
}

void BoosterViewController::ShowToolTip(std::string_view tooltipKey, bool immediately, float hideAfter) {
    Localization::LocalizedTextTextField* text = _tooltipText.Get();
    Engine::CanvasGroup* group = _toolTipCanvasGroup.Get();
    if (!text || !group || _isDestroyed) {
        return;
    }
    // An empty key keeps the text already set, which is how the hammer button's own key is shown.
    // An unchanged key is not set again.
    if (!tooltipKey.empty() && tooltipKey != text->KeyProperty()) {
        text->SetKeyProperty(std::string(tooltipKey));
    }
    StopTooltip();
    group->gameObject()->SetActive(true);
    // Has to follow the key change, so that the new text is the one measured.
    FitTooltip();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    const Engine::Vector2 below{_tooltipStartPos.x, _tooltipStartPos.y - TooltipMoveDelta};
    if (immediately) {
        PlaceTooltip(1, _tooltipStartPos);
    } else {
        // The text starts 8 units low and rises into place. The alpha is not reset, so a tooltip
        // that is still visible does not blink.
        text->rectTransform()->SetAnchoredPosition(below);
        _tooltipFade = Engine::Tweens::Alpha(group, 1, TooltipAnimationTime);
        _tooltipFade.SetEase(TooltipAppearCurve()).SetLink(gameObject());
        _tooltipMove =
            Engine::Tweens::AnchoredPosition(text->rectTransform(), _tooltipStartPos, TooltipAnimationTime);
        _tooltipMove.SetEase(TooltipAppearCurve()).SetLink(gameObject());
    }
    // Counted from the start of the appearance: a value of 2 leaves about 1.7 seconds after the
    // 0.3 second fade. Zero or less keeps the tooltip until HideToolTip is called.
    if (hideAfter > 0) {
        _tooltipTimer = Engine::Tweens::DelayedCall(
            hideAfter, [this] { HideToolTip(false); }, false);
        _tooltipTimer.SetLink(gameObject());
    }
}

void BoosterViewController::HideToolTip(bool immediately) {
    Localization::LocalizedTextTextField* text = _tooltipText.Get();
    Engine::CanvasGroup* group = _toolTipCanvasGroup.Get();
    if (!text || !group || _isDestroyed) {
        return;
    }
    StopTooltip();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    // Taken from where the text is now, so hiding halfway through the appearance continues from
    // there without a jump.
    const Engine::Vector2 from = text->rectTransform()->anchoredPosition();
    const Engine::Vector2 down{from.x, from.y - TooltipMoveDelta};
    if (immediately) {
        PlaceTooltip(0, down);
        return;
    }
    _tooltipFade = Engine::Tweens::Alpha(group, 0, TooltipAnimationTime);
    _tooltipFade.SetEase(UiElements::Constants::DefaultCurve()).SetLink(gameObject());
    _tooltipMove = Engine::Tweens::AnchoredPosition(text->rectTransform(), down, TooltipAnimationTime);
    _tooltipMove.SetEase(UiElements::Constants::DefaultCurve()).SetLink(gameObject());
}

void BoosterViewController::MoveAboveEndGameOverlay() {
    Engine::RectTransform* overlay = _endGameOverlay.Get();
    if (!overlay || !overlay->parent() || _isDestroyed) {
        return;
    }
    // The move waits for the next tween pass, so the overlay's own layout of
    // this frame is done first.
    Engine::Tweens::DelayedCall(0.0001f, [this, overlay = _endGameOverlay] {
        // Checked again because the overlay may have been destroyed or detached while the call was
        // waiting.
        if (Engine::RectTransform* target = overlay.Get(); target && target->parent()) {
            // The button joins the overlay's parent, which makes it a sibling of the overlay and
            // not its child.
            transform()->SetParent(target->parent(), true);
        }
    }).SetLink(gameObject());
}

void BoosterViewController::OnDestroy() {
    // Set first, so anything the clean-up below sets off already finds the view closed.
    _isDestroyed = true;
    StopTooltip();
    _clickSubscription = {};
    _tooltipClickSubscription = {};
    _amountChanged = {};
    _onClickAction = nullptr;
}

std::shared_ptr<IBoosterViewController> Share(BoosterViewController* view) {
    if (!view) {
        return nullptr;
    }
    // The aliasing constructor shares the component's existing ownership and points at its
    // interface, so no second owner is created that could delete it twice. A holder may call in
    // after OnDestroy, which is why the methods check _isDestroyed.
    return std::shared_ptr<IBoosterViewController>(view->shared_from_this(), view);
}

} // namespace Corvane::Tallyrun::Boosters::Views
