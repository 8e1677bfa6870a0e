#pragma once

#include "events/water_sort/adverts/IWaterSortAdvertiseController.h"
#include "events/water_sort/adverts/WaterSortAdvertSettings.h"
#include "session/api/platform/IConfigController.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// Lets the event's advert requests through to the game while the remote
// switches "ws_banner_enabled" and "ws_inter_enabled" read exactly 1 (read
// at every request). A hide reaches the game only after a show that did,
// whatever the switch says by then. `ads` null: no advert ever shows.
// Main thread.
class SubControllerAdvertise {
public:
    SubControllerAdvertise(IWaterSortAdvertiseController* ads, Platform::IConfigController& configController,
                           WaterSortAdvertSettings settings)
        : _ads(ads), _configController(&configController), _settings(settings) {}

    bool OverrideBannerRectSize() const { return _ads != nullptr && _ads->OverrideBannerRectSize(); }
    WaterSortBannerAreaSize GetBannerRectSize() const {
        return _ads ? _ads->GetBannerRectSize() : WaterSortBannerAreaSize{};
    }
    void ShowBanner(WaterSortBannerAreaSize bannerAreaSize);
    void HideBanner();
    void ShowInterstitial();
    bool IsBannerEnabled() const;
    bool IsInterstitialEnabled() const;

private:
    IWaterSortAdvertiseController* _ads;
    Platform::IConfigController* _configController;
    WaterSortAdvertSettings _settings;
    bool _isBannerShown = false;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
