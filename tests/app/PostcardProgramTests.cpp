// The postcard module built into the game: the program starts with it first
// in its event-module table and runs an event that tallyrun-events installed
// as if downloaded. Its banner view and screens are not there yet, so the
// event waits for its banner package and nothing shows.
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

class PostcardProgram : public PlayerProgram {
protected:
    PostcardProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    // Event 8001 with its four packages, as if it had been downloaded.
    void Install() const {
        const auto installed = Corvane::Tests::RunProgram(
            TALLYRUN_EVENTS_TOOL, {"install", TALLYRUN_TEST_DATA "/events/postcard/two_cards", "--data-dir", data.string()});
        ASSERT_EQ(installed.ExitCode, 0) << installed.Err;
    }
    // The "state" of the module's reports of `name`, in order.
    std::vector<std::string> Postcard(const std::string& name, const std::string& param) const {
        std::vector<std::string> sent;
        for (const auto& entry : Events(Log(), name)) {
            const auto& params = entry.value("params", nlohmann::json::object());
            if (params.value("lo_type", "") == "postcard") {
                sent.push_back(params.value(param, ""));
            }
        }
        return sent;
    }
    // The store keeps a file as rotating copies "<name>_backNN".
    static bool HasCopies(const std::filesystem::path& folder, const std::string& name) {
        if (!std::filesystem::is_directory(folder)) {
            return false;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(name + "_back")) {
                return true;
            }
        }
        return false;
    }
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.events.postcard";
    }
};

TEST_F(PostcardProgram, AnInstalledEventIsTakenUpFirstAndWaitsForItsPackages) {
    Install();
    const auto outcome = Play("step 60\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 6 event types"), std::string::npos) << said;
    const auto types = Events(Log(), "lo_availability");
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front().value("params", nlohmann::json::object()).value("lo_type", ""), "postcard") << "the first type";
    const auto states = Postcard("lo_state", "state");
    ASSERT_FALSE(states.empty()) << said;
    EXPECT_EQ(states.front(), "new");
    EXPECT_NE(std::ranges::find(states, "wait"), states.end());
    EXPECT_TRUE(HasCopies(ModuleFolder(), "common_data"));
    EXPECT_TRUE(HasCopies(ModuleFolder() / "progresses", "8001")) << "the event's progress file";

    // The next run knows the event: it is not new again.
    Play("step 30\n");
    const auto later = Postcard("lo_state", "state");
    EXPECT_EQ(std::ranges::count(later, "new"), 1) << "one new event over two runs";
}

TEST_F(PostcardProgram, TheRemoteSwitchKeepsTheModuleFromItsFiles) {
    Install();
    for (const char* value : {"0", "2"}) {
        SCOPED_TRACE(value);
        std::filesystem::remove_all(ModuleFolder());
        std::ofstream(data / "native" / "remote_config.json")
            << std::string(R"({"events_postcard_enabled": )") + value + "}";
        const auto outcome = Play("step 60\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_FALSE(std::filesystem::exists(ModuleFolder())) << "a disabled module opens no file";
        EXPECT_TRUE(Postcard("lo_state", "state").empty());
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
