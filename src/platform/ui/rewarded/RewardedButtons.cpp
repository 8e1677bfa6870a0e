/*
 * Runs the buttons of the rewarded popup. Show stores the item and the manager that click handlers
 * dereference, so it has to come before a button can be clicked. The advert button then turns
 * reachability, the free flag and the no-advert flag into a visual state, and either calls back at
 * once, counts down in a coroutine while an advert loads, or polls until the manager is reachable.
 * Starting either coroutine first aborts both, so the two do not overlap. The cancel and special
 * buttons have no waiting logic and pass a click on to their callbacks or events.
 */
#include "platform/ui/rewarded/RewardedButtons.h"

#include "base/Format.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "platform/rewarded/RewardedManager.h"

#include <string>
#include <type_traits>

namespace Corvane::Platform {

using Engine::Handle;

namespace {

// A key for which the theme has no colour leaves the graphic's present colour untouched.
void Tint(Engine::Graphic* graphic, std::string_view key) {
    if (!graphic)
        return;
    if (const auto color = Localization::ThemeManager::GetColorStatic(key))
        graphic->SetColor(*color);
}

// An empty handle is skipped, so a template may leave parts out. A GameObject is switched
// directly, any other part through the object that owns it, which hides the whole node and not
// just the component.
template <typename T> void SetShown(const Handle<T>& part, bool shown) {
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
        if (T* p = part.Get())
            p->SetActive(shown);
    } else {
        if (T* p = part.Get())
            p->gameObject()->SetActive(shown);
    }
}

} // namespace

void RewardedAdButtonBase::Show(bool isNoAd, bool isForceAd, const RewardedItem& rewardedItem,
                                RewardedManager& rewardedManager) {
    IsNoAd = isNoAd;
    IsForceAd = isForceAd;
    _rewardedItem = rewardedItem;
    _rewardedManager = &rewardedManager;
    // A copy taken once per Show: a later change of the manager's flag reaches the button only
    // with the next Show.
    IsFree = rewardedManager.IsFree;
    ConfigureButton();
}

void RewardedAdButton::ConfigureButton() {
    ChooseButtonText();
    // A free reward needs neither a connection nor a loaded advert, so it goes straight to good.
    // When an advert is needed and the popup opened for lack of one, the countdown starts here
    // without a click.
    if (_rewardedManager->IsReachable() || IsFree) {
        if (IsNoAd && !IsFree) {
            // Set before the state, because entering a loading state prints this number on the
            // spinner.
            Seconds = _rewardedManager->WaitSeconds();
            SetButtonState(RewardedButtonAdState::loading_no_ad);
            StartWait();
        } else {
            SetButtonState(RewardedButtonAdState::good);
        }
    } else {
        SetButtonState(RewardedButtonAdState::no_wifi);
        StartCheck();
    }
}

void RewardedAdButton::ChooseButtonText() {
    if (Engine::TextComponent* text = _buttonText.Get()) {
        text->SetText(
            IsNoAd ? _rewardedManager->GetTextLocalized(RewardedLocalizationKeys::noads_tryagain_button)
                   : _rewardedManager->GetTextLocalized(_rewardedItem.ButtonOkKey));
    }
}

void RewardedAdButton::Subscribe(std::function<void()> onClick, std::function<void()> onTryUsed) {
    OnClickCallback = std::move(onClick);
    OnTryUsedCallback = std::move(onTryUsed);
    if (Engine::Button* button = _button.Get())
        _click = button->onClick().Subscribe([this] { OnClick(); });
}

void RewardedAdButton::Unsubscribe() {
    OnClickCallback = nullptr;
    _click.Reset();
}

void RewardedAdButton::OnClick() {
    _rewardedManager->InvokeSoundRequested(SoundPlacement::click);
    _rewardedManager->SendAnalyticsPopupAction(AnalyticsAction::action);
    ClickLogic();
}

// Shared by real and automatic clicks. Readiness is tested before reachability, so an advert that
// is already loaded can be shown without a connection.
void RewardedAdButton::ClickLogic() {
    if (IsFree || _rewardedManager->IsRewardedReady()) {
        if (OnClickCallback)
            OnClickCallback();
    } else if (_rewardedManager->IsReachable()) {
        Seconds = _rewardedManager->WaitSeconds();
        SetButtonState(IsNoAd ? RewardedButtonAdState::loading_no_ad : RewardedButtonAdState::loading);
        StartWait();
    } else {
        SetButtonState(RewardedButtonAdState::no_wifi);
        StartCheck();
    }
}

void RewardedAdButton::StartWait() {
    // Stops a running wait or check, so that two countdowns never decrement Seconds together.
    Abort();
    _waitRoutine = StartCoroutine(WaitRoutine());
}

