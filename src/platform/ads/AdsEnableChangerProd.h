#pragma once

#include "platform/ads/AdsEnableChangerBase.h"

namespace Corvane::Platform {

// Each kind's flag is the provider's own; no remote key or saved value
// takes part.
class AdsEnableChangerProd final : public AdsEnableChangerBase {
public:
    using AdsEnableChangerBase::AdsEnableChangerBase;

    bool IsBannerEnable() const override;
    void SetIsBannerEnable(bool value) override;
    bool IsInterstitialEnable() const override;
    void SetIsInterstitialEnable(bool value) override;
    bool IsRewardedEnable() const override;
    void SetIsRewardedEnable(bool value) override;
    bool IsCrossPromoEnable() const override;
    void SetIsCrossPromoEnable(bool value) override;
};

} // namespace Corvane::Platform
