#pragma once

#include "core/di/CInitializeBase.h"
#include "platform/ads/AdsEnableChangerBase.h"
#include "platform/ads/IAdsProvider.h"
#include "platform/api/IAdsManager.h"
#include "platform/api/IAdsScreenRotator.h"
#include "platform/bridge/WrapperContext.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Platform {

// The adverts module. Initialize creates the native provider and asks the
// SDK to start; until it reports "CASdkInitialized" every show is refused,
// enable requests and one banner request are held back. State changes reach
// the events and the pending callbacks on the main thread. The module lives
// for the whole run.
class AdsManager : public Core::CInitializeBase, public virtual IAdsManager {
public:
    static constexpr std::string_view Tag = "[ads]";

    // Binds the manager in the wrappers' context under IAdsManager and
    // AdsManager. `rotator` may be null.
    static std::shared_ptr<AdsManager> Create(std::shared_ptr<IAdsScreenRotator> rotator = nullptr);
    ~AdsManager() override;

    bool IsInitialized() const override { return CInitializeBase::IsInitialized(); }
    Core::CInitializedEvent& Initialized() override { return CInitializeBase::Initialized(); }
    void Initialize() override { CInitializeBase::Initialize(); }

    Base::Event<AdState>& InterstitialStateChanged() override { return _interstitialStateChanged; }
    Base::Event<AdState>& RewardedStateChanged() override { return _rewardedStateChanged; }
    Base::Event<CrossPromoState>& CrossPromoStateChanged() override { return _crossPromoStateChanged; }
    Base::Event<bool>& BannerShowHideCall() override { return _bannerShowHideCall; }

    bool IsInterstitialShown() const override { return _isInterstitialShown; }
    bool IsRewardedShown() const override { return _isRewardedShown; }
    bool IsBannerShown() const override { return _isBannerShown; }
    bool IsCrossPromoShown() const override { return _isCrossPromoShown; }

    // Before Initialize the flags read false and requests are dropped.
    bool IsBannerEnable() const override;
    void SetIsBannerEnable(bool value) override;
    bool IsInterstitialEnable() const override;
    void SetIsInterstitialEnable(bool value) override;
    bool IsRewardedEnable() const override;
    void SetIsRewardedEnable(bool value) override;
    bool IsCrossPromoEnable() const override;
    void SetIsCrossPromoEnable(bool value) override;

    // The manager's own copy only stores the value; the provider's flag is
    // what lifts banners.
    bool SafeAreaBannerEnabled() const override { return _safeAreaBannerEnabled; }
    void SetSafeAreaBannerEnabled(bool value) override;

    void SetBannerNormalizedRect(const BannerRect& rect, bool force) override;
    std::int32_t GetBannerHeight() override;
    void ShowBanner(VaneBannerPosition position, const std::string& placement) override;
    void ShowBanner(VaneBannerPosition position, const std::string& placement, std::int32_t insetPx) override;
    void HideBanner() override;

    bool IsInterstitialReady(const std::string& placement) const override;
    bool ShowInterstitial(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement, AdStateEventHandler callback) override;
    bool IsRewardedReady(const std::string& placement) const override;
    bool ShowRewardedVideo(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement, AdStateEventHandler callback) override;
    bool ShowCrossPromo() override;
    void ShowCrossPromo(CrossPromoEventHandler callback) override;

    void SetLevelAttempt(std::int32_t levelAttempt) override;
    void TrackUserAction() override;
    void ShowMaxMediationDebugger() override;

    // The banner area of a UI element as fractions of the screen: x 0 when
    // its left edge lies right of the middle, width 1 when it is narrower
    // than half the screen.
    static BannerRect GetNativeAdPos(const Engine::RectTransform& rectTransform);

protected:
    explicit AdsManager(std::shared_ptr<IAdsScreenRotator> rotator);
    // Binds `self` in the wrappers' context under IAdsManager and its class.
    template <typename Self> static void BindInWrapperContext(const std::shared_ptr<Self>& self) {
        WrapperContext::Bind<IAdsManager>(self);
    }

    void OnInitialize() override;
    // Inside the after-SDK step, before the module reports itself ready.
    virtual void OnNativeModuleInitialized() {}
    virtual void OnInterstitialStateChanged(AdState state);
    virtual void OnRewardedStateChanged(AdState state);
    virtual void OnCrossPromoStateChanged(CrossPromoState state);
    virtual void OnBannerShowHideCall(bool show);

    // Null before Initialize.
    IAdsProvider* Provider() const { return _provider.get(); }

private:
    struct KeptBanner {
        VaneBannerPosition Position;
        std::string Placement;
        std::optional<std::int32_t> InsetPx;
    };

    void AfterSdkInitialized();
    void OnAdStateChanged(AdState state, Base::Event<AdState>& event, bool& shownFlag);
    // The shared pending slot's pattern: a refusal calls back `noads` at once.
    void ShowWithCallback(const std::function<bool()>& show, AdStateEventHandler callback);

    std::shared_ptr<IAdsScreenRotator> _screenRotator;
    std::unique_ptr<IAdsProvider> _provider;
    std::unique_ptr<AdsEnableChangerBase> _adsEnableChanger;
    bool _isInterstitialShown = false;
    bool _isRewardedShown = false;
    bool _isBannerShown = false;
    bool _isCrossPromoShown = false;
    bool _safeAreaBannerEnabled = false;
    AdStateEventHandler _currentAdsCallback;
    CrossPromoEventHandler _currentCrossPromoCallback;
    std::optional<KeptBanner> _showBannerAfterInit;
    Base::Event<AdState> _interstitialStateChanged;
    Base::Event<AdState> _rewardedStateChanged;
    Base::Event<CrossPromoState> _crossPromoStateChanged;
    Base::Event<bool> _bannerShowHideCall;
};

} // namespace Corvane::Platform
