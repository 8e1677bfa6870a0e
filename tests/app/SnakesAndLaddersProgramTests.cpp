// The board race built into the game: the program starts with it in its
// event-module table, opens the module's files when the remote switch lets
// it run, and hands it its launch links.
#include "PlayerProgramFixture.h"
#include "app_run/SavedProfiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

class SnakesAndLaddersProgram : public PlayerProgram {
protected:
    SnakesAndLaddersProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    void RemoteConfig(const std::string& json) const { std::ofstream(data / "native" / "remote_config.json") << json; }
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.events.snakes-and-ladders";
    }
};

TEST_F(SnakesAndLaddersProgram, TheGameStartsWithTheModuleWhichOpensItsFilesOnlyWhenSwitchedOn) {
    struct Case {
        const char* Name;
        const char* Config;
        bool Files;
    };
    const Case cases[] = {{"no switch", "{}", true},
                          {"switched on", R"({"events_snakes_and_ladders_enabled": 1})", true},
                          {"switched off", R"({"events_snakes_and_ladders_enabled": 0})", false},
                          {"another value", R"({"events_snakes_and_ladders_enabled": 2})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(ModuleFolder());
        RemoteConfig(c.Config);
        const auto outcome = Play("step 60\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const std::string said = outcome.Out + outcome.Err;
        EXPECT_NE(said.find("events: 4 event types"), std::string::npos) << said;
        EXPECT_EQ(std::filesystem::exists(ModuleFolder() / "common_data"), c.Files);
    }
}

TEST_F(SnakesAndLaddersProgram, ALaunchLinkOfTheModuleReachesItAndIsReported) {
    const std::filesystem::path script = dir.Path() / "link.txt";
    std::ofstream(script) << "step 60\n";
    const auto outcome = Corvane::Tests::RunProgram(
        program, {"--headless", "--frames", "1", "--data-dir", data.string(), "--script", script.string(),
                  "--deeplink", "snakesladders://open"});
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
    EXPECT_NE(links[0].find("snakesladders://open"), std::string::npos) << links[0];
    EXPECT_NE(links[0].find("snakes-and-ladders"), std::string::npos) << links[0];
    EXPECT_NE(links[0].find("\"result\":0"), std::string::npos) << links[0];
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
