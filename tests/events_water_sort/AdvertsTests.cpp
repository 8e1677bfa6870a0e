/*
 * Checks the gate between the water sort event and the game's adverts. A request passes through
 * the sub-controller, which looks at the remote switch or, when the key is missing, at a default,
 * and then calls the game's adverts if it was given them. A recorder stands at the far end, so
 * most tests compare its log with the requests that should have arrived. Some tests build the
 * sub-controller directly and others go through the event's controller, which also covers how the
 * adverts and the settings file's defaults reach it.
 */
#include "events/water_sort/adverts/SubControllerAdvertise.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/module/WaterSortController.h"
#include "fakes/FakeConfigController.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using Calls = std::vector<std::string>;

// The game's adverts, writing each request that reaches them.
class RecordingAdverts final : public IWaterSortAdvertiseController {
public:
    Calls Log;
    bool OverrideBannerRectSize() const override { return true; }
    WaterSortBannerAreaSize GetBannerRectSize() const override { return {320, 50}; }
    void ShowBanner(WaterSortBannerAreaSize size) override {
        // Only the height is written down, so the log does not tell two banners of different
        // widths apart.
        Log.push_back("show " + std::to_string(int(size.y)));
    }
    void HideBanner() override { Log.push_back("hide"); }
    void ShowInterstitial() override { Log.push_back("interstitial"); }
};

class Adverts : public testing::Test {
protected:
    // Writes into the configuration that the controllers under test already refer to, so a switch
    // can change between two requests.
    void Switch(const char* key, int value) { config.Values[key] = value; }
    // The controllers refer to these two, and the tests create them as locals, so they are gone
    // before the fixture's members.
    Fakes::FakeConfigController config;
    RecordingAdverts game;
};

TEST_F(Adverts, OnlyASwitchAtOneLetsTheBannerThrough) {
    struct Case {
        const char* name;
        std::optional<int> value;
        bool byDefault;
        Calls calls;
    };
    // Only an exact 1 turns the banner on, and 2 counts as off. The default decides only while the
    // key is missing. Hiding follows showing: where the show was held back, the hide is not passed
    // on either.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, true, {"show 150", "hide"}},
        {"1", 1, true, {"show 150", "hide"}},
        {"0", 0, true, {}},
        {"2", 2, true, {}},
        {"missing, off in the settings", std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Log.clear();
        // Removes the switch left by the case before, without which the last case would not test a
        // missing key.
        config.Values = nlohmann::json::object();
        if (c.value) {
            Switch("ws_banner_enabled", *c.value);
        }
        // The first setting is the banner's default and the second the interstitial's. A new
        // object for each case also forgets whether a banner was shown.
        SubControllerAdvertise adverts(&game, config, {c.byDefault, true});
        adverts.ShowBanner({1080, 150});
        adverts.HideBanner();
        EXPECT_EQ(game.Log, c.calls);
    }
}

TEST_F(Adverts, TheTypeControllerAsksTheGamesAdvertsItWasHanded) {
    WaterSortControllerInitializationData data{config, std::nullopt, true, nullptr};
    // Set before the data is moved into the controller, which takes its adverts from there.
    data.Adverts = &game;
    WaterSortController controller(std::move(data));
    // No switch is set yet, so this request passes by the default.
    controller.Advertise().ShowInterstitial();
    Switch("ws_inter_enabled", 0);
    controller.Advertise().ShowInterstitial();
    EXPECT_EQ(game.Log, Calls{"interstitial"}) << "the switch is read at every request";

    WaterSortController withoutAdverts(
        WaterSortControllerInitializationData{config, std::nullopt, true, nullptr});
    // Turned back on so that the silence below comes from the missing adverts and not from the
    // switch.
    Switch("ws_inter_enabled", 1);
    withoutAdverts.Advertise().ShowInterstitial();
    withoutAdverts.Advertise().ShowBanner({1080, 150});
    EXPECT_FALSE(withoutAdverts.Advertise().OverrideBannerRectSize()) << "no adverts: nothing shows";
}

// The module's settings file gives the switches' defaults, which hold while
// the remote configuration lacks the keys; what does not read keeps them on.
TEST_F(Adverts, TheSettingsFilesDefaultsHoldWithoutTheSwitches) {
    struct Case {
        const char* file;
        Calls calls;
    };
    // Each default falls back by itself: a missing key, a 0 where a boolean belongs, or a text
    // that does not parse leaves it on, while a plain false beside it still counts.
    const std::vector<Case> cases = {
        {R"({"BannerEnableDefaultValue": true, "InterstitialEnableDefaultValue": true})",
         {"show 150", "interstitial"}},
        {R"({"BannerEnableDefaultValue": false})", {"interstitial"}},
        {R"({"InterstitialEnableDefaultValue": false, "BannerEnableDefaultValue": 0})", {"show 150"}},
        {R"({"ClickSoundId": "UISecondaryButtonsPressed"})", {"show 150", "interstitial"}},
        {"not json", {"show 150", "interstitial"}},
        {"", {"show 150", "interstitial"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        game.Log.clear();
        // Owns the bytes that the reader is given only as a pointer and a length, so it has to
        // live through that call.
        const std::string file = c.file;
        WaterSortControllerInitializationData data{config, std::nullopt, true, nullptr};
        data.Adverts = &game;
        data.AdvertSettings = WaterSortEventAssets::ReadModuleSettings(
                                  {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()})
                                  .Adverts;
        WaterSortController controller(std::move(data));
        controller.Advertise().ShowBanner({1080, 150});
        controller.Advertise().ShowInterstitial();
        EXPECT_EQ(game.Log, c.calls);
    }
}

// The switch guards showing, not hiding, or a banner already on screen would stay there once the
// switch went off. The first hide clears the shown state, so the second one is not passed on, and
// the later show stops at the switch.
TEST_F(Adverts, AShownBannerIsHiddenOnceEvenAfterTheSwitchTurnsOff) {
    SubControllerAdvertise adverts(&game, config, {});
    Switch("ws_banner_enabled", 1);
    adverts.ShowBanner({1080, 150});
    Switch("ws_banner_enabled", 0);
    adverts.HideBanner();
    adverts.HideBanner();
    adverts.ShowBanner({1080, 150});
    EXPECT_EQ(game.Log, (Calls{"show 150", "hide"}));
}

TEST_F(Adverts, TheInterstitialNeedsItsSwitchAtOne) {
    SubControllerAdvertise adverts(&game, config, {});
    // The 1 comes last, so the single entry also shows that the earlier refusals leave nothing
    // behind.
    for (const int value : {0, 2, 1}) {
        Switch("ws_inter_enabled", value);
        adverts.ShowInterstitial();
    }
    EXPECT_EQ(game.Log, Calls{"interstitial"});
}

TEST_F(Adverts, WithoutTheGamesAdvertsNothingShows) {
    SubControllerAdvertise adverts(nullptr, config, {});
    // Every call must be harmless without adverts: requests are dropped, and the size questions
    // answer with no override and a height of 0, where the recorder would have given true and 50.
    adverts.ShowBanner({1080, 150});
    adverts.HideBanner();
    adverts.ShowInterstitial();
    EXPECT_FALSE(adverts.OverrideBannerRectSize());
    EXPECT_EQ(adverts.GetBannerRectSize().y, 0);
    SubControllerAdvertise withGame(&game, config, {});
    EXPECT_TRUE(withGame.OverrideBannerRectSize());
    EXPECT_EQ(withGame.GetBannerRectSize().y, 50);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
