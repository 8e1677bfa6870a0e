/*
 * Plays the wallet card and its collect screen in small time steps and checks what the player sees
 * and what the host is told. A test opens the screen through the fixture, runs the show to its
 * end, then presses a badge or collect, sends advert states or rotates, and reads chip texts, the
 * top screen and the counters. Callbacks on the widget data feed those counters, so they are
 * attached before the card starts. If a wallet can be doubled the screen waits for input;
 * otherwise it goes on to the flight by itself.
 */
#include "WalletFixture.h"
#include "engine/ApplicationHooks.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "engine/KeyCode.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Wallet::Testing {
namespace {

using Platform::RewardedState;

// Opens the collect screen over the card and runs it to its waiting state
// (or on, when nothing is doublable), sampling what the tests look at.
struct CollectFixture : WalletFixture {
    // The screen's last steps still reach the counters below.
    ~CollectFixture() {
        // A derived destructor's body runs before its own members are destroyed, so callbacks
        // fired by this teardown still find the counters and the map alive.
        Engine::Object::DestroyImmediate(manager->gameObject());
        manager = nullptr;
    }
    // The callbacks must be in place before Start and Launch. A spec gives the balance, the amount
    // won and whether it can be doubled: {100, 7, true} shows "100" at first and "107" after a
    // plain collect. The result can be empty, so tests that depend on it assert it.
    std::shared_ptr<VaneWalletsCollectScreenController> Open(const std::vector<WalletSpec>& wallets) {
        data = Data(wallets);
        data->HideWinScreenButtons = [this](float, const Engine::EaseCurve&) { ++hides; };
        data->ShowWinScreenButtons = [this](float, const Engine::EaseCurve&) { ++shows; };
        for (const auto& pair : data->WalletsData) {
            pair.Data->AnalyticsData->ClickOnCollect = [this](const VaneWalletData& w) {
                ++collects[w.Id->ItemId()];
            };
            pair.Data->AnalyticsData->ShowCollectWindow = [this](const VaneWalletData&) { ++windowShows; };
        }
        Start(data);
        Launch();
        return Screen();
    }
    // Runs until the show has ended.
    void FinishShow(const std::shared_ptr<VaneWalletsCollectScreenController>& screen) {
        // The bound is 200 steps of 0.01 s, or 2 s, so a show that never ends fails the check
        // below instead of hanging the run.
        for (int i = 0; i < 200 && screen->PlayShowAnimation(); ++i) {
            harness.Step(1, 0.01f);
        }
        // A fatal assertion leaves only this helper; the calling test carries on.
        ASSERT_FALSE(screen->PlayShowAnimation());
    }
    // The index follows the order of the wallets and is not checked, so it must be below the
    // number of badges.
    Engine::GameObject* BadgeObject(std::size_t i) const { return Screen()->Badges()[i]->gameObject(); }
    VaneWalletsCollectScreenView* View() const {
        return dynamic_cast<VaneWalletsCollectScreenView*>(
            manager->GetView(Core::TypeKey::Of<VaneWalletsCollectScreenView>()));
    }
    bool CollectShown() const { return View()->ButtonParentRect.Get()->gameObject()->activeSelf(); }
    bool PressCollect() { return Press(View()->Button.Get()->gameObject()); }

