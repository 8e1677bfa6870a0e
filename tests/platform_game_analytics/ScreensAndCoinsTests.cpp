// The screen tracker's history and placements, and the coins' events.
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "platform/game_analytics/CoinsAnalyticsSender.h"
#include "platform/game_analytics/GScreenAnalyticsController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Platform {
namespace {

// Feeds window names to GScreenAnalyticsController and compares the lines a recording sender
// collects, then checks the events CoinsAnalyticsSender builds. A tracked window becomes a screen
// name, is sent together with the screen before it and joins a history of limited length; a repeat
// or an untracked window sends nothing. The store has its own send call but joins the same
// history. The fixture shares its recorder with the tracker, so the tests read there what the
// tracker sent.
class ScreenTracker : public ::testing::Test {
protected:
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> sent =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    GScreenAnalyticsController tracker{sent};
};

TEST_F(ScreenTracker, SendsEachNewScreenWithTheOneBefore) {
    struct Case {
        const char* Name;
        std::vector<const char*> Opened;
        std::vector<std::string> Sent;
    };
    // A line reads event, screen, previous screen. With no screen before it, the first one stands
    // in as its own previous screen.
    const std::vector<Case> cases{
        {"the first screen names itself; a repeat sends nothing",
         {"MainMenuWindowController", "SettingsWindowController", "SettingsWindowController"},
         {"g_screen:mainscreen:mainscreen", "g_screen:settings:mainscreen"}},
        {"the game after the tutorial",
         {"TutorialWindowController", "GameWindowController"},
         {"g_screen:tutorial:tutorial", "g_screen:gamescreen:tutorial"}},
        {"the win screen after the tutorial",
         {"TutorialWindowController", "WinScreenController"},
         {"g_screen:tutorial:tutorial", "g_screen:tutorial_winsreen:tutorial"}},
        {"an untracked window leaves the history",
         {"MainMenuWindowController", "AboutPopupController", "GameWindowController"},
         {"g_screen:mainscreen:mainscreen", "g_screen:gamescreen:mainscreen"}},
    };
    for (const Case& c : cases) {
        // Each case needs its own tracker, because the history left by one case would change the
        // previous screen of the next.
        auto recorder = std::make_shared<Fakes::RecordingGameAnalyticsSender>();
        GScreenAnalyticsController fresh(recorder);
        for (const char* window : c.Opened) {
            fresh.OnWindowOpen(window, false);
        }
        EXPECT_EQ(recorder->Sent, c.Sent) << c.Name;
    }
}

// The windows alternate, so none of the ten opens is dropped as a repeat. With eight kept, opens 0
// and 1 fall out: the front is open 2, the main screen, and the back is open 9, the game.
TEST_F(ScreenTracker, KeepsTheLastEightScreens) {
    for (int i = 0; i < 10; ++i) {
        tracker.OnWindowOpen(i % 2 == 0 ? "MainMenuWindowController" : "GameWindowController", false);
    }
    const auto& history = tracker.GetScreensHistory();
    ASSERT_EQ(history.size(), GScreenAnalyticsController::ScreenHistorySize);
    EXPECT_EQ(history.front().second, "mainscreen");
    EXPECT_EQ(history.back().second, "gamescreen");
}

TEST_F(ScreenTracker, TheStoreIsSentWithItsFiguresAndATabSwitchKeepsTheHistory) {
    tracker.OnWindowOpen("MainMenuWindowController", false);
    tracker.SendGScreenStore("themes", 10, 3, "store_v1", "");
    // Switching the tab sends the store again but adds no second history entry, unlike a repeated
    // window, which sends nothing at all.
    tracker.SendGScreenStore("fonts", 10, 3, "store_v1", "");
    EXPECT_EQ(sent->Sent, (std::vector<std::string>{"g_screen:mainscreen:mainscreen", "g_screen:coin_shop",
                                                    "g_screen:coin_shop"}));
    const auto& history = tracker.GetScreensHistory();
    ASSERT_EQ(history.size(), 2u) << "the store is recorded once";
    EXPECT_EQ(history.back().second, "coin_shop");
}

TEST(CoinsAnalytics, EachEventCarriesItsCountsAndAGivenType) {
    Fakes::ScopedRecordingAnalytics analytics;
    CoinsAnalyticsSender sender;
    // The first number is the change and the second the resulting volume. An empty type leaves the
    // key out here, so this event has two parameters.
    sender.SendGotCurrency(5, 25, "");
    sender.SendGotCurrency(10, 35, "extra_challenge");
    sender.SendGotCurrencyRewarded(20, 55);
    // Spending differs from getting: the amount goes under "volume", and the type key is sent even
    // when the reason is empty.
    sender.SendSpentGameCurrency(15, 40, "");
    const auto events = analytics->Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].ParamKeys(), (std::vector<std::string>{"coins_get", "coins_volume"}));
    EXPECT_EQ(events[1].Param("type"), "extra_challenge");
    EXPECT_EQ(events[2].EventId, "g_got_game_currency_rewarded");
    EXPECT_EQ(events[2].Param("coins_volume"), "55");
    EXPECT_EQ(events[3].EventId, "g_spent_game_currency");
    EXPECT_EQ(events[3].ParamKeys(), (std::vector<std::string>{"volume", "coins_volume", "type"}));
    EXPECT_EQ(events[3].Param("type"), "") << "a missing reason is an empty type";
}

} // namespace
} // namespace Corvane::Platform
