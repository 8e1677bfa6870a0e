#pragma once

#include <functional>
#include <optional>

namespace Corvane::Platform {

class IAdsProvider;

// Holds back the enable and disable requests of each advert kind until the
// native SDK is ready; only the last request of each kind is then applied.
class AdsEnableChangerBase {
public:
    explicit AdsEnableChangerBase(IAdsProvider& provider) : _provider(provider) {}
    virtual ~AdsEnableChangerBase() = default;

    virtual bool IsBannerEnable() const = 0;
    virtual void SetIsBannerEnable(bool value) = 0;
    virtual bool IsInterstitialEnable() const = 0;
    virtual void SetIsInterstitialEnable(bool value) = 0;
    virtual bool IsRewardedEnable() const = 0;
    virtual void SetIsRewardedEnable(bool value) = 0;
    virtual bool IsCrossPromoEnable() const = 0;
    virtual void SetIsCrossPromoEnable(bool value) = 0;

    // Marks the changer ready and applies the kept requests in the order
    // banner, interstitial, rewarded, cross-promotion.
    void OnInitialized();
    bool IsInitialized() const { return _isInitialized; }

protected:
    using KeptAction = std::optional<std::function<void()>>;
    // Applies `action` now when ready, else keeps it in `kept` in place of
    // the kind's earlier request.
    void SetAdState(std::function<void()> action, KeptAction& kept);

    IAdsProvider& AdsProvider() const { return _provider; }
    KeptAction SetBannerStateAfterInit;
    KeptAction SetInterstitialStateAfterInit;
    KeptAction SetRewardedStateAfterInit;
    KeptAction SetCrossPromoStateAfterInit;

private:
    IAdsProvider& _provider;
    bool _isInitialized = false;
};

} // namespace Corvane::Platform