    std::shared_ptr<VaneWalletsWidgetData> data;
    int hides = 0;
    int shows = 0;
    int windowShows = 0;
    std::map<std::uint32_t, int> collects;
};

TEST(WalletsCollect, FourBadgesFlyFromTheLowerRowUpAndTheChipsCountTogether) {
    CollectFixture f;
    // Set before Open. Without a rewarded manager nothing can be doubled, so the flight starts
    // without a press on collect.
    f.rewarded = nullptr;
    auto screen = f.Open({{10, 1}, {20, 2}, {30, 3}, {40, 4}});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ScreenId(), "g_wallets_collect");
    EXPECT_EQ(screen->RowCount(), 2u);
    EXPECT_EQ(f.windowShows, 4);
    std::vector<Engine::GameObject*> badges;
    for (std::size_t i = 0; i < 4; ++i) {
        badges.push_back(f.BadgeObject(i));
    }
    f.FinishShow(screen);
    // Sample until the card has completed: when each badge starts to fly (its
    // world position moves after the move-up has ended) and when chip 0 counts.
    std::vector<float> departures(4, -1);
    float countStart = -1;
    float moveUpEnd = -1;
    std::vector<Engine::Vector3> last(4);
    const std::string oldBalance = f.ChipTexts()[0];
    // Runs for at most 4 s. Here t is the time before the step, and positions are stored before
    // the step and compared after it.
    for (int i = 0; i < 400 && f.completions == 0; ++i) {
        const float t = static_cast<float>(i) * 0.01f;
        for (std::size_t b = 0; b < 4; ++b) {
            last[b] = badges[b]->transform()->position();
        }
        const float itemsY = f.View()->ItemsParent.Get()->anchoredPosition().y;
        f.harness.Step(1, 0.01f);
        // The move-up has ended when a step leaves the parent's y unchanged during the hide. The
        // test against 0 keeps out the still frames before the move begins, where y does not
        // change either.
        if (moveUpEnd < 0 && screen->PlayHideAnimation() && itemsY != 0 &&
            f.View()->ItemsParent.Get()->anchoredPosition().y == itemsY) {
            moveUpEnd = t;
        }
        for (std::size_t b = 0; b < 4; ++b) {
            // While the parent moves up, the badges' world positions change with it, so a
            // departure counts only once the move-up has ended.
            if (moveUpEnd >= 0 && departures[b] < 0 && badges[b]->transform()->position() != last[b]) {
                departures[b] = t - moveUpEnd;
            }
        }
        if (countStart < 0 && f.ChipTexts()[0] != oldBalance) {
            countStart = t - moveUpEnd;
        }
    }
    ASSERT_GE(moveUpEnd, 0);
    // Two and a half steps of 0.01 s, to absorb the error of sampling by frame.
    const float tolerance = 0.025f;
    // Badge 3 sits alone in the lower row and leaves first. The upper row follows 0.3 s later,
    // with 0.1 s between neighbours: 0.6, 0.7, 0.8.
    EXPECT_NEAR(departures[3], 0.3f, tolerance);
    EXPECT_NEAR(departures[0], 0.6f, tolerance);
    EXPECT_NEAR(departures[1], 0.7f, tolerance);
    EXPECT_NEAR(departures[2], 0.8f, tolerance);
    // Chip 0 does not start when its own badge arrives: counting begins 0.65 s after the last
    // departure at 0.8 s.
    EXPECT_NEAR(countStart, 1.45f, tolerance);
    f.Seconds(0.5f);
    EXPECT_EQ(f.completions, 1);
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"11", "22", "33", "44"}));
    EXPECT_EQ(f.Top(), "");
    EXPECT_FALSE(f.card->HasAnimation());
}

TEST(WalletsCollect, NothingDoublableShowsNoButtonLeavesTheHostsButtonsAndHidesOneFrameAfterTheShow) {
    enum class Why { NoAds, NoManager, NoNetwork, NoRewardedWallet };
    // Each case takes away one condition for doubling and leaves the others in place, so each one
    // alone must be enough to hide the button.
    for (const Why why : {Why::NoAds, Why::NoManager, Why::NoNetwork, Why::NoRewardedWallet}) {
        CollectFixture f;
        if (why == Why::NoManager) {
            f.rewarded = nullptr;
        }
        if (why == Why::NoNetwork) {
            f.harness.host().applicationHooks().SetReachability(Utils::NetworkReachability::NotReachable);
        }
        std::shared_ptr<VaneWalletsCollectScreenController> screen;
        // The NoAds flag has to be on the data before Start, and Open builds and starts the data
        // in one go, so this case goes through the steps itself.
        if (why == Why::NoAds) {
            f.data = f.Data({{5, 5, true}});
            f.data->RewardedData.NoAds = true;
            f.Start(f.data);
            f.Launch();
            screen = f.Screen();
        } else {
            screen = f.Open({{5, 5, why != Why::NoRewardedWallet}});
        }
        ASSERT_TRUE(screen) << static_cast<int>(why);
        EXPECT_FALSE(screen->IsAdsEnable());
        EXPECT_FALSE(f.CollectShown());
        // With no collect button to make room for, the items area takes the fullscreen offset of
        // the first layout.
        EXPECT_EQ(f.View()->ItemsRectTransform.Get()->offsetMin(),
                  f.View()->LayoutSettingsList[0].OffsetMinFullscreen);
        f.FinishShow(screen);
        EXPECT_FALSE(screen->PlayHideAnimation());
        f.harness.Step(1, 0.01f);
        EXPECT_TRUE(screen->PlayHideAnimation()) << "one frame after the show";
        f.Seconds(3);
        EXPECT_EQ(f.completions, 1);
        EXPECT_EQ(f.hides + f.shows, 0) << "the host's buttons are left alone";
        // The null check comes first because the NoManager case has no object whose requests could
        // be read.
        EXPECT_TRUE(f.rewarded == nullptr || f.rewarded->Keys.empty());
    }
}

