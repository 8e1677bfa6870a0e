#pragma once

#include "base/Subscription.h"
#include "core/di/ContextCallback.h"
#include "platform/ads/AdsManager.h"
#include "platform/api/IBannerAdverts.h"
#include "session/api/platform/IAdsManagerTallyrun.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Data {
class UserProfileManager;
}

namespace Corvane::Platform {

// The game's adverts manager: every advert kind is switched on once the
// native SDK is ready, interstitials are shown by placement, and the time of
// the last one is kept in the player's profile. Main thread only.
class AdsManagerTallyrun final : public AdsManager, public IAdsManagerTallyrun, public IBannerAdverts {
public:
    // Binds the manager in the wrappers' context (IAdsManager and its own
    // class). The level attempt reaches the plugin once `projectContext`
    // holds an initialised user profile manager; until then the last
    // interstitial's time is not kept.
    static std::shared_ptr<AdsManagerTallyrun> Create(Core::IContext& projectContext);
    // The same without a context; AttachUserProfile then gives the profile.
    static std::shared_ptr<AdsManagerTallyrun> Create();
    ~AdsManagerTallyrun() override;

    // Follows the profile's "LevelAttempt" and keeps "LastShowInter" in it.
    void AttachUserProfile(std::shared_ptr<Tallyrun::Data::UserProfileManager> profile);

    bool IsAdsEnabled() const { return true; }
    // Raised with true once the SDK is ready and every kind switched on.
    Base::Event<bool>& IsAdsStateChanged() { return _isAdsStateChanged; }
    // Every ShowInterstitialAd: the placement and whether it showed.
    Base::Event<const std::string&, bool>& ShowInterstitialAdResult() { return _showInterstitialAdResult; }
    AdState CurrentInterstitialState() const { return _currentInterstitialState; }
    // None until an interstitial has shown.
    const std::optional<std::string>& LastShownInterstitial() const { return _lastShownInterstitial; }

    // IAdsManagerTallyrun
    bool IsInterstitialEnable() const override { return AdsManager::IsInterstitialEnable(); }
    bool IsInterstitialReady(const std::string& placement) const override {
        return AdsManager::IsInterstitialReady(placement);
    }
    // Reports the outcome through ShowInterstitialAdResult.
    bool ShowInterstitialAd(const std::string& placement) override;
    // Completes when the advert is closed, at once when none shows.
    Core::Tasks::Task<> ShowInterstitialAdAsync(const std::string& placement) override;
    void TrackUserAction() override { AdsManager::TrackUserAction(); }

    // IBannerAdverts
    bool IsBannerShown() const override { return AdsManager::IsBannerShown(); }
    void ShowBanner(VaneBannerPosition position, const std::string& placement) override {
        AdsManager::ShowBanner(position, placement);
    }
    void ShowBanner(VaneBannerPosition position, const std::string& placement,
                    std::int32_t insetPx) override {
        AdsManager::ShowBanner(position, placement, insetPx);
    }
    void HideBanner() override { AdsManager::HideBanner(); }

    // False until the module is ready.
    bool ShowCrossPromo() override;
    using AdsManager::ShowCrossPromo;

protected:
    void OnNativeModuleInitialized() override;
    void OnInterstitialStateChanged(AdState state) override;

private:
    AdsManagerTallyrun();

    std::shared_ptr<Tallyrun::Data::UserProfileManager> _userProfile;
    std::shared_ptr<Core::ContextCallback> _profileWait;
    Base::Subscription _profileChanged;
    AdState _currentInterstitialState = AdState::noads;
    std::optional<std::string> _lastShownInterstitial;
    Base::Event<bool> _isAdsStateChanged;
    Base::Event<const std::string&, bool> _showInterstitialAdResult;
};

} // namespace Corvane::Platform
