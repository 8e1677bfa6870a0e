#pragma once

#include "menus/banners/kit/BannerAdapterBase.h"
#include "menus/banners/kit/BannerData.h"

namespace Corvane::Tallyrun::DailyChallenge {
class IDailyChallengeBanner;
}

namespace Corvane::Tallyrun::UI::Banners::DC {

// The daily challenge's banner as one slot: always first, anonymous (hash 0).
class DcBannerAdapter : public BannerScrolling::BannerAdapterBase {
public:
    static void DescribeCopy(Engine::CopyDescription<DcBannerAdapter>& d) { d.Base<BannerAdapterBase>(); }

    // `banner` must outlive the adapter; `bannerContainer` is switched on and
    // off with it.
    void Initialize(const BannerScrolling::BannerData& data, DailyChallenge::IDailyChallengeBanner& banner,
                    Engine::RectTransform* bannerContainer);

    std::uint32_t OrderPriority() const override { return _data.OrderPriority; }
    std::uint32_t FocusPriority() const override { return _data.FocusPriority; }
    std::int32_t Hash() const override { return _data.Hash; }
    void SetFocused(bool) override {}
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    BannerScrolling::IBannerContainer* GetTargetBanner() override { return this; }

private:
    BannerScrolling::BannerData _data;
    DailyChallenge::IDailyChallengeBanner* _banner = nullptr;
    Engine::RectTransform* _bannerContainer = nullptr;
};

} // namespace Corvane::Tallyrun::UI::Banners::DC
