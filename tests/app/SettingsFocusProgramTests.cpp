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
#include <optional>
#include <string>
#include <tuple>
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

// Each press shows the toast over the window saying the page is not
// available here (not that the player is offline); the settings window stays under it. In Arabic the card
// reads from the right, its icon at the right end as in the game's windows.
TEST_F(SettingsFocusProgram, TheEntriesForTheDevicesOwnScreensSayTheyAreNotOnThisDevice) {
    struct Case {
        const char* row;
        bool arabic;
    };
    for (const Case& c : {Case{"Help", false}, Case{"PrivacyPreferences", false},
                          Case{"PrivacyRights", false}, Case{"Help", true}}) {
        SCOPED_TRACE(std::string(c.row) + (c.arabic ? " in Arabic" : ""));
        std::optional<Corvane::Tallyrun::Testing::ArabicDevice> arabic;
        if (c.arabic) {
            arabic.emplace();
        }
        Run("step 10\npress " + StartButton + "\nstep 120\npress " + GameSettings + "\nstep 60\n" +
            Tree("before.json") + "press " + Rows + c.row + "\nstep 30\n" + Tree("after.json"));
        // The toast's texts, and the x of the card's icon and title.
        const auto toast = [](const nlohmann::json& tree) {
            std::vector<std::string> texts;
            double icon = 0, title = 0;
            for (const auto& entry : tree) {
                const std::string path = entry.value("path", "");
                if (!path.starts_with("SaveFailureToast/")) {
                    continue;
                }
                if (entry.contains("text")) {
                    texts.push_back(entry["text"].get<std::string>());
                }
                if (path.ends_with("/IconBackground")) {
                    icon = entry["rect"]["x"].get<double>();
                }
                if (path.ends_with("/Title")) {
                    title = entry["rect"]["x"].get<double>();
                }
            }
            return std::tuple{texts, icon, title};
        };
        EXPECT_EQ(std::get<0>(toast(Read("before.json"))), std::vector<std::string>{});
        const auto [texts, icon, title] = toast(Read("after.json"));
        if (c.arabic) {
            EXPECT_EQ(texts.size(), 2u);
            EXPECT_GT(icon, title) << "the card mirrors";
        } else {
            EXPECT_EQ(texts, (std::vector<std::string>{
                                 "Not available here",
                                 "This content comes from the game's server and is not available here."}))
                << "no server is set: not a connection fault";
            EXPECT_LT(icon, title);
        }
        EXPECT_TRUE(Shown(Read("after.json"), Rows + c.row));
    }
}

TEST_F(SettingsFocusProgram, WithoutAWindowTheFocusMessagesLeaveTheMenuAsItWas) {
    Run("step 10\n" + Tree("before.json") + Away + Back + Tree("after.json"));
    EXPECT_EQ(Read("before.json"), Read("after.json"));
}

} // namespace
