// The device's app state messages, sent as the script's "native" command,
// take the window's focus along: the settings window over the game stays
// and keeps its entries through the focus going and coming back, and with
// no window of its own the menu is left as it was.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

const std::string StartButton = "WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton";
const std::string GameSettings = "WindowsCanvas/GameWindowView(Clone)/NavigationBar/Settings";
const std::string Rows = "WindowsCanvas/Settings(Clone)/Rows/";
const std::string Away = "native CLApplicationStateChanged {\"state\":\"background\"}\nstep 2\n";
const std::string Back = "native CLApplicationStateChanged {\"state\":\"foreground\"}\nstep 2\n";

using Corvane::Tallyrun::Testing::Find;

bool Shown(const nlohmann::json& tree, const std::string& path) {
    return Find(tree, path) != nullptr;
}

class SettingsFocusProgram : public Corvane::Tallyrun::Testing::PlayerProgram {
protected:
    void SetUp() override { Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent"); }
};

TEST_F(SettingsFocusProgram, TheSettingsWindowKeepsItsEntriesThroughAFocusLossAndReturn) {
    Run("step 10\npress " + StartButton + "\nstep 120\npress " + GameSettings + "\nstep 60\n" +
        Tree("open.json") + Away + Back + "step 2\n" + Tree("back.json"));
    for (const char* name : {"open.json", "back.json"}) {
        SCOPED_TRACE(name);
        const nlohmann::json tree = Read(name);
        EXPECT_TRUE(Shown(tree, Rows + "PrivacyPreferences"));
        EXPECT_FALSE(Shown(tree, Rows + "MyTickets")) << "no reply was ever received";
    }
}

TEST_F(SettingsFocusProgram, WithoutAWindowTheFocusMessagesLeaveTheMenuAsItWas) {
    Run("step 10\n" + Tree("before.json") + Away + Back + Tree("after.json"));
    EXPECT_EQ(Read("before.json"), Read("after.json"));
}

} // namespace
