#pragma once

#include "platform/ads/IAdsProvider.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Platform {

// The adverts and cross-promotion plugins: each operation one native call,
// each state message ("CAInterstitialStateChanged" and the others, a JSON
// object whose "state" names a member exactly) one handler call queued to
// the main thread. Anything else is dropped.
class AdsProviderAndroid final : public IAdsProvider {
public:
    // The messages the plugins send, in their fixed order.
    enum class Callbacks {
        CASdkInitialized = 0,
        CAInterstitialStateChanged = 1,
        CARewardedStateChanged = 2,
        CCrossPromoCallbackChanged = 3
    };

    AdsProviderAndroid() = default;
    ~AdsProviderAndroid() override;
    AdsProviderAndroid(const AdsProviderAndroid&) = delete;
    AdsProviderAndroid& operator=(const AdsProviderAndroid&) = delete;

    void SetInterstitialStateChanged(AdStateEventHandler handler) override;
    void SetRewardedStateChanged(AdStateEventHandler handler) override;
    void SetCrossPromoStateChanged(CrossPromoEventHandler handler) override;
    void SetBannerShowHideCall(AdBannerEventHandler handler) override;
    std::vector<std::function<void()>>& Initialized() override { return _initialized; }
    void Initialize(bool isLog) override;
    bool IsSdkInitialized() const override { return _isInitialized->load(); }

    // A flag sends its enable or disable call only when it changes;
    // cross-promotion is started the first time it is switched on and
    // never stopped.
    bool IsBannerEnable() const override { return _isBannerEnable; }
    void SetIsBannerEnable(bool value) override;
    bool IsInterstitialEnable() const override { return _isInterstitialEnable; }
    void SetIsInterstitialEnable(bool value) override;
    bool IsRewardedEnable() const override { return _isRewardedEnable; }
    void SetIsRewardedEnable(bool value) override;
    bool IsCrossPromoEnable() const override { return _isCrossPromoEnable; }
    void SetIsCrossPromoEnable(bool value) override;

    bool SafeAreaBannerEnabled() const override { return _safeAreaBannerEnabled; }
    void SetSafeAreaBannerEnabled(bool value) override { _safeAreaBannerEnabled = value; }

    // Before the SDK is ready the pixel height is kept and the request
    // repeated once it is.
    void SetBannerNormalizedRect(const BannerRect& rect, bool force) override;
    std::int32_t GetBannerHeight() override;
    // The inset is the safe area's bottom, rounded up, for a bottom banner
    // with the safe-area flag on; else 0.
    void ShowBanner(VaneBannerPosition position, const std::string& placement) override;
    void ShowBanner(VaneBannerPosition position, const std::string& placement, std::int32_t insetPx) override;
    void HideBanner() override;

    bool IsInterstitialReady(const std::string& placement) const override;
    bool ShowInterstitial(const std::string& placement) override;
    bool IsRewardedReady(const std::string& placement) const override;
    bool ShowRewardedVideo(const std::string& placement) override;
    bool ShowCrossPromo() override;

    void SetLevelAttempt(std::int32_t levelAttempt) override;
    void TrackUserAction() override;
    void ShowMaxMediationDebugger() override;

    // The "state" text of a state message; nullopt for a payload that is
    // not a JSON object with a text "state".
    static std::optional<std::string> ReadState(const std::string& data);
    // "AdsInit"'s one argument: {"logs":True} or {"logs":False}.
    static std::string InitArgument(bool isLog);

private:
    void OnMessage(const std::string& message, const std::string& data);
    void OnSdkInitialized();
    template <typename State, typename Handler>
    void QueueState(const std::string& data, const Handler& handler);

    bool _isBannerEnable = false;
    bool _isInterstitialEnable = false;
    bool _isRewardedEnable = false;
    bool _isCrossPromoEnable = false;
    bool _isCrossPromoInitialized = false;
    bool _safeAreaBannerEnabled = false;
    std::optional<std::int32_t> _maxBannerHeight;
    AdStateEventHandler _interstitialStateChanged;
    AdStateEventHandler _rewardedStateChanged;
    CrossPromoEventHandler _crossPromoStateChanged;
    AdBannerEventHandler _bannerShowHideCall;
    std::vector<std::function<void()>> _initialized;
    // Written on the delivering thread, read on the main thread.
    std::shared_ptr<std::atomic<bool>> _isInitialized = std::make_shared<std::atomic<bool>>(false);
    // Queued work finds the provider gone once it is destroyed.
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
    bool _listening = false;
};

} // namespace Corvane::Platform
