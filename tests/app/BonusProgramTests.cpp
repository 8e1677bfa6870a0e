// The choose-bonus window in the game, run headless as a script runs it: a
// field clear opens it over the game window, a pick flies into the tag bar
// and is saved, and a run stopped in the second choice reopens there.

#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tests::RunProgram;

const std::string StartFromMenu = "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 2\n";

// "1 9" in the first row with five adds: one match clears the field and the
// game goes on.
std::string ClearableBoard() {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardData::CellList cells;
    cells.push_back(std::make_shared<BoardCellData>(0u, std::uint8_t{1}, false, 0));
    cells.push_back(std::make_shared<BoardCellData>(1u, std::uint8_t{9}, false, 0));
    const BoardData data(9, std::move(cells), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                         MatchSettings::Everything);
    return BoardDataSerializer::SerializeToBase64(data, 5);
}

fs::path MakeDataFolder(const fs::path& data, nlohmann::json config) {
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    fs::create_directories(data / "native");
    config["first_session_enabled"] = 1;
    config["first_session_field"] = ClearableBoard();
    config["choose_bonus_enabled"] = 1;
    std::ofstream(data / "native" / "remote_config.json") << config.dump();
    return data;
}

TEST(BonusProgram, Explore) {
    const Corvane::Tests::TempDirectory dir;
    fs::remove_all("/tmp/b2/d");
    const fs::path data = MakeDataFolder("/tmp/b2/d", {});
    const fs::path script = dir.Path() / "play.txt";
    std::ofstream(script) << StartFromMenu << "tap 22 517\nstep 2\ntap 63 517\nstep 200\n"
                          << "screenshot /tmp/b2/reveal.png\ntree /tmp/b2/reveal.json\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--seed", "7", "--frames", "10", "--data-dir",
                                                       data.string(), "--script", script.string()});
    std::cout << outcome.Out << outcome.Err;
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
}

} // namespace
