// The device's app state messages, sent as the script's "native" command,
// take the window's focus along: the settings window over the game stays
// and keeps its entries through the focus going and coming back, and with
// no window of its own the menu is left as it was. Its entries for the
// device's own screens (help centre, privacy pages), which a desktop does not
// have, say so.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

// Each press shows the toast over the window with the device-cannot-show
// texts; the settings window stays under it.
TEST_F(SettingsFocusProgram, TheEntriesForTheDevicesOwnScreensSayTheyAreNotOnThisDevice) {
    for (const char* row : {"Help", "PrivacyPreferences", "PrivacyRights"}) {
        SCOPED_TRACE(row);
        Run("step 10\npress " + StartButton + "\nstep 120\npress " + GameSettings + "\nstep 60\n" +
            Tree("before.json") + "press " + Rows + row + "\nstep 30\n" + Tree("after.json"));
        const auto texts = [](const nlohmann::json& tree) {
            std::vector<std::string> shown;
            for (const auto& entry : tree) {
                if (entry.value("path", "").starts_with("SaveFailureToast/") && entry.contains("text")) {
                    shown.push_back(entry["text"].get<std::string>());
                }
            }
            return shown;
        };
        EXPECT_EQ(texts(Read("before.json")), std::vector<std::string>{});
        EXPECT_EQ(
            texts(Read("after.json")),
            (std::vector<std::string>{"No internet connection", "Check your connection and try again."}));
        EXPECT_TRUE(Shown(Read("after.json"), Rows + row));
    }
}

TEST_F(SettingsFocusProgram, WithoutAWindowTheFocusMessagesLeaveTheMenuAsItWas) {
    Run("step 10\n" + Tree("before.json") + Away + Back + Tree("after.json"));
    EXPECT_EQ(Read("before.json"), Read("after.json"));
}

} // namespace
