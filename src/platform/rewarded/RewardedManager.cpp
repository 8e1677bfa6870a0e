/*
 * Runs one rewarded request at a time: GetReward stores the callback and picks the item, then
 * either shows the advert at once or opens a popup through the UI adapter. Advert states arrive in
 * OnAdState, which forwards them to the popup's listener or reports to the callback, while free
 * and special rewards go through ForceComplete without an advert. Both routes share the accepted,
 * special and opened-from-popup flags, which also shape the analytics. Init must run before the
 * first request.
 */
#include "platform/rewarded/RewardedManager.h"

#include "base/Exceptions.h"
#include "core/api/CorvaneAnalytics.h"
#include "core/api/ILocalizationController.h"
#include "core/utils/ApplicationUtils.h"
#include "l10n/ArabicSupport.h"
#include "platform/api/IAdsManager.h"
#include "platform/rewarded/RewardedConstants.h"
#include "platform/rewarded/RewardedManagerContext.h"
#include "session/api/platform/IConfigController.h"

#include <algorithm>

namespace Corvane::Platform {

RewardedManager::~RewardedManager() = default;

// The manager must already be owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
// A null Ads throws before any member changes; null Texts keep the texts already held.
void RewardedManager::Init(RewardedManagerSetup setup, RewardedManagerSettings settings) {
    if (!setup.Ads)
        throw Base::ArgumentNullException("Ads");
    _adsManager = setup.Ads;
    _uiAdapter = std::move(setup.UiAdapter);
    _configController = setup.ConfigController;
    if (setup.Texts)
        _texts = std::move(setup.Texts);
    _settings = std::move(settings);
    _freeToGet.clear();
    RewardedManagerContext::Bind<RewardedManager>(shared_from_this());
}

void RewardedManager::SetSettings(RewardedManagerSettings settings) {
    _settings = std::move(settings);
}

// Setting the same status twice changes nothing, so a key is held at most once and one erase
// removes it. The running request isn't affected, because GetReward has already copied the status
// into IsFree.
void RewardedManager::SetFreeStatus(std::string_view rewardKey, bool isFree) {
    const auto it = std::ranges::find(_freeToGet, rewardKey);
    if (isFree && it == _freeToGet.end()) {
        _freeToGet.emplace_back(rewardKey);
    } else if (!isFree && it != _freeToGet.end()) {
        _freeToGet.erase(it);
    }
}

void RewardedManager::GetReward(std::string_view rewardKey, RewardCallback callback, bool overrideSorting,
                                int sortingOrder) {
    GetReward(rewardKey, 0, std::string(), std::move(callback), overrideSorting, sortingOrder);
}

void RewardedManager::GetReward(std::string_view rewardKey, std::int32_t countRewards,
                                RewardCallback callback, bool overrideSorting, int sortingOrder) {
    GetReward(rewardKey, countRewards, std::string(), std::move(callback), overrideSorting, sortingOrder);
}

void RewardedManager::GetReward(std::string_view rewardKey, std::int32_t countRewards,
                                std::string countRewardFormatted, RewardCallback callback,
                                bool overrideSorting, int sortingOrder) {
    // Cleared here because Abort leaves it set, and OnAdState ignores states while it is.
    IsAborted = false;
    _isAccepted = false;
    _isSpecial = false;
    // Stored before the lookup so that an unknown key's error reaches this caller and not the
    // previous one.
    _callback = std::move(callback);
    const RewardedItem* item = _settings.GetItemByKey(rewardKey);
    if (!item) {
        _rewardedItem.reset();
        InvokeError(std::make_shared<Core::MessageFallbackData>(
            "[Rewarded] reward key \"" + std::string(rewardKey) + "\" not exist in settings"));
        return;
    }
    // A copy, so that a later SetSettings can't change the item of a request in progress.
    _rewardedItem = *item;
    // A count below 1 means the item's own: with CountRewards 10 in the settings, 0 gives 10 and 3
    // gives 3.
    CountRewards = countRewards >= 1 ? countRewards : item->CountRewards;
    CountRewardsFormatted = std::move(countRewardFormatted);
    IsFree = std::ranges::find(_freeToGet, item->Key) != _freeToGet.end();
    _overrideSorting = overrideSorting;
    _sortingOrder = sortingOrder;
    if (!item->ShowPopup) {
        _lastPopup = AnalyticsPopup::no_popup;
        _tries = 1;
        ShowReward(false, {}, overrideSorting, sortingOrder);
        return;
    }
    OpenPopup(OpenReason::show_popup);
}

void RewardedManager::OpenPopup(OpenReason reason) {
    Reason = reason;
    if (!_uiAdapter)
        return;
    RewardedPopupVcSettings settings;
    // The actions hold a weak reference, so popup settings that outlive the manager don't keep it
    // alive; after its end the actions do nothing and the mask getter returns none.
    std::weak_ptr<RewardedManager> self = weak_from_this();
    settings.CloseAction = [self] {
        if (auto manager = self.lock())
            manager->OnPopupClose();
    };
    settings.BackAction = [self] {
        if (auto manager = self.lock())
            manager->OnPopupBack();
    };
    settings.ClickCrossAction = [self] {
        if (auto manager = self.lock())
            manager->OnPopupCrossClick();
    };
    settings.MaskTargetGetter = [self]() -> std::optional<RewardedMaskTarget> {
        auto manager = self.lock();
        return manager && manager->_uiAdapter ? manager->_uiAdapter->GetMaskTarget() : std::nullopt;
    };
    settings.OverrideSorting = _overrideSorting;
    settings.SortingOrder = _sortingOrder;
    settings.IsTitleEnabled = _rewardedItem->IsTitleEnabled;
    _uiAdapter->OpenPopup(settings);
}

void RewardedManager::ShowReward(bool fromPopup, AdListener onCallback, bool overrideSorting,
                                 int sortingOrder) {
    _onAdCallback = std::move(onCallback);
    _isOpenedFromPopup = fromPopup;
    _overrideSorting = overrideSorting;
    _sortingOrder = sortingOrder;
    _isAccepted = false;
    _isSpecial = false;
    if (IsFree) {
        ForceComplete();
        return;
    }
    // Subscribed before the show so that a state raised during the call is not missed.
    _adStates = _adsManager->RewardedStateChanged().Subscribe([this](AdState state) { OnAdState(state); });
    if (!_adsManager->ShowRewardedVideo(_rewardedItem->Placement)) {
        OnAdState(AdState::noads);
    }
}

// Grants the item's special reward without an advert: _isSpecial makes InvokeCompleted report
// SpecialCountReward and the status event carry state 2. SpecialPrice is not charged here.
void RewardedManager::ShowBySpecial(AdListener onCallback) {
    _isAccepted = false;
    _isSpecial = true;
    _isOpenedFromPopup = true;
    _onAdCallback = std::move(onCallback);
    ForceComplete();
}

// Plays the end of an advert without one, in the order OnAdState would give: completed, ad closed,
// then FinallyDone or, for a popup, the closed state. From a popup, FinallyDone is not reported
// here.
void RewardedManager::ForceComplete() {
    _isAccepted = true;
    if (_isOpenedFromPopup)
        PassToPopup(AdState::completed);
    InvokeCompleted(IsFree, false, _isSpecial);
    InvokeAdClosed();
    if (!_isOpenedFromPopup) {
        InvokeFinallyDone();
    } else {
        PassToPopup(AdState::closed);
    }
}

void RewardedManager::PassToPopup(AdState state) const {
    if (_isOpenedFromPopup && _onAdCallback) {
        // A copy: the listener may start the next show, which replaces it.
        const AdListener listener = _onAdCallback;
        listener(state);
    }
}

void RewardedManager::OnAdState(AdState state) {
    if (IsAborted || !_rewardedItem)
        return;
    switch (state) {
    case AdState::noads:
        // Reset first, because the listener or callback below may start a new show, and a later
        // reset would end that show's subscription.
        _adStates.Reset();
        if (_isOpenedFromPopup) {
            PassToPopup(AdState::noads);
            return;
        }
        // The direct show is the first try, so just a FreeAfter of 1 grants the reward here; with
        // 3 or -1 the no-ads popup opens instead, and SendAnalyticsPopupOpen starts its count at
        // 1.
        if (_rewardedItem->FreeAfter == 1) {
            _isAccepted = true;
            InvokeCompleted(false, true, false);
            InvokeFinallyDone();
        } else {
            OpenPopup(OpenReason::no_ads);
        }
        return;
    case AdState::shown:
        PassToPopup(AdState::shown);
        InvokeShownAd();
        return;
    case AdState::completed:
        // The subscription stays, since closed is still to come.
        _isAccepted = true;
        PassToPopup(AdState::completed);
        InvokeCompleted(IsFree, false, _isSpecial);
        return;
    case AdState::closed:
        _adStates.Reset();
        InvokeAdClosed();
        if (_isOpenedFromPopup) {
            PassToPopup(AdState::closed);
        } else {
            InvokeFinallyDone();
        }
        return;
    default:
        return;
    }
}

// Both callbacks are dropped before the event is raised, so an aborted request reports neither
// completion nor FinallyDone. IsAborted stays set until the next GetReward.
void RewardedManager::Abort() {
    IsAborted = true;
    _callback = nullptr;
    _onAdCallback = nullptr;
    _adStates.Reset();
    _onAborted.Invoke();
}

bool RewardedManager::IsRewardedReady() const {
    return _adsManager && _rewardedItem && _adsManager->IsRewardedReady(_rewardedItem->Placement);
}

bool RewardedManager::IsReachable() const {
    return Utils::ApplicationUtils::IsInternetConnection();
}

// Just the value 1 turns this on: 2, a missing value or no config controller all give false.
bool RewardedManager::NeedForceAttempt() const {
    if (!_configController)
        return false;
    const auto value = _configController->TryGetInt(RewardedConstants::ImmediateShowAttemptKey);
    return value.value_or(RewardedConstants::ImmediateShowAttemptDefault) == 1;
}

void RewardedManager::Report(RewardedState state) {
    if (_callback) {
        // A copy: the callback may start the next request.
        const RewardCallback callback = _callback;
        callback(state, 0, nullptr, std::nullopt);
    }
}

// Sends the status event before the callback, which may start another request and overwrite the
// fields that event reads. The two flags tell the caller whether the reward was free by key or
// came after failed tries.
void RewardedManager::InvokeCompleted(bool isFreeKey, bool isFreeAfter, bool isSpecial) {
    SendAnalyticsPopupStatus();
    if (_callback) {
        const RewardCallback callback = _callback;
        const std::int32_t count =
            isSpecial && _rewardedItem ? _rewardedItem->SpecialCountReward : CountRewards;
        callback(RewardedState::CompletedAd, count, nullptr, RewardedAdditionalData{isFreeKey, isFreeAfter});
    }
}

// An accepted reward has already sent its status in InvokeCompleted, so only a request that ends
// without one sends it here, with state 0.
void RewardedManager::InvokeFinallyDone() {
    if (!_isAccepted)
        SendAnalyticsPopupStatus();
    Report(RewardedState::FinallyDone);
}

void RewardedManager::InvokeError(const std::shared_ptr<Core::IFallbackData>& fallbackData) {
    if (_callback) {
        const RewardCallback callback = _callback;
        callback(RewardedState::Error, 0, fallbackData, std::nullopt);
    }
}

void RewardedManager::InvokeSoundRequested(SoundPlacement placement) {
    if (!_soundRequested.Empty())
        _soundRequested.Invoke(placement);
}

// Needs a current item. Resets both counters and sets _lastReason and _lastPopup, which later
// action and status events reuse. _tries counts advert tries, including a failed direct one;
// _attempts counts presses in this popup. Opened for show_popup, one action and one custom_button
// give _tries 1 and _attempts 2.
void RewardedManager::SendAnalyticsPopupOpen() {
    _tries = Reason == OpenReason::no_ads ? 1 : 0;
    _attempts = 0;
    const bool ready = IsRewardedReady();
    const bool reachable = IsReachable();
    const RewardedItem& item = *_rewardedItem;
    if (Reason == OpenReason::show_popup) {
        _lastReason = ready ? AnalyticsShowReason::success
                            : (reachable ? AnalyticsShowReason::no_ads : AnalyticsShowReason::no_internet);
        if (item.IsCustomContent || item.IsCustomAdButton || item.IsCustomCancelButton) {
            _lastPopup = AnalyticsPopup::custom;
        } else {
            _lastPopup = item.IsGraphicPopup ? AnalyticsPopup::icon_based : AnalyticsPopup::text_based;
        }
    } else {
        _lastPopup = AnalyticsPopup::no_ads;
        _lastReason = reachable ? AnalyticsShowReason::no_ads : AnalyticsShowReason::no_internet;
    }
    CorvaneAnalytics::Create(RewardedAnalytics::AnalyticsEvents::rewarded_popup_open)
        .AddParam("reason", _lastReason)
        .AddParam("placement", item.Placement)
        .AddParam("is_ready", std::int32_t{ready ? 1 : 0})
        .AddParam("type", _lastPopup)
        .Send(false, "AnalyticsPopupOpen");
}

void RewardedManager::SendAnalyticsPopupAction(AnalyticsAction action) {
    if (action == AnalyticsAction::action) {
        ++_tries;
        ++_attempts;
    } else if (action == AnalyticsAction::custom_button) {
        ++_attempts;
    }
    const std::string placement = _rewardedItem ? _rewardedItem->Placement : std::string();
    CorvaneAnalytics::Create(RewardedAnalytics::AnalyticsEvents::rewarded_popup_action)
        .AddParam("action", action)
        .AddParam("attempt", _attempts)
        .AddParam("reason", _lastReason)
        .AddParam("placement", placement)
        .AddParam("is_ready", std::int32_t{IsRewardedReady() ? 1 : 0})
        .AddParam("type", _lastPopup)
        .Send(false, "AnalyticsPopupAction");
}

void RewardedManager::SendAnalyticsPopupStatus() {
    const std::int32_t state = !_isAccepted ? 0 : (_isSpecial ? 2 : 1);
    const std::string placement = _rewardedItem ? _rewardedItem->Placement : std::string();
    CorvaneAnalytics::Create(RewardedAnalytics::AnalyticsEvents::rewarded_popup_status)
        .AddParam("placement", placement)
        .AddParam("type", _lastPopup)
        .AddParam("state", state)
        .AddParam("attempt", _tries)
        .Send(false, "AnalyticsPopupStatus");
}

void RewardedManager::OnPopupClose() {
    if (_uiAdapter)
        _uiAdapter->PopupClose();
}
void RewardedManager::OnPopupBack() {
    if (_uiAdapter)
        _uiAdapter->PopupBack();
}
void RewardedManager::OnPopupCrossClick() {
    if (_uiAdapter)
        _uiAdapter->PopupCrossClick();
}

std::string RewardedManager::Raw(std::string_view key) const {
    return _texts->GetValueByKey(key);
}

std::string RewardedManager::GetTextLocalized(std::string_view key) const {
    return GetTextFixed(Raw(key));
}

// Only Arabic is reshaped for display; other languages come back unchanged. Pass raw text, as
// GetTextLocalized already returns the reshaped form.
std::string RewardedManager::GetTextFixed(const std::string& text) const {
    if (!_texts->IsArabic())
        return text;
    return Localization::ArabicSupport::Fix(text, false, _texts->UseHindu());
}

bool RewardedManager::IsArabic() const {
    return _texts->IsArabic();
}

} // namespace Corvane::Platform
