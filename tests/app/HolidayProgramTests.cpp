// The holiday module built into the game: the program starts with it first
// in its event-module table, counts the matches of a default game for an
// event installed by tallyrun-events, finishes and closes it as the script's
// clock moves on, and keeps it from its files when the remote switch turns
// it off.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "support/Program.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";

class HolidayProgram : public PlayerProgram {
protected:
    HolidayProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    void RemoteConfig(const std::string& json) const { std::ofstream(data / "native" / "remote_config.json") << json; }
    // The fixture's event 9001 (score points, steps of 3 and 4) as if it
    // had been downloaded.
    void Install() const {
        const auto installed = Corvane::Tests::RunProgram(
            TALLYRUN_EVENTS_TOOL,
            {"install", TALLYRUN_TEST_DATA "/events/holiday/scorepoints", "--data-dir", data.string()});
        ASSERT_EQ(installed.ExitCode, 0) << installed.Err;
    }
    std::vector<std::string> Holiday(const std::string& name) const {
        std::vector<std::string> sent;
        for (const auto& entry : Events(Log(), name)) {
            const auto& params = entry.value("params", nlohmann::json::object());
            sent.push_back(params.value("lo_type", "") + " " + std::to_string(params.value("stage", 0)) + " " +
                           params.value("reason", ""));
        }
        return sent;
    }
    // The "state" of each "lo_state" of the module.
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const auto& entry : Events(Log(), "lo_state")) {
            states.push_back(entry.value("params", nlohmann::json::object()).value("state", ""));
        }
        return states;
    }
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.event.preparation";
    }
};

TEST_F(HolidayProgram, TheGameStartsWithTheModuleAndPlaysADefaultGame) {
    const auto outcome = Play("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 60\n" +
                              Tree("game.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 6 event types"), std::string::npos) << said;
    EXPECT_EQ(said.find("holiday: no packages or timers"), std::string::npos) << said;
    EXPECT_NE(Read("game.json").dump().find("GameWindowView"), std::string::npos) << "Start opened a game";
}

// One row of pairs: 1 and 9 side by side, nine wide from x 22 in steps of 41.
std::string TapPair(int first) {
    return "tap " + std::to_string(22 + 41 * first) + " 517\nstep 2\ntap " + std::to_string(22 + 41 * (first + 1)) +
           " 517\nstep 30\n";
}

TEST_F(HolidayProgram, AnInstalledEventCountsTheMatchesOfADefaultGame) {
    std::ofstream(data / "native" / "remote_config.json")
        << nlohmann::json{{"first_session_enabled", 1},
                          {"first_session_field", Gameplay::BoardDataSerializer::SerializeToBase64(
                                                      OpenBoard("191919191191919191"),
                                                      Gameplay::BoardDataSerializer::NoAddsCount)}}
               .dump();
    // A first start, before the event exists, leaves a game in progress on
    // the board of pairs.
    Run("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 30\n" + TapPair(0) +
        "key escape\nstep 30\n");
    Install();
    const auto outcome = Play("step 30\npress " + MainMenu + "Content/Buttons/ContinueRestart/ContinueButton\nstep 30\n" +
                              TapPair(2) + TapPair(4) + "step 30\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_TRUE(Holiday("lo_stage_finish").empty()) << "two matches are short of the first step";
    Play("step 30\npress " + MainMenu + "Content/Buttons/ContinueRestart/ContinueButton\nstep 30\n" + TapPair(6) +
         "step 30\n");
    EXPECT_EQ(Holiday("lo_stage_finish"), (std::vector<std::string>{"holiday 1 "})) << "the third match";
    // The clock is the run's own, so both steps go in one run: the finish,
    // then two days on the close.
    Play("step 10\nclock +8d\nstep 30\nclock +2d\nstep 30\n");
    const auto states = States();
    EXPECT_NE(std::find(states.begin(), states.end(), "finished"), states.end());
    EXPECT_EQ(Holiday("lo_finish"), (std::vector<std::string>{"holiday 1 time"}));
}

TEST_F(HolidayProgram, AnEventInstalledBeforeTheFirstStartRunsAtIt) {
    Install();
    const auto outcome = Play("step 30\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto states = States();
    EXPECT_NE(std::find(states.begin(), states.end(), "active"), states.end())
        << "no module's first start drops the installed config";
    EXPECT_TRUE(std::filesystem::exists(data / "CorvaneData" / "resources" / "ops" / "com.corvane.events.core" /
                                        "master_config"));
}

TEST_F(HolidayProgram, TheRemoteSwitchKeepsTheModuleFromItsFiles) {
    for (const char* value : {"0", "2"}) {
        SCOPED_TRACE(value);
        std::filesystem::remove_all(ModuleFolder());
        RemoteConfig(std::string(R"({"events_preparation_enabled": )") + value + "}");
        const auto outcome = Play("step 60\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_FALSE(std::filesystem::exists(ModuleFolder())) << "a disabled module opens no file";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
