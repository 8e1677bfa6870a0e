#pragma once

#include "platform/api/BannerRect.h"
#include "platform/api/IBannerAdverts.h"

#include <cstdint>
#include <string>

namespace Corvane::Platform {

// What the adverts manager and its native provider both offer. On the
// manager, the enable flags go through its enable changer (held back until
// the native SDK is ready); on the provider they are the flags as last sent.
class IAdsImplementation {
public:
    virtual ~IAdsImplementation() = default;

    virtual bool IsBannerEnable() const = 0;
    virtual void SetIsBannerEnable(bool value) = 0;
    virtual bool IsInterstitialEnable() const = 0;
    virtual void SetIsInterstitialEnable(bool value) = 0;
    virtual bool IsRewardedEnable() const = 0;
    virtual void SetIsRewardedEnable(bool value) = 0;
    virtual bool IsCrossPromoEnable() const = 0;
    virtual void SetIsCrossPromoEnable(bool value) = 0;

    // Bottom banners are lifted by the safe area's bottom inset.
    virtual bool SafeAreaBannerEnabled() const = 0;
    virtual void SetSafeAreaBannerEnabled(bool value) = 0;

    // The screen area kept for the banner; only its height is used.
    virtual void SetBannerNormalizedRect(const BannerRect& rect, bool force) = 0;
    // Pixels; 0 while nothing is known.
    virtual std::int32_t GetBannerHeight() = 0;
    // `placement` names the screen for the adverts' analytics.
    virtual void ShowBanner(VaneBannerPosition position, const std::string& placement) = 0;
    virtual void ShowBanner(VaneBannerPosition position, const std::string& placement,
                            std::int32_t insetPx) = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialReady(const std::string& placement) const = 0;
    // False when nothing was shown.
    virtual bool ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsRewardedReady(const std::string& placement) const = 0;
    virtual bool ShowRewardedVideo(const std::string& placement) = 0;
    virtual bool ShowCrossPromo() = 0;

    virtual void SetLevelAttempt(std::int32_t levelAttempt) = 0;
    virtual void TrackUserAction() = 0;
    virtual void ShowMaxMediationDebugger() = 0;
};

} // namespace Corvane::Platform
