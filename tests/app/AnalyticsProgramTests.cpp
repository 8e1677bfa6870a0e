// The screen and settings events that the running game writes to
// DATA/native/analytics.log while headless scripts press its real buttons.
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::Testing::Events;
using Corvane::Tests::RunProgram;

const std::string StartButton = "WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton";
// Main, Daily, Me.
const std::string MeTab = "WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)[2]";
// Indexes count from zero among siblings of the same name, so [3] is the fourth button.
const std::string MeSettings =
    "WindowsCanvas/MeWindow(Clone)/Controls/Viewport/Content/DefaultButton(Clone)[3]";
const std::string SoundToggle =
    "WindowsCanvas/MeWindow(Clone)/Page/Inner/MeSettingsPage(Clone)/Rows/Sound/Toggle";
const std::string GameSettings = "WindowsCanvas/GameWindowView(Clone)/NavigationBar/Settings";
// Ends in a slash because the scripts append a child's path to it.
const std::string Settings = "WindowsCanvas/Settings(Clone)/";
const std::string SkipTutorial = "WindowsCanvas/TutorialWindowView(Clone)/Content/Skip";

// Keeps one temporary directory for a whole test. Runs within a test share the data folder, and
// with it the profile and the log, until the test removes it.
class AnalyticsProgram : public testing::Test {
protected:
    // Runs the script file on a phone-sized window; fails the test on a
    // non-zero exit.
    void RunFile(const fs::path& script) {
        const auto outcome = RunProgram(
            TALLYRUN_PROGRAM,
            {"--headless", "--frames", "1", "--data-dir", data.string(), "--script", script.string()},
            dir.Path());
        // A fatal assertion leaves only this function: the test is marked as failed, but the
        // caller's next lines still run.
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    }
    void Run(const std::string& script) {
        // Runs are numbered from script1.txt, so a later script doesn't overwrite an earlier one.
        const fs::path file = dir.Path() / ("script" + std::to_string(++runs) + ".txt");
        // The stream is a temporary that closes at the end of the statement, so the script is
        // written out before the program opens it.
        std::ofstream(file) << script;
        RunFile(file);
    }
    fs::path Log() const { return data / "native" / "analytics.log"; }
    // Each "g_screen" as "placement>screen", in order.
    std::vector<std::string> Screens() const {
        std::vector<std::string> screens;
        for (const auto& event : Events(Log(), "g_screen")) {
            // A missing field reads as "?", so an event without a placement appears as
            // "?>settings" in the failed comparison.
            screens.push_back(event["params"].value("placement", "?") + ">" +
                              event["params"].value("screen", "?"));
        }
        return screens;
    }

    // Must stay declared before data, whose initializer uses its path.
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    int runs = 0;
};

// Compares the whole list for each route, so an extra, missing or misplaced event fails. The
// expected pairs form a chain: the screen of one event is the placement of the next, and the first
// event names its own screen twice.
TEST_F(AnalyticsProgram, EachTrackedScreenIsSentWithTheOneBefore) {
    using namespace Corvane::Tallyrun::Testing;
    struct Case {
        const char* Name;
        std::function<void(const fs::path&)> Saved;
        std::string Script;
        std::vector<std::string> Sent;
    };
    // Saves nothing, which is what makes the player new: the program then opens on the tutorial.
    const auto newPlayer = [](const fs::path&) {};
    const std::vector<Case> cases{
        {"the tutorial, its result screen, then the first game",
         newPlayer,
         "",
         {"tutorial>tutorial", "tutorial>tutorial_winsreen", "tutorial_winsreen>gamescreen"}},
        {"a skipped tutorial leads straight into the game",
         newPlayer,
         "step 30\npress " + SkipTutorial +
             "\nstep 2\npress WindowsCanvas/SkipTutorial(Clone)/Card/Skip\nstep 60\n",
         {"tutorial>tutorial", "tutorial>gamescreen"}},
        // The sub-settings window is not tracked: neither it nor the return to
        // the settings from it sends anything, and the game comes after the
        // settings.
        {"the menu, the game, its settings twice",
         SaveProfileAfterTheTutorial,
         "step 10\npress " + StartButton + "\nstep 120\npress " + GameSettings + "\nstep 60\npress " +
             Settings +
             "Rows/SubSettings\nstep 60\npress WindowsCanvas/SubSettings(Clone)/Header/Back\nstep "
             "60\npress " +
             Settings + "Header/Done\nstep 60\n",
         {"mainscreen>mainscreen", "mainscreen>gamescreen", "gamescreen>settings", "settings>gamescreen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one data folder. Without this, the events and profile of the case before
        // would carry over into the next list.
        fs::remove_all(data);
        // Has to follow the removal, which would otherwise delete the profile just saved.
        c.Saved(data / "persistent");
        // An empty script selects the tutorial script file that the build names; the other cases
        // write their own.
        if (c.Script.empty()) {
            RunFile(TALLYRUN_TUTORIAL_SCRIPT);
        } else {
            Run(c.Script);
        }
        EXPECT_EQ(Screens(), c.Sent);
    }
}

// Off, on, off: each change counts on and is followed by its screen action.
TEST_F(AnalyticsProgram, SoundTurnedOffTheThirdTimeCountsThreeChanges) {
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    // The step after each press lets the program take in one change before the next press comes.
    const std::string toggle = "press " + SoundToggle + "\nstep 10\n";
    Run("step 10\npress " + MeTab + "\nstep 60\npress " + MeSettings + "\nstep 60\n" + toggle + toggle +
        toggle);
    const auto changes = Events(Log(), "opt_setting_changed");
    const auto actions = Events(Log(), "g_screen_action");
    // The sizes are asserted, not just expected, because the lines below index up to the third
    // entry.
    ASSERT_EQ(changes.size(), 3u);
    ASSERT_EQ(actions.size(), 3u);
    const nlohmann::json third = changes[2]["params"];
    // Compares the complete object, so an added parameter fails as well as a changed one.
    EXPECT_EQ(third, (nlohmann::json{
                         {"setting", "sound"}, {"state", "off"}, {"change_count", 3}, {"level_count", 0}}));
    EXPECT_EQ(changes[1]["params"]["state"], "on");
    EXPECT_EQ(actions[2]["params"],
              (nlohmann::json{{"action", "sound_off"}, {"placement", "settings screen"}}));
    EXPECT_EQ(Screens(), (std::vector<std::string>{"mainscreen>mainscreen", "mainscreen>me", "me>settings"}));
    // Events picks out one name at a time and so loses the order between two names. The log is
    // read again here to see how they alternate.
    std::vector<std::string> order;
    std::ifstream in(Log());
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a line that isn't JSON gives a discarded value. That is no object,
        // so its name stays empty and the line is skipped.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        const std::string name = event.is_object() ? event.value("event", "") : "";
        if (name == "opt_setting_changed" || name == "g_screen_action")
            order.push_back(name);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"opt_setting_changed", "g_screen_action", "opt_setting_changed",
                                        "g_screen_action", "opt_setting_changed", "g_screen_action"}))
        << "each change is followed by its action";
}

} // namespace
