#pragma once

#include "base/Event.h"
#include "base/Format.h"
#include "base/Subscription.h"
#include "platform/rewarded/IRewardedUiAdapter.h"
#include "platform/rewarded/RewardedItem.h"
#include "platform/rewarded/RewardedLocalizationKeys.h"
#include "platform/rewarded/RewardedManagerSettings.h"
#include "platform/rewarded/RewardedTypes.h"
#include "session/api/l10n/NoLocalization.h"
#include "session/api/platform/AdState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Platform {

class IAdsManager;
class IConfigController;

// The services Init takes. The adverts module and the configuration must
// outlive the manager.
struct RewardedManagerSetup {
    IAdsManager* Ads = nullptr;
    IConfigController* ConfigController = nullptr;
    std::shared_ptr<IRewardedUiAdapter> UiAdapter;
    // The popup's texts; by default they read as their keys.
    std::shared_ptr<const Localization::ILocalizationController> Texts =
        std::make_shared<Localization::NoLocalization>();
};

// The one object through which the game asks for a reward earned by a
// rewarded advert. A request names a reward key and gives a callback; the
// item of that key says whether the popup comes first, and every step is
// reported to the callback (see RewardedState). Requests run one at a time:
// the next GetReward must wait for FinallyDone or Error (nothing queues).
// Main thread only; the adverts module raises its states there.
class RewardedManager : public std::enable_shared_from_this<RewardedManager> {
public:
    using AdListener = std::function<void(AdState)>;

    RewardedManager() = default;
    ~RewardedManager();
    RewardedManager(const RewardedManager&) = delete;
    RewardedManager& operator=(const RewardedManager&) = delete;

    // Registers this manager in RewardedManagerContext, where the popup finds
    // it; a second manager's Init throws there. `setup.Ads` must not be null.
    void Init(RewardedManagerSetup setup, RewardedManagerSettings settings);
    void SetSettings(RewardedManagerSettings settings);
    void SetFreeStatus(std::string_view rewardKey, bool isFree);

    // A count below 1 takes the item's own; `countRewardFormatted`, when not
    // empty, is shown instead of the popup's own count text.
    void GetReward(std::string_view rewardKey, RewardCallback callback, bool overrideSorting = false,
                   int sortingOrder = 0);
    void GetReward(std::string_view rewardKey, std::int32_t countRewards, RewardCallback callback,
                   bool overrideSorting = false, int sortingOrder = 0);
    void GetReward(std::string_view rewardKey, std::int32_t countRewards, std::string countRewardFormatted,
                   RewardCallback callback, bool overrideSorting = false, int sortingOrder = 0);
    // Ends the current request silently: no report reaches its callback
    // afterwards, and an open popup closes itself.
    void Abort();

    // For the popup and its buttons.
    void ShowReward(bool fromPopup, AdListener onCallback, bool overrideSorting = false,
                    int sortingOrder = 0);
    void ShowBySpecial(AdListener onCallback);
    bool IsRewardedReady() const;
    bool IsReachable() const;
    bool NeedForceAttempt() const;
    std::int32_t WaitSeconds() const { return _settings.WaitSeconds(); }
    const std::optional<RewardedItem>& CurrentItem() const { return _rewardedItem; }
    const RewardedManagerSettings& Settings() const { return _settings; }
    // Marks the request granted before a free-after grant by the popup.
    void SetAccepted() { _isAccepted = true; }

    void InvokeCompleted(bool isFreeKey, bool isFreeAfter, bool isSpecial);
    void InvokeFinallyDone();
    void InvokeError(const std::shared_ptr<Core::IFallbackData>& fallbackData);
    void InvokeShownAd() { Report(RewardedState::ShownAd); }
    void InvokeAdClosed() { Report(RewardedState::ClosedAd); }
    void InvokePopupShown() { Report(RewardedState::PopupShown); }
    void InvokePopupClosed() { Report(RewardedState::ClosedPopup); }
    void InvokeSoundRequested(SoundPlacement placement);

    void SendAnalyticsPopupOpen();
    void SendAnalyticsPopupAction(AnalyticsAction action);
    void SendAnalyticsPopupStatus();

    void OnPopupClose();
    void OnPopupBack();
    void OnPopupCrossClick();

    // Texts of the current language, shaped when it is Arabic.
    std::string GetTextLocalized(std::string_view key) const;
    std::string GetTextLocalized(RewardedLocalizationKeys key) const {
        return GetTextLocalized(Base::NameOf(key));
    }
    template <typename TArg> std::string GetTextLocalized(std::string_view key, const TArg& arg) const {
        return GetTextFixed(Base::Format(Raw(key), arg));
    }
    template <typename TArg>
    std::string GetTextLocalized(RewardedLocalizationKeys key, const TArg& arg) const {
        return GetTextLocalized(Base::NameOf(key), arg);
    }
    std::string GetTextFixed(const std::string& text) const;
    bool IsArabic() const;

    OpenReason Reason = OpenReason::no_ads;
    std::int32_t CountRewards = 0;
    std::string CountRewardsFormatted;
    bool UseCountRewardsFormatted() const { return !CountRewardsFormatted.empty(); }
    bool IsFree = false;
    bool IsAborted = false;
    Base::Event<>& OnAborted() { return _onAborted; }
    Base::Event<SoundPlacement>& SoundRequested() { return _soundRequested; }

    // What the analytics and the tests read.
    AnalyticsPopup LastPopup() const { return _lastPopup; }
    std::int32_t Tries() const { return _tries; }
    std::int32_t Attempts() const { return _attempts; }

private:
    std::string Raw(std::string_view key) const;
    void Report(RewardedState state);
    void OpenPopup(OpenReason reason);
    void ForceComplete();
    void OnAdState(AdState state);
    void PassToPopup(AdState state) const;

    AnalyticsPopup _lastPopup = AnalyticsPopup::no_popup;
    AnalyticsShowReason _lastReason = AnalyticsShowReason::no_ads;
    std::int32_t _tries = 0;
    std::int32_t _attempts = 0;
    IAdsManager* _adsManager = nullptr;
    std::shared_ptr<IRewardedUiAdapter> _uiAdapter;
    IConfigController* _configController = nullptr;
    std::shared_ptr<const Localization::ILocalizationController> _texts =
        std::make_shared<Localization::NoLocalization>();
    RewardedManagerSettings _settings;
    RewardCallback _callback;
    std::optional<RewardedItem> _rewardedItem;
    std::vector<std::string> _freeToGet;
    Base::Event<> _onAborted;
    Base::Event<SoundPlacement> _soundRequested;
    bool _isOpenedFromPopup = false;
    AdListener _onAdCallback;
    bool _isAccepted = false;
    bool _isSpecial = false;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
    Base::Subscription _adStates;
};

} // namespace Corvane::Platform