void RewardedAdButton::StartCheck() {
    Abort();
    _checkRoutine = StartCoroutine(CheckRoutine());
}

// Checks for an advert about once a second in real time. With Seconds at 3, the spinner shows 3
// from the state change, then 2, 1 and 0 after one second each, and EndWait follows the 0, three
// seconds after the start. An advert that turns up earlier ends the wait at that check.
Engine::Routine RewardedAdButton::WaitRoutine() {
    co_yield Engine::WaitForSecondsRealtime{1};
    --Seconds;
    while (true) {
        if (_rewardedManager->IsRewardedReady()) {
            // Forgotten before the callback runs: the callback may lead to Abort, which would
            // otherwise stop the coroutine that is still executing it.
            _waitRoutine = {};
            if (OnClickCallback)
                OnClickCallback();
            co_return;
        }
        UpdateSpinnerText();
        if (Seconds <= 0)
            break;
        --Seconds;
        co_yield Engine::WaitForSecondsRealtime{1};
    }
    _waitRoutine = {};
    EndWait();
}

// Takes a last look at readiness, so a try is reported as used only if there is still no advert.
void RewardedAdButton::EndWait() {
    if (_rewardedManager->IsRewardedReady()) {
        if (OnClickCallback)
            OnClickCallback();
    } else if (OnTryUsedCallback) {
        OnTryUsedCallback();
    }
}

// Waits a second before the first look, as the caller has just found the manager unreachable.
// There is no time limit: the loop ends on success or through Abort.
Engine::Routine RewardedAdButton::CheckRoutine() {
    while (true) {
        co_yield Engine::WaitForSecondsRealtime{1};
        if (_rewardedManager->IsReachable())
            break;
    }
    _checkRoutine = {};
    // When the advert is forced after a no-advert popup, regained reach counts as a click and may
    // start a new countdown. Otherwise the button becomes good and waits for the user.
    if (IsNoAd && IsForceAd) {
        AutomaticClick();
    } else {
        SetButtonState(RewardedButtonAdState::good);
    }
}

// Goes to ClickLogic and not to OnClick, so no click sound is requested and no popup action is
// sent for a press the user did not make.
void RewardedAdButton::AutomaticClick() {
    Abort();
    ClickLogic();
}

// Shows the same parts and colours as good, but the button does not take clicks.
void RewardedAdButton::LockAndSetStub() {
    Abort();
    SetButtonState(RewardedButtonAdState::good_stub);
}

// Unlike the stub, this keeps the current state and look and only blocks clicks.
void RewardedAdButton::Lock() {
    Abort();
    if (Engine::Button* button = _button.Get())
        button->SetInteractable(false);
}

void RewardedAdButton::UnlockAndSetActual() {
    // The label is chosen again because loading_no_ad replaces it with the loading text.
    ChooseButtonText();
    if (_rewardedManager->IsReachable()) {
        SetButtonState(RewardedButtonAdState::good);
    } else {
        SetButtonState(RewardedButtonAdState::no_wifi);
        StartCheck();
    }
}

void RewardedAdButton::Abort() {
    if (_waitRoutine)
        StopCoroutine(_waitRoutine);
    if (_checkRoutine)
        StopCoroutine(_checkRoutine);
    // Cleared handles make a repeated Abort do nothing.
    _waitRoutine = {};
    _checkRoutine = {};
}

void RewardedAdButton::UpdateSpinnerText() {
    if (Engine::TextComponent* timer = _spinnerTimerText.Get()) {
        timer->SetText(_rewardedManager->GetTextFixed(std::to_string(Seconds)));
    }
}

void RewardedAdButton::SetButtonState(RewardedButtonAdState state) {
    // Guards against a missing game object and against numbers past the last state, loading_no_ad.
    if (!gameObject() || static_cast<int>(state) > 4)
        return;
    _state = state;
    using S = RewardedButtonAdState;
    // The two loading states differ here: plain loading keeps the normal colours, while
    // loading_no_ad is greyed like no_wifi.
    const bool disabledLook = state == S::no_wifi || state == S::loading_no_ad;
    const bool loading = state == S::loading || state == S::loading_no_ad;
    SetShown(_wifiIcon, state == S::no_wifi);
    SetShown(_spinnerObject, loading);
    // The advert icon is left out for a free reward, since no advert will be shown.
    SetShown(_adsObject, (state == S::good || state == S::good_stub) && !IsFree);
    SetShown(_buttonShadow, state != S::no_wifi && state != S::loading_no_ad);
    // Only good takes clicks, so a press cannot restart a countdown that is under way.
    if (Engine::Button* button = _button.Get())
        button->SetInteractable(state == S::good);
    Tint(_buttonBg.Get(), disabledLook ? "rw_main_disabled" : "rw_main");
    const char* labelColor = disabledLook ? "rw_callout_disabled" : "rw_callout";
    Tint(_buttonText.Get(), labelColor);
    Tint(_buttonShadow.Get(), "rw_btn_ok_shadow");
    if (state == S::good || state == S::good_stub)
        Tint(_adsObject.Get(), "rw_callout");
    if (state == S::no_wifi)
        Tint(_wifiIcon.Get(), "rw_callout_disabled");
    if (loading) {
        Tint(_spinnerImage.Get(), labelColor);
        Tint(_spinnerTimerText.Get(), labelColor);
        UpdateSpinnerText();
    }
    // Overrides the label set by ChooseButtonText; the spinner carries the seconds separately.
    if (state == S::loading_no_ad) {
        if (Engine::TextComponent* text = _buttonText.Get()) {
            text->SetText(
                _rewardedManager->GetTextLocalized(RewardedLocalizationKeys::noads_loadingad_button));
        }
    }
}

