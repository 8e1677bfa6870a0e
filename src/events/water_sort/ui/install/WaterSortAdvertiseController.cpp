/*
 * Turns the event screen's banner area into a rectangle for the game's adverts manager, and passes
 * on the show and hide calls for one banner and one interstitial. ShowBanner reads the screen
 * afresh on each call, sets the rectangle on a phone, then shows the banner.
 */
#include "events/water_sort/ui/install/WaterSortAdvertiseController.h"

#include "engine/Screen.h"
#include "engine/core/ScreenUtils.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"

namespace Corvane::Platform {
namespace {

constexpr const char* BannerPlacement = "watersort_bottom";
constexpr const char* InterstitialPlacement = "watersort_win";

} // namespace

WaterSortAdvertiseController::WaterSortAdvertiseController(
    IBannerAdverts& banner, std::function<void(const BannerRect&)> setBannerRect,
    IAdsManagerTallyrun& interstitials, std::function<WaterSortScreenMetrics()> screen)
    : _banner(&banner), _setBannerRect(std::move(setBannerRect)), _interstitials(&interstitials),
      _screen(std::move(screen)) {}

std::unique_ptr<WaterSortAdvertiseController>
WaterSortAdvertiseController::Create(AdsManagerTallyrun& adsManager) {
    return std::make_unique<WaterSortAdvertiseController>(
        adsManager,
        [&adsManager](const BannerRect& rect) { adsManager.SetBannerNormalizedRect(rect, false); },
        adsManager,
        [] {
            return WaterSortScreenMetrics{Utils::ScreenUtils::IsTablet(),
                                          static_cast<float>(Engine::Screen::height()),
                                          Utils::ScreenUtils::SafeArea().y};
        });
}

BannerRect WaterSortAdvertiseController::GetNormalizedBannerRect(BannerAreaSize bannerAreaSize,
                                                                 const WaterSortScreenMetrics& screen) {
    // A height of zero or less would spoil the divisions below, so it gives the same all-zero
    // rectangle as a tablet.
    if (screen.IsTablet || screen.Height <= 0) {
        return {};
    }
    const float height = bannerAreaSize.y / screen.Height;
    // On a screen 2000 high with SafeAreaY 100, an area 200 high gives height 0.1 and top 1 - 0.1
    // - 0.05 = 0.85, so the banner's foot rests at 0.95, on the safe area's edge.
    return {0, 1 - height - screen.SafeAreaY / screen.Height, 1, height};
}

void WaterSortAdvertiseController::ShowBanner(BannerAreaSize bannerAreaSize) {
    const WaterSortScreenMetrics screen = _screen();
    // The rectangle is set before the banner is shown; on a tablet the setter is not called at
    // all.
    if (!screen.IsTablet && _setBannerRect) {
        _setBannerRect(GetNormalizedBannerRect(bannerAreaSize, screen));
    }
    _banner->ShowBanner(VaneBannerPosition::bottom, BannerPlacement);
}

void WaterSortAdvertiseController::HideBanner() {
    _banner->HideBanner();
}

void WaterSortAdvertiseController::ShowInterstitial() {
    (void)_interstitials->ShowInterstitialAd(InterstitialPlacement);
}

} // namespace Corvane::Platform
