#pragma once

namespace Corvane::Tallyrun::Events::WaterSort {

// A size in screen pixels.
struct WaterSortBannerAreaSize {
    float x = 0;
    float y = 0;
};

// The game's adverts as the event asks for them: a banner at the bottom of
// the event screen and an interstitial between stages. Main thread.
class IWaterSortAdvertiseController {
public:
    virtual ~IWaterSortAdvertiseController() = default;
    // True when the game dictates the banner area's size.
    virtual bool OverrideBannerRectSize() const = 0;
    virtual WaterSortBannerAreaSize GetBannerRectSize() const = 0;
    virtual void ShowBanner(WaterSortBannerAreaSize bannerAreaSize) = 0;
    virtual void HideBanner() = 0;
    // Shows one if one is available.
    virtual void ShowInterstitial() = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
