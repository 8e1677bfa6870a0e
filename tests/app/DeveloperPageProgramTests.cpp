// The developer tools of a game, reached through the real buttons from a
// headless script: the settings window's developer entry, which only a
// developer run shows, and the pairs switch of its page over the board.
#include "app/PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string StartFromMenu =
    "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 120\n";
const std::string OpenSettings = "press WindowsCanvas/GameWindowView(Clone)/NavigationBar/Settings\nstep 30\n";

class DeveloperPageProgram : public PlayerProgram {
protected:
    void Prepare(bool developerRun) {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
        std::ofstream(data / "native" / "remote_config.json")
            << nlohmann::json{{"runtime_debug_menu", developerRun ? 1 : 0}}.dump();
    }
};

const std::string Settings = "WindowsCanvas/Settings(Clone)/";
const std::string DeveloperEntry = Settings + "Rows/Developer";
const std::string Page = "WindowsCanvas/SettingsDebug(Clone)/";
// Into the page, the pairs switch pressed, and back to the game.
const std::string SwitchPairs = OpenSettings + "press " + DeveloperEntry + "\nstep 30\npress " + Page +
                                "Body/SettingsDebugContent/ShowPairs/Toggle\nstep 30\npress " + Page +
                                "Header/Back\nstep 30\npress " + Settings + "Header/Done\nstep 30\n";
const std::string PairLines = "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/PairsView/Line";

// The red lines of the overlay shown in a written tree.
int ShownLines(const nlohmann::json& tree) {
    int count = 0;
    for (const auto& entry : tree) {
        if (entry.value("path", "").starts_with(PairLines)) {
            ++count;
        }
    }
    return count;
}

// Only a developer run has the entry; a player's settings end with the
// privacy rights as before.
TEST_F(DeveloperPageProgram, TheSettingsShowTheDeveloperEntryOnlyInADeveloperRun) {
    for (const bool developerRun : {false, true}) {
        SCOPED_TRACE(developerRun ? "developer run" : "player's run");
        std::filesystem::remove_all(data);
        Prepare(developerRun);
        Run(StartFromMenu + OpenSettings + Tree("settings.json"));
        const nlohmann::json tree = Read("settings.json");
        ASSERT_NE(Find(tree, Settings + "Rows/PrivacyRights"), nullptr) << "the settings window is open";
        EXPECT_EQ(Find(tree, DeveloperEntry) != nullptr, developerRun);
    }
}

// The page's pairs switch draws a line between the cells of each pair over
// the game's board, and the same switch takes them away; the page, opened
// again, shows the switch as it was left.
TEST_F(DeveloperPageProgram, ThePairsSwitchShowsAndRemovesThePairsOverTheBoard) {
    Prepare(true);
    Run(StartFromMenu + Tree("before.json") + SwitchPairs + Tree("on.json") + OpenSettings +
        "press " + DeveloperEntry + "\nstep 30\n" + Tree("page.json") + "press " + Page +
        "Body/SettingsDebugContent/ShowPairs/Toggle\nstep 30\npress " + Page + "Header/Back\nstep 30\npress " +
        Settings + "Header/Done\nstep 30\n" + Tree("off.json"));
    EXPECT_EQ(ShownLines(Read("before.json")), 0);
    EXPECT_GT(ShownLines(Read("on.json")), 0) << "the first board has pairs";
    EXPECT_EQ(ShownLines(Read("off.json")), 0);
    const nlohmann::json page = Read("page.json");
    const nlohmann::json* toggle = Find(page, Page + "Body/SettingsDebugContent/ShowPairs/Toggle");
    const nlohmann::json* handle = Find(page, Page + "Body/SettingsDebugContent/ShowPairs/Toggle/Handle");
    ASSERT_TRUE(toggle && handle);
    const auto centre = [](const nlohmann::json& e) {
        return e["rect"]["x"].get<double>() + e["rect"]["width"].get<double>() / 2;
    };
    EXPECT_GT(centre(*handle), centre(*toggle)) << "the switch stands on";
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
