// The water sort module built into the game: the program starts with it in
// its event-module table, opens the module's files when the remote switch
// lets it run, and plays a won game with the module listening.
#include "PlayerProgramFixture.h"
#include "app_run/SavedProfiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string GameWindow = "WindowsCanvas/GameWindowView(Clone)/";
const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";

std::string Press(const std::string& path, int frames) {
    return "press " + path + "\nstep " + std::to_string(frames) + "\n";
}

class WaterSortProgram : public PlayerProgram {
protected:
    WaterSortProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    void RemoteConfig(const std::string& json) const { std::ofstream(data / "native" / "remote_config.json") << json; }
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.events.watersort";
    }
};

TEST_F(WaterSortProgram, TheGameStartsWithTheModuleAndPlaysAWonGame) {
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    const auto outcome = Play("step 30\n" + Press(MainMenu + "Content/Buttons/Start/StartButton", 60) +
                              Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 600) +
                              Tree("won.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 2 event types"), std::string::npos) << said << "the book and the water sort";
    EXPECT_NE(said.find("events: no live-ops link, offline"), std::string::npos) << said;
    EXPECT_GT(std::filesystem::file_size(ModuleFolder() / "common_data"), 0u) << "written at the first start";
    EXPECT_NE(Read("won.json").dump().find("WinScreen"), std::string::npos) << "the won game reached its end";
}

TEST_F(WaterSortProgram, TheRemoteSwitchKeepsTheModuleFromItsFiles) {
    RemoteConfig(R"({"events_watersort_enabled": 2})");
    const auto outcome = Play("step 60\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_FALSE(std::filesystem::exists(ModuleFolder())) << "a disabled module opens no file";
}

TEST_F(WaterSortProgram, ALaunchLinkOfTheModuleReachesItAndIsReported) {
    const std::filesystem::path script = dir.Path() / "link.txt";
    std::ofstream(script) << "step 60\n";
    const auto outcome = Corvane::Tests::RunProgram(
        program, {"--headless", "--frames", "1", "--data-dir", data.string(), "--script", script.string(),
                  "--deeplink", "watersort://open"});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    std::ifstream log(Log());
    std::vector<std::string> links;
    for (std::string line; std::getline(log, line);) {
        if (line.find("lo_deeplink") != std::string::npos) {
            links.push_back(line);
        }
    }
    // No event runs without the live-ops service, so nothing opens.
    ASSERT_EQ(links.size(), 1u) << outcome.Err;
    EXPECT_NE(links[0].find("watersort://open"), std::string::npos) << links[0];
    EXPECT_NE(links[0].find("\"result\":0"), std::string::npos) << links[0];
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
