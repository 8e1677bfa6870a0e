/*
 * Checks how WinScreenShell turns the ads manager's behaviour into the events and callbacks the
 * result window waits for. A fake ads manager records the placements it shows, and its adverts end
 * when the harness steps a frame, so each test can look at the state before and after the advert
 * closes.
 */
#include "engine/HeadlessHarness.h"
#include "fakes/FakeAdsManager.h"
#include "game_ui/window/win/services/WinScreenShell.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Tallyrun::GameUi {
namespace {

TEST(WinScreenShell, AnInterstitialThatShowsEndsWithClosed) {
    Engine::HeadlessHarness harness;
    auto ads = std::make_shared<Fakes::FakeAdsManager>();
    WinScreenShell shell(ads);
    std::vector<Platform::AdState> states;
    auto watch =
        shell.InterstitialStateChanged().Subscribe([&states](Platform::AdState s) { states.push_back(s); });

    ASSERT_TRUE(shell.ShowInterstitialAd("game_start"));
    EXPECT_EQ(ads->Shown, std::vector<std::string>{"game_start"});
    harness.Step(1);
    EXPECT_EQ(states, std::vector<Platform::AdState>{Platform::AdState::closed});

    // Neither an advert that is not ready nor a missing ads manager raises a state event, so the
    // list still holds the one "closed" from above.
    ads->Ready = false;
    EXPECT_FALSE(shell.ShowInterstitialAd("game_start"));
    WinScreenShell noAds(nullptr);
    EXPECT_FALSE(noAds.ShowInterstitialAd("game_start"));
    harness.Step(1);
    EXPECT_EQ(states.size(), 1u);
}

TEST(WinScreenShell, TheWinAdvertGoesOnWhenItClosesOrAtOnceWithoutOne) {
    Engine::HeadlessHarness harness;
    auto ads = std::make_shared<Fakes::FakeAdsManager>();
    bool gameScene = true;
    // The third argument tells the shell whether the game scene is still there; the test turns it
    // off while an advert shows.
    WinScreenShell shell(ads, {}, [&gameScene] { return gameScene; });
    int finished = 0;
    shell.ShowWinAdIfNeeded([&finished] { ++finished; });
    EXPECT_EQ(ads->Shown, std::vector<std::string>{"game_win"});
    EXPECT_EQ(finished, 0) << "while the advert shows";
    harness.Step(1);
    EXPECT_EQ(finished, 1);
    // A second "closed" must not run the callback again, so the shell has to let go of it after
    // the first.
    shell.InterstitialStateChanged().Invoke(Platform::AdState::closed);
    EXPECT_EQ(finished, 1) << "once";

    ads->Ready = false;
    shell.ShowWinAdIfNeeded([&finished] { ++finished; });
    EXPECT_EQ(finished, 2) << "no advert: at once";

    // The player left the game scene while it showed.
    ads->Ready = true;
    shell.ShowWinAdIfNeeded([&finished] { ++finished; });
    gameScene = false;
    harness.Step(1);
    // The advert has closed, but the count stays at 2 because the callback is dropped once the
    // game scene is gone.
    EXPECT_EQ(finished, 2);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
