#pragma once

#include "events/water_sort/adverts/IWaterSortAdvertiseController.h"
#include "platform/api/BannerRect.h"
#include "platform/api/IBannerAdverts.h"
#include "session/api/platform/IAdsManagerTallyrun.h"

#include <functional>
#include <memory>

namespace Corvane::Platform {

class AdsManagerTallyrun;

// The screen as the banner rectangle needs it, in pixels.
struct WaterSortScreenMetrics {
    bool IsTablet = false;
    float Height = 0;
    float SafeAreaY = 0; // y of the safe area, from the bottom
};

// The water sort event's adverts over the game's: its banner "watersort_bottom"
// at the bottom (on a phone over the event screen's banner area, on a
// tablet where the adverts module puts it) and its interstitial
// "watersort_win". The adverts must outlive it. Main thread.
class WaterSortAdvertiseController final : public Tallyrun::Events::WaterSort::IWaterSortAdvertiseController {
public:
    using BannerAreaSize = Tallyrun::Events::WaterSort::WaterSortBannerAreaSize;

    WaterSortAdvertiseController(IBannerAdverts& banner, std::function<void(const BannerRect&)> setBannerRect,
                                 IAdsManagerTallyrun& interstitials,
                                 std::function<WaterSortScreenMetrics()> screen);
    // Over the game's manager and the engine's screen.
    static std::unique_ptr<WaterSortAdvertiseController> Create(AdsManagerTallyrun& adsManager);

    bool OverrideBannerRectSize() const override { return false; }
    BannerAreaSize GetBannerRectSize() const override { return {}; }
    void ShowBanner(BannerAreaSize bannerAreaSize) override;
    void HideBanner() override;
    void ShowInterstitial() override;

    // In screen fractions from the top; all zero on a tablet.
    static BannerRect GetNormalizedBannerRect(BannerAreaSize bannerAreaSize,
                                              const WaterSortScreenMetrics& screen);

private:
    IBannerAdverts* _banner;
    std::function<void(const BannerRect&)> _setBannerRect;
    IAdsManagerTallyrun* _interstitials;
    std::function<WaterSortScreenMetrics()> _screen;
};

} // namespace Corvane::Platform
