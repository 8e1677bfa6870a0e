// The croco quest module built into the game: the program starts with it in
// its event-module table, runs an event that tallyrun-events installed as if
// downloaded, and finishes and closes it when the script's clock passes its
// end. Its banner and screens are not there yet, so nothing shows.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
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

class CrocoProgram : public PlayerProgram {
protected:
    CrocoProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    // Event 7001 with its four packages, as if it had been downloaded.
    void Install() const {
        const auto installed = Corvane::Tests::RunProgram(
            TALLYRUN_EVENTS_TOOL, {"install", TALLYRUN_TEST_DATA "/events/croco/race3", "--data-dir", data.string()});
        ASSERT_EQ(installed.ExitCode, 0) << installed.Err;
    }
    // (event, its "state" or "reason") of the module's reports, in order.
    std::vector<std::string> Croco(const std::string& name, const std::string& param) const {
        std::vector<std::string> sent;
        for (const auto& entry : Events(Log(), name)) {
            const auto& params = entry.value("params", nlohmann::json::object());
            if (params.value("lo_type", "") == "croco-quest") {
                sent.push_back(params.value(param, ""));
            }
        }
        return sent;
    }
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.events.crocoquest";
    }
};

TEST_F(CrocoProgram, AnInstalledEventStartsAndFinishesWhenItsTimeRunsOut) {
    Install();
    const auto outcome = Play("step 60\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 6 event types"), std::string::npos) << said;
    const auto states = Croco("lo_state", "state");
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states.front(), "new");
    EXPECT_NE(std::ranges::find(states, "wait"), states.end());
    EXPECT_GT(std::filesystem::file_size(ModuleFolder() / "common_data"), 0u) << "written at the first start";
    EXPECT_TRUE(std::filesystem::exists(ModuleFolder() / "progresses" / "7001"));

    // A later run eight days on: the event timed out while the game was
    // closed and, never seen, is filed for good.
    Play("step 10\nclock +8d\nstep 30\n");
    EXPECT_EQ(Croco("lo_finish", "reason"), std::vector<std::string>{"time"});
    const auto later = Croco("lo_state", "state");
    EXPECT_NE(std::ranges::find(later, "time_out"), later.end());
    Play("step 30\n");
    EXPECT_EQ(Croco("lo_state", "state").size(), later.size()) << "filed for good: the next start skips it";
}

TEST_F(CrocoProgram, TheRemoteSwitchKeepsTheModuleFromItsFiles) {
    for (const char* value : {"0", "2"}) {
        SCOPED_TRACE(value);
        std::filesystem::remove_all(ModuleFolder());
        std::ofstream(data / "native" / "remote_config.json")
            << std::string(R"({"events_croco_quest_enabled": )") + value + "}";
        const auto outcome = Play("step 60\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_FALSE(std::filesystem::exists(ModuleFolder())) << "a disabled module opens no file";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
