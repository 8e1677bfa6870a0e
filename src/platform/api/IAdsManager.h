#pragma once

#include "base/Event.h"
#include "core/di/ICInitialize.h"
#include "platform/api/AdEventHandlers.h"
#include "platform/api/IAdsImplementation.h"

namespace Corvane::Platform {

// The adverts module as the game and the rewarded flow see it. Main thread
// only, except that its events may be subscribed from any thread. Before the
// native SDK is ready every show is refused (false, or `noads` / `noAds` to
// a callback at once, with no native call).
class IAdsManager : public virtual IAdsImplementation, public virtual Core::ICInitialize {
public:
    virtual Base::Event<AdState>& InterstitialStateChanged() = 0;
    virtual Base::Event<AdState>& RewardedStateChanged() = 0;
    virtual Base::Event<CrossPromoState>& CrossPromoStateChanged() = 0;
    virtual Base::Event<bool>& BannerShowHideCall() = 0;

    virtual bool IsInterstitialShown() const = 0;
    virtual bool IsRewardedShown() const = 0;
    virtual bool IsBannerShown() const = 0;
    virtual bool IsCrossPromoShown() const = 0;

    // Interstitial and rewarded callbacks share one pending slot: while one
    // waits, a second is refused with `noads`; the waiting one receives both
    // kinds' states, and only `closed` frees the slot (after reaching it).
    using IAdsImplementation::ShowCrossPromo;
    using IAdsImplementation::ShowInterstitial;
    using IAdsImplementation::ShowRewardedVideo;
    virtual void ShowInterstitial(const std::string& placement, AdStateEventHandler callback) = 0;
    virtual void ShowRewardedVideo(const std::string& placement, AdStateEventHandler callback) = 0;
    // Its own pending slot; a refusal calls back `noAds`.
    virtual void ShowCrossPromo(CrossPromoEventHandler callback) = 0;
};

} // namespace Corvane::Platform