TEST(WalletsCollect, DoublingOneOfTwoCountsTheBadgeToTwiceAndWaitsThenCollectFliesBoth) {
    CollectFixture f;
    auto screen = f.Open({{100, 7, true}, {50, 3, true}});
    f.FinishShow(screen);
    // The screen moves on one frame after the show, so these steps bring it to its waiting state
    // before anything is pressed.
    f.harness.Step(2, 0.01f);
    ASSERT_TRUE(screen->IsAdsEnable());
    EXPECT_TRUE(f.CollectShown());
    EXPECT_EQ(f.hides, 1) << "the host's buttons make room while the screen waits";
    ASSERT_TRUE(f.Press(f.BadgeObject(0)));
    ASSERT_EQ(f.rewarded->Keys, (std::vector<std::string>{"currency_double_reward"}));
    EXPECT_EQ(f.rewarded->SortingOrders, (std::vector<int>{101})) << "one order above the screen";
    EXPECT_TRUE(screen->IsRewardedRequested());
    // CompletedAd earns the credit and FinallyDone ends the request. Sending the first twice shows
    // that the credit is tied to the request and not to the number of reports.
    f.rewarded->Send(RewardedState::CompletedAd);
    f.rewarded->Send(RewardedState::CompletedAd);
    EXPECT_EQ(f.credited, (std::vector<std::uint32_t>{1})) << "a repeated report credits once";
    f.rewarded->Send(RewardedState::FinallyDone);
    VaneRewardBadgeBehaviour* badge = screen->Badges()[0];
    f.Seconds(1.4f);
    EXPECT_EQ(badge->AmountText.Get()->text(), "+14");
    EXPECT_FALSE(screen->IsRewardedRequested());
    EXPECT_EQ(f.Top(), "g_wallets_collect") << "the other wallet is still doublable";
    ASSERT_TRUE(f.PressCollect());
    // The screen gives up the top place at the press, while the flight still needs the time
    // stepped below.
    EXPECT_NE(f.Top(), "g_wallets_collect");
    f.Seconds(3);
    EXPECT_EQ(f.completions, 1);
    // The doubled wallet gets 100 + 14 = 114, the other one 50 + 3 = 53.
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"114", "53"}));
    EXPECT_EQ(f.shows, 1) << "and come back once";
    EXPECT_FALSE(f.View()->gameObject()->activeSelf())
        << "hidden, its faded button leaves the host's screen it would lie over";
}

TEST(WalletsCollect, DoublingTheOnlyDoublableWalletClosesTheScreenAfterTheDoubling) {
    CollectFixture f;
    auto screen = f.Open({{100, 7, true}, {50, 3, false}});
    f.FinishShow(screen);
    f.harness.Step(2, 0.01f);
    ASSERT_TRUE(f.Press(f.BadgeObject(0)));
    f.rewarded->Send(RewardedState::CompletedAd);
    f.rewarded->Send(RewardedState::FinallyDone);
    EXPECT_FALSE(screen->IsAdsEnable());
    f.Seconds(0.4f);
    EXPECT_FLOAT_EQ(screen->Badges()[1]->AdBadgeCanvasGroup.Get()->alpha(), 0) << "advert badges shrink away";
    // 0.4 + 0.9 = 1.3 s after FinallyDone the screen is still open, and 0.1 s later the hide is
    // running, which brackets the 1.35 s.
    f.Seconds(0.9f);
    EXPECT_EQ(f.Top(), "g_wallets_collect");
    f.Seconds(0.1f);
    EXPECT_TRUE(screen->PlayHideAnimation()) << "closed 1.35 s after FinallyDone, without collect";
    f.Seconds(3);
    EXPECT_EQ(f.completions, 1);
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"114", "53"}));
}

TEST(WalletsCollect, AnAdvertEndedEarlyOrFailedLeavesTheWalletDoublable) {
    // FinallyDone with no CompletedAd before it means the advert was left early. Like Error it
    // must free the request without a credit, so that a second press is accepted.
    for (const RewardedState end : {RewardedState::FinallyDone, RewardedState::Error}) {
        CollectFixture f;
        auto screen = f.Open({{100, 7, true}});
        f.FinishShow(screen);
        f.harness.Step(2, 0.01f);
        ASSERT_TRUE(f.Press(f.BadgeObject(0)));
        f.rewarded->Send(end);
        f.Seconds(0.5f);
        EXPECT_FALSE(screen->IsRewardedRequested());
        EXPECT_EQ(f.Top(), "g_wallets_collect") << "still waiting";
        ASSERT_TRUE(f.Press(f.BadgeObject(0)));
        EXPECT_EQ(f.rewarded->Keys.size(), 2u) << "a new request";
        EXPECT_TRUE(f.credited.empty());
    }
}

