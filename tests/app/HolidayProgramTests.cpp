// The holiday module built into the game: the program starts with it first
// in its event-module table, plays a default game with it listening, and
// keeps it from its files when the remote switch turns it off.
#include "PlayerProgramFixture.h"
#include "app_run/SavedProfiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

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
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.event.preparation";
    }
};

TEST_F(HolidayProgram, TheGameStartsWithTheModuleAndPlaysADefaultGame) {
    const auto outcome = Play("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 60\n" +
                              Tree("game.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 2 event types"), std::string::npos) << said;
    EXPECT_EQ(said.find("holiday: no packages or timers"), std::string::npos) << said;
    EXPECT_NE(Read("game.json").dump().find("GameWindowView"), std::string::npos) << "Start opened a game";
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
