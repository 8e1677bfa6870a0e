// scripts/sample-events.sh, the README's way to see every event: on a fresh
// data folder it leaves the game opening on a main menu with the banners of
// the six events, the tournament's and the daily challenge's, and the Daily
// tab.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "support/Program.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string Strip = MainMenu + "Content/Banners/BannerStrip/Viewport/Content/";
const std::string DailyTab = MainMenu + "TabBar/Content/Buttons/Tab(Clone)[1]";

class SampleEventsProgram : public PlayerProgram {};

TEST_F(SampleEventsProgram, OneFolderShowsEveryEventTheTournamentAndTheDailyChallenge) {
    const auto made = Corvane::Tests::RunProgram(
        "/bin/sh", {TALLYRUN_SAMPLE_EVENTS_SCRIPT, data.string(), TALLYRUN_BUILD_DIR});
    ASSERT_EQ(made.ExitCode, 0) << made.Out << made.Err;
    Run("step 120\n" + Tree("menu.json"));
    const auto menu = Read("menu.json");
    // The strip's holders are numbered in the order the events came.
    const auto shown = [&](const std::string& banner) {
        return std::ranges::any_of(menu, [&](const nlohmann::json& entry) {
            const std::string path = entry.value("path", "");
            return path.starts_with(Strip) && path.ends_with("/" + banner);
        });
    };
    for (const char* banner :
         {"EventPreparationBanner", "BookStoryBanner", "CrocoQuestBanner", "PostcardBanner",
          "SnakesAndLaddersBanner", "WaterSortBanner", "TournamentBanner", "DailyChallengeBanner"}) {
        EXPECT_TRUE(shown(banner)) << banner << "\n" << menu.dump();
    }
    // The events' promo popups greet this first start over the menu, whose
    // tab bar holds the Daily tab below them.
    EXPECT_NE(Find(menu, DailyTab), nullptr) << "the Daily tab";

    const auto again = Corvane::Tests::RunProgram(
        "/bin/sh", {TALLYRUN_SAMPLE_EVENTS_SCRIPT, data.string(), TALLYRUN_BUILD_DIR});
    EXPECT_EQ(again.ExitCode, 2) << "a folder that exists is left alone";
    EXPECT_NE(again.Err.find("exists"), std::string::npos) << again.Err;
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
