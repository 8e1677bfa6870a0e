/*
 * Filters advert requests by the config switches and remembers in _isBannerShown that a show
 * passed, which is what lets a later hide through.
 */
#include "events/water_sort/adverts/SubControllerAdvertise.h"

#include "events/water_sort/module/WaterSortConstants.h"

namespace Corvane::Tallyrun::Events::WaterSort {

bool SubControllerAdvertise::IsBannerEnabled() const {
    // The settings' default goes along as 1 or 0; a returned 2 counts as off, just like 0.
    return _configController->GetConfigValue(WaterSortConstants::BannerEnabledSwitch,
                                             _settings.BannerEnableDefaultValue ? 1 : 0) == 1;
}

bool SubControllerAdvertise::IsInterstitialEnabled() const {
    return _configController->GetConfigValue(WaterSortConstants::InterstitialEnabledSwitch,
                                             _settings.InterstitialEnableDefaultValue ? 1 : 0) == 1;
}

void SubControllerAdvertise::ShowBanner(WaterSortBannerAreaSize bannerAreaSize) {
    if (!IsBannerEnabled()) {
        return;
    }
    // Set even when `_ads` is null; the matching hide then clears it and calls nothing.
    _isBannerShown = true;
    if (_ads) {
        _ads->ShowBanner(bannerAreaSize);
    }
}

void SubControllerAdvertise::HideBanner() {
    if (!_isBannerShown) {
        return;
    }
    // Cleared on the first hide, so a second one in a row returns early.
    _isBannerShown = false;
    if (_ads) {
        _ads->HideBanner();
    }
}

void SubControllerAdvertise::ShowInterstitial() {
    // Testing `_ads` first avoids a config read when there is nobody to show the advert.
    if (_ads && IsInterstitialEnabled()) {
        _ads->ShowInterstitial();
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