TEST(WalletsCollect, WhileWaitingTheBackKeyDoesNothingAndCollectTwiceReportsOncePerWallet) {
    CollectFixture f;
    auto screen = f.Open({{100, 7, true}, {50, 3, true}});
    f.FinishShow(screen);
    f.harness.Step(2, 0.01f);
    f.harness.PressKey(Engine::KeyCode::Escape);
    f.harness.Step(3, 0.01f);
    EXPECT_EQ(f.Top(), "g_wallets_collect");
    ASSERT_TRUE(f.PressCollect());
    // The result of this second press is left open; what counts is that the totals below stay at
    // one.
    f.PressCollect();
    EXPECT_EQ(f.collects, (std::map<std::uint32_t, int>{{1, 1}, {2, 1}}));
    EXPECT_EQ(f.clicks, 1);
}

TEST(WalletsCollect, ARotationMidFlightShowsTheFinalBalancesCompletesOnceAndCloses) {
    CollectFixture f;
    f.rewarded = nullptr;
    auto screen = f.Open({{100, 7}, {50, 3}});
    f.FinishShow(screen);
    // Far enough into the hide for the badges to be on their way when the window changes.
    f.Seconds(0.7f);
    ASSERT_TRUE(screen->PlayHideAnimation());
    f.harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(667, 375, 160));
    f.harness.Step(2, 0.01f);
    EXPECT_EQ(f.completions, 1);
    // Cutting the flight short jumps to the end: 100 + 7 and 50 + 3, with the badges invisible.
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"107", "53"}));
    for (auto* badge : screen->Badges()) {
        EXPECT_FLOAT_EQ(badge->CanvasGroup.Get()->alpha(), 0);
    }
    // More time passes so that a leftover animation would show up as a second completion.
    f.Seconds(1);
    EXPECT_EQ(f.completions, 1);
    EXPECT_FALSE(screen->PlayHideAnimation());
    EXPECT_EQ(f.Top(), "");
}

TEST(WalletCard, ARotationDuringTheBadgesShowsTheOldBalancesAndDuringTheHideTheNewOnes) {
    CollectFixture f;
    f.rewarded = nullptr;
    auto screen = f.Open({{100, 7}});
    f.Seconds(0.3f);
    ASSERT_TRUE(screen->PlayShowAnimation());
    // Called on the card directly, so the screen's own animation keeps running. During the show
    // the amount is not yet counted and the chip stays at 100; during the hide it jumps to 107.
    f.card->OnOrientationChanged();
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"100"}));
    f.FinishShow(screen);
    f.Seconds(0.1f);
    ASSERT_TRUE(screen->PlayHideAnimation());
    f.card->OnOrientationChanged();
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"107"}));
}

TEST(WalletCard, TerminatingTheOnlyWalletHidesTheCardAndClosesTheWaitingScreen) {
    CollectFixture f;
    auto screen = f.Open({{100, 7, true}});
    f.FinishShow(screen);
    f.harness.Step(2, 0.01f);
    ASSERT_EQ(f.Top(), "g_wallets_collect");
    f.card->OnWidgetTerminationRequest(Widgets::VaneWidgetId(5, 1, 1));
    EXPECT_FALSE(f.card->gameObject()->activeSelf());
    EXPECT_TRUE(screen->Badges().empty()) << "the id reached the screen";
    f.Seconds(2);
    EXPECT_EQ(f.Top(), "");
    // The card still reports completion, once, although its only wallet is gone.
    EXPECT_EQ(f.completions, 1);
}

TEST(WalletCard, WithoutAWindowsManagerTheCardSettlesAtOnce) {
    WalletFixture f;
    f.Start(f.Data({{100, 7, true}}, false));
    f.Launch();
    // No time is stepped after Launch, so completion and the balance of 107 must be in place when
    // it returns, even though the wallet is marked doublable.
    EXPECT_EQ(f.completions, 1);
    EXPECT_FALSE(f.card->HasAnimation());
    EXPECT_EQ(f.ChipTexts(), (std::vector<std::string>{"107"}));
}

} // namespace
} // namespace Corvane::VaneUI::Wallet::Testing
