// The daily challenge built into the game: a day asked for on the command
// line opens its game from the main menu, and a won day goes back to the
// menu with the day complete.
#include "PlayerProgramFixture.h"
#include "app_run/SavedProfiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string GameWindow = "WindowsCanvas/GameWindowView(Clone)/";

class DailyChallengeProgram : public PlayerProgram {
protected:
    DailyChallengeProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
        std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    }
    Corvane::Tests::ProgramOutcome PlayDay(const std::string& day, const std::string& script) {
        const std::filesystem::path file = dir.Path() / ("day" + std::to_string(++runs) + ".txt");
        std::ofstream(file) << script;
        return Corvane::Tests::RunProgram(program, {"--headless", "--frames", "1", "--data-dir", data.string(),
                                                   "--script", file.string(), "--dc-day", day});
    }
    std::string Calendar() const {
        return Corvane::Tests::RunProgram(TALLYRUN_DC_TOOL, {"calendar", data.string(), "--today", "2024-03-07"}).Out;
    }
};

TEST_F(DailyChallengeProgram, ADayAskedForOnTheCommandLineIsPlayedAndCompletesInTheCalendar) {
    const auto outcome = PlayDay("2024-03-07", "step 400\n" + Tree("day.json") + "press " + GameWindow +
                                                   "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton\nstep 600\n" +
                                                   Tree("back.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(Read("day.json").dump().find("GameWindowView"), std::string::npos) << "the day's game opened";
    EXPECT_NE(Read("back.json").dump().find("MainMenuView"), std::string::npos) << "the won day went back to the menu";
    const std::string calendar = Calendar();
    EXPECT_NE(calendar.find("2024-03  1/31 days complete"), std::string::npos) << calendar;
    std::ifstream log(Log());
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(analytics.find("dc_calendar_play"), std::string::npos);
}

TEST_F(DailyChallengeProgram, ADayThatIsNoDateIsOneErrorLine) {
    const auto outcome = PlayDay("2024-02-30", "step 1\n");
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_EQ(outcome.Err, "tallyrun: --dc-day: \"2024-02-30\" is not a day (such as 2024-03-07)\n");
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
