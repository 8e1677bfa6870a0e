// The book story built into the game: an event installed by tallyrun-events
// is taken up at start-up and reported, and a later run whose clock passes
// the event's end closes it with one finish.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "support/Program.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";

class BookProgram : public PlayerProgram {
protected:
    BookProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    // A first run lets every module write its version: on a fresh folder a
    // module without one drops the cached master config. Then the fixture's
    // event (one chapter of six levels) as if it had been downloaded,
    // running a day from now.
    void Install(const char* id = "9101") {
        Run("step 30\n");
        const auto installed = Corvane::Tests::RunProgram(
            TALLYRUN_EVENTS_TOOL, {"install", TALLYRUN_TEST_DATA "/events/book/one_chapter", "--data-dir",
                                   data.string(), "--id", id, "--days", "1", "--start", "now"});
        ASSERT_EQ(installed.ExitCode, 0) << installed.Err;
        EXPECT_NE(installed.Out.find(std::string("installed book story event ") + id), std::string::npos)
            << installed.Out;
    }
    // `field` of each `name` report of the book's event `id`.
    std::vector<std::string> Reports(const char* name, const char* field, std::uint32_t id = 9101) const {
        std::vector<std::string> sent;
        for (const auto& entry : Events(Log(), name)) {
            const auto& params = entry.value("params", nlohmann::json::object());
            if (params.value("lo_type", "") == "book" && params.value("uid", 0U) == id) {
                sent.push_back(params.value(field, ""));
            }
        }
        return sent;
    }
    bool Reported(const char* state) const {
        const auto states = Reports("lo_state", "state");
        return std::find(states.begin(), states.end(), state) != states.end();
    }
};

TEST_F(BookProgram, AnInstalledEventStartsWithTheGameAndClosesOncePastItsEnd) {
    Install();
    const auto outcome = Play("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 60\n" +
                              Tree("game.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 6 event types"), std::string::npos) << said;
    EXPECT_EQ(said.find("the book story has no remote configuration"), std::string::npos) << said;
    EXPECT_NE(Read("game.json").dump().find("GameWindowView"), std::string::npos) << "Start opened a game";
    EXPECT_TRUE(Reported("active")) << "the installed event runs";
    EXPECT_TRUE(Reports("lo_finish", "reason").empty());

    // Two days past its end the unplayed event is gone by time, with one
    // finish; a later run sends none again.
    Run("step 10\nclock +3d\nstep 30\n");
    EXPECT_TRUE(Reported("time_out"));
    EXPECT_EQ(Reports("lo_finish", "reason"), (std::vector<std::string>{"time"}));
    const auto states = Reports("lo_state", "state").size();
    Run("step 10\nclock +3d\nstep 30\n");
    EXPECT_EQ(Reports("lo_finish", "reason"), (std::vector<std::string>{"time"})) << "no second finish";
    EXPECT_EQ(Reports("lo_state", "state").size(), states) << "an event that is over reports nothing more";
}

TEST_F(BookProgram, AnActiveEventTheConfigDropsDisappearsAtTheNextStart) {
    Install();
    Run("step 30\n");
    ASSERT_TRUE(Reported("active"));
    // Another event's install replaces the master config: 9101 is no longer listed.
    Install("9102");
    Run("step 30\n");
    EXPECT_TRUE(Reported("disappeared"));
    EXPECT_TRUE(Reports("lo_finish", "reason").empty()) << "a dropped event sends no finish";
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
