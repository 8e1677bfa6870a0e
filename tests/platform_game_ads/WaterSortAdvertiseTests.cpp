/*
 * Checks that the event's adverts controller forwards banner and interstitial requests under its
 * own placements, and that on a phone it also hands out the banner's rectangle as fractions of the
 * screen. The receivers are fields of the fixture, so they outlive the controller each test makes
 * locally.
 */
#include "events/water_sort/ui/install/WaterSortAdvertiseController.h"
#include "fakes/FakeAdsManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Platform {
namespace {

// The banner of the adverts module, writing each call.
class RecordingBanner final : public IBannerAdverts {
public:
    std::vector<std::string> Calls;
    bool IsBannerShown() const override { return false; }
    void ShowBanner(VaneBannerPosition position, const std::string& placement) override {
        Calls.push_back("show " + std::string(Base::NameOf(position)) + " " + placement);
    }
    void HideBanner() override { Calls.push_back("hide"); }
};

class WaterSortAdverts : public testing::Test {
protected:
    WaterSortAdvertiseController Controller(WaterSortScreenMetrics screen) {
        // The metrics are copied into the last function, because the parameter is gone by the time
        // the controller asks for them.
        return WaterSortAdvertiseController(
            banner, [this](const BannerRect& rect) { rects.push_back(rect); }, interstitials,
            [screen] { return screen; });
    }
    RecordingBanner banner;
    Fakes::FakeAdsManager interstitials;
    std::vector<BannerRect> rects;
};

TEST_F(WaterSortAdverts, OnAPhoneTheBannerCoversTheScreensBannerArea) {
    auto controller = Controller({false, 2400, 60});
    controller.ShowBanner({1080, 150});
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].x, 0);
    // The height is 150 / 2400 = 0.0625 and the 60 of the metrics takes 60 / 2400 = 0.025, which
    // leaves 1 - 0.0625 - 0.025 = 0.9125.
    EXPECT_FLOAT_EQ(rects[0].y, 0.9125f);
    EXPECT_FLOAT_EQ(rects[0].width, 1);
    EXPECT_FLOAT_EQ(rects[0].height, 0.0625f);
    controller.HideBanner();
    EXPECT_EQ(banner.Calls, (std::vector<std::string>{"show bottom watersort_bottom", "hide"}));
}

TEST_F(WaterSortAdverts, OnATabletTheAdvertsModulePlacesTheBanner) {
    auto controller = Controller({true, 1668, 0});
    controller.ShowBanner({1668, 150});
    EXPECT_TRUE(rects.empty());
    EXPECT_EQ(banner.Calls, std::vector<std::string>{"show bottom watersort_bottom"});
    // For a tablet the calculation gives the default rectangle, and no rectangle is handed out,
    // though the show call still goes through.
    EXPECT_EQ(WaterSortAdvertiseController::GetNormalizedBannerRect({1668, 150}, {true, 1668, 0}),
              BannerRect{});
}

TEST_F(WaterSortAdverts, TheInterstitialHasItsOwnPlacement) {
    auto controller = Controller({false, 2400, 0});
    controller.ShowInterstitial();
    EXPECT_EQ(interstitials.Requests, std::vector<std::string>{"watersort_win"});
    EXPECT_FALSE(controller.OverrideBannerRectSize());
}

} // namespace
} // namespace Corvane::Platform
