// The main menu's restart while the seeded stage restart is on: a phone's
// restart button opens the continue-or-restart sheet, and each of its two
// choices leads to the restart confirmation and a game.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardData.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Drives the game headless through its main menu and checks the path from the restart button to a
// new game. The fixture first plays one match in one run, so that a game is in progress; a second
// run over the same data folder presses the buttons and writes trees of the shown objects between
// presses. The test then reads those trees and the second run's output. The path constants must
// match the objects' paths exactly, as they serve both the script's presses and the lookups.
const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string Buttons = MainMenu + "Content/Buttons/ContinueRestart/";
const std::string Sheet = "WindowsCanvas/ActionSheet(Clone)/Content/";
const std::string Confirm = "WindowsCanvas/GameRestart(Clone)/Card/Restart";

using Corvane::Tallyrun::Testing::Find;

bool Shown(const nlohmann::json& tree, const std::string& path) {
    return Find(tree, path) != nullptr;
}

// A missing object and one without text both give an empty string, so only a comparison with a
// non-empty text also proves that the object is there.
std::string TextAt(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* entry = Find(tree, path);
    return entry ? entry->value("text", "") : "";
}

class MenuRestartProgram : public Corvane::Tallyrun::Testing::PlayerProgram {
protected:
    // A player past the tutorial whose first board (4 and 6 of its first row
    // a pair) is played once, then back in the menu; a fresh data folder.
    void PlayAMatch() {
        using namespace Corvane::Tallyrun::Gameplay;
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        // The stream below creates no folders, so without this the settings would silently not be
        // written.
        fs::create_directories(data / "native");
        const nlohmann::json config{
            {"seed_gen", 1},
            {"restart_enabled", 1},
            {"first_session_enabled", 1},
            {"first_session_field",
             BoardDataSerializer::SerializeToBase64(Corvane::Tallyrun::Testing::OpenBoard("15346"),
                                                    BoardDataSerializer::NoAddsCount)}};
        std::ofstream(data / "native" / "remote_config.json") << config.dump();
        // The board's digits 1 5 3 4 6 put the 4 at column 3 (x 145) and the 6 at column 4 (x
        // 186).
        Run("press " + MainMenu +
            "Content/Buttons/Start/StartButton\nstep 32\ntap 145 517\nstep 2\ntap 186 517\n"
            "step 60\nkey escape\nstep 30\n");
    }
};

TEST_F(MenuRestartProgram, RestartOpensTheSheetWhoseTwoChoicesEachRestartThroughTheConfirmation) {
    struct Case {
        const char* Choice;
    };
    for (const Case& c : std::vector<Case>{{"Continue"}, {"Restart"}}) {
        SCOPED_TRACE(c.Choice);
        // Drops the previous choice's saves; the trees lie beside this folder and are overwritten
        // instead.
        fs::remove_all(data);
        PlayAMatch();
        const auto outcome = Play("step 10\npress " + Buttons + "RestartButton\nstep 30\n" +
                                  Tree("sheet.json") + "press " + Sheet + c.Choice + "\nstep 30\n" +
                                  Tree("confirm.json") + "press " + Confirm + "\nstep 30\n");
        // Stops before the trees are read: after a failed second pass they could still be the
        // first pass's.
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const nlohmann::json sheet = Read("sheet.json");
        EXPECT_EQ(TextAt(sheet, Sheet + "Continue/Label"), "New game");
        EXPECT_TRUE(Shown(sheet, Sheet + "Restart"));
        EXPECT_FALSE(Shown(sheet, Confirm)) << "the sheet comes before the confirmation";
        const nlohmann::json confirm = Read("confirm.json");
        EXPECT_TRUE(Shown(confirm, Confirm));
        EXPECT_FALSE(Shown(confirm, Sheet + "Restart")) << "the sheet closed";
        // This run's output excludes the match played before, so the scene line comes from the
        // confirmed restart.
        EXPECT_NE(outcome.Out.find("scene Game"), std::string::npos) << outcome.Out;
    }
}

} // namespace
