/*
 * Checks that the adapter turns each tab click, back press and loading request into the right
 * service call and nothing else. The fixture's services append a word to a shared call list, so a
 * test compares that list with the calls it expects, in order. The adapter is made afresh in each
 * test from those services, and the last test gives it none at all.
 */
#include "daily_challenge/ui/DailyChallengeAdapterUi.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using UiElements::TabBarButtonType;

class AdapterUi : public testing::Test {
protected:
    // The lambdas keep the fixture's this pointer, so an adapter built from them must not outlive
    // the test.
    DailyChallengeAdapterUiServices Services() {
        DailyChallengeAdapterUiServices s;
        s.OpenMainMenu = [this] { _calls.push_back("back"); };
        s.OpenMeWindow = [this] { _calls.push_back("me"); };
        s.ShowMainMenuAlone = [this] { _calls.push_back("main"); };
        s.ShowLoadingScreen = [this](std::function<void()> closed) {
            _calls.push_back("loading");
            // Runs the callback at once, so a test can check its effect right after
            // ShowLoadingScreen returns.
            closed();
        };
        s.CloseLoadingScreen = [this] { _calls.push_back("loading closed"); };
        return s;
    }
    std::vector<std::string> _calls;
};

TEST_F(AdapterUi, EachTabOfTheCalendarsBarDoesItsOwnThing) {
    const std::vector<std::pair<TabBarButtonType, std::vector<std::string>>> table = {
        {TabBarButtonType::Me, {"me"}},
        {TabBarButtonType::Main, {"main"}},
        {TabBarButtonType::DailyChallenge, {}},
        {TabBarButtonType::Statistic, {}},
        {TabBarButtonType::Meta, {}},
        {TabBarButtonType::Empty, {}},
        {static_cast<TabBarButtonType>(42), {}},
    };
    DailyChallengeAdapterUi adapter(Services());
    for (const auto& [button, calls] : table) {
        // Each row must see only its own click; without this the Main row would compare against me
        // and main.
        _calls.clear();
        adapter.OnTabBarClick(button);
        EXPECT_EQ(_calls, calls) << static_cast<int>(button);
    }
}

TEST_F(AdapterUi, TheBarIsTheGamesMainOneAndBackOpensTheMainMenu) {
    DailyChallengeAdapterUi adapter(Services());
    EXPECT_EQ(adapter.GetTabBarButtons(),
              (std::vector<TabBarButtonType>{TabBarButtonType::Main, TabBarButtonType::DailyChallenge,
                                             TabBarButtonType::Me}));
    adapter.OnBackEscape();
    bool closed = false;
    adapter.ShowLoadingScreen([&] { closed = true; });
    adapter.CloseLoadingScreen();
    EXPECT_TRUE(closed);
    EXPECT_EQ(_calls, (std::vector<std::string>{"back", "loading", "loading closed"}));
    EXPECT_EQ(adapter.GetWindowsManager(), nullptr) << "no scene window manager given";
}

TEST(AdapterUiUnset, AnUnsetServiceDoesNothing) {
    // Every service here is an empty std::function, and calling one throws std::bad_function_call,
    // so this passes only if the adapter checks each before use.
    DailyChallengeAdapterUi adapter({});
    adapter.OnTabBarClick(TabBarButtonType::Me);
    adapter.OnTabBarClick(TabBarButtonType::Main);
    adapter.OnBackEscape();
    adapter.ShowLoadingScreen([] {});
    adapter.CloseLoadingScreen();
    EXPECT_EQ(adapter.GetWindowsManager(), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