void RewardedAdButton::OnDestroy() {
    // The click handler captures this, so the subscription must not outlive the button.
    _click.Reset();
    Behaviour::OnDestroy();
}

void RewardedCancelButton::DescribeCopy(Engine::CopyDescription<RewardedCancelButton>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&RewardedCancelButton::_button)
        .Reference(&RewardedCancelButton::_text);
}

void RewardedCancelButton::Show(bool isNoAd, const RewardedItem& rewardedItem,
                                RewardedManager& rewardedManager, bool isCross) {
    _isNoAd = isNoAd;
    _rewardedItem = rewardedItem;
    _rewardedManager = &rewardedManager;
    _isCross = isCross;
    ConfigureText();
}

void RewardedCancelButton::ConfigureText() {
    Engine::TextComponent* text = _text.Get();
    // A cross keeps whatever its text part holds; only the worded button gets a label.
    if (!text || _isCross)
        return;
    text->SetText(_isNoAd ? _rewardedManager->GetTextLocalized(RewardedLocalizationKeys::noads_cancel_button)
                          : _rewardedManager->GetTextLocalized(_rewardedItem.ButtonCancelKey));
}

void RewardedCancelButton::Subscribe(std::function<void()> onClick, std::function<void()> onClickCross) {
    ClickCallback = std::move(onClick);
    ClickCrossCallback = std::move(onClickCross);
    if (Engine::Button* button = _button.Get())
        _click = button->onClick().Subscribe([this] { OnClick(); });
}

void RewardedCancelButton::Unsubscribe() {
    ClickCallback = nullptr;
    ClickCrossCallback = nullptr;
    _click.Reset();
}

void RewardedCancelButton::SetInteractable(bool interactable) {
    if (Engine::Button* button = _button.Get())
        button->SetInteractable(interactable);
}

void RewardedCancelButton::OnClick() {
    _rewardedManager->InvokeSoundRequested(SoundPlacement::click);
    _rewardedManager->SendAnalyticsPopupAction(AnalyticsAction::close);
    // Copies: the cancel closes the popup, which unsubscribes.
    const auto click = ClickCallback;
    const auto cross = ClickCrossCallback;
    if (click)
        click();
    // A cross runs both callbacks, the general one first; a plain cancel button runs only the
    // first.
    if (_isCross && cross)
        cross();
}

void RewardedSpecialButtonBase::Show(bool isNoAd, const RewardedItem& rewardedItem,
                                     RewardedManager& rewardedManager) {
    _isNoAd = isNoAd;
    _rewardedItem = rewardedItem;
    _rewardedManager = &rewardedManager;
    // Called after the fields are stored, because overrides build their content from them.
    OnShow();
}

void RewardedSpecialButtonBase::InvokeAnalyticAction() {
    _rewardedManager->SendAnalyticsPopupAction(AnalyticsAction::custom_button);
}

void RewardedSpecialButtonSample::OnShow() {
    // With SpecialPrice 50 and SpecialCountReward 2 the text reads "Price: 50 for 2".
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetText(
            Base::Format("Price: {0} for {1}", _rewardedItem.SpecialPrice, _rewardedItem.SpecialCountReward));
    }
}

void RewardedSpecialButtonSample::OnSubscribe() {
    if (Engine::Button* button = _button.Get())
        _click = button->onClick().Subscribe([this] { OnClick(); });
}

void RewardedSpecialButtonSample::OnUnsubscribe() {
    _click.Reset();
}

void RewardedSpecialButtonSample::SetLockState(bool isLocked) {
    if (Engine::Button* button = _button.Get())
        button->SetInteractable(!isLocked);
}

void RewardedSpecialButtonSample::OnClick() {
    // The analytics action goes out before the accepted event lets its listeners react.
    InvokeAnalyticAction();
    InvokeAccepted();
}

} // namespace Corvane::Platform
