// The emoji popups and the digits panel in the running game, played from
// tests/data/emoji.script over a small first-session board.
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::Testing::Find;
using Corvane::Tallyrun::Testing::ReadJson;
using Corvane::Tests::RunProgram;

// Two rows: the first closed but for two 5s, so matching them clears that
// row and not the field; 5, 1 and 2 stay open, so every other digit starts
// checked on the panel.
std::string RowClearBoard() {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardData::CellList cells;
    const std::string digits = "123467855"
                               "512";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Indices 0 to 6 (1 2 3 4 6 7 8) are closed, which leaves the 5s at 7 and 8 as the first
        // row's open cells. This bound has to move with the string above.
        const bool closed = i < 7;
        cells.push_back(std::make_shared<BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(digits[i] - '0'), closed, 0));
    }
    const BoardData data(9, std::move(cells), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                         MatchSettings::Everything);
    return BoardDataSerializer::SerializeToBase64(data, 3);
}

bool Shown(const nlohmann::json& tree, const std::string& path) {
    return Find(tree, path) != nullptr;
}

// Gives back whole events as compact JSON text in log order, not just their types, so a caller can
// search them for a value in any field. A log that cannot be opened gives an empty list.
std::vector<std::string> GameMessages(const fs::path& log) {
    std::vector<std::string> types;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a line that is not JSON becomes a discarded value; is_object is
        // then false and the line is skipped instead of throwing.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "g_game_message") {
            types.push_back(event.dump());
        }
    }
    return types;
}

// gtest builds a new fixture for each test, so each starts in its own temporary folder, while
// several Play calls within one test share the data folder and what earlier runs left there.
class EmojiProgram : public testing::Test {
protected:
    void SetUp() override {
        Corvane::Tallyrun::Testing::SaveProfileAfterGames(data / "persistent", 3);
        // An ofstream does not create missing folders, so this comes first. The unnamed stream
        // below closes the file at the end of its statement, before the program can read it.
        fs::create_directories(data / "native");
        std::ofstream(data / "native" / "remote_config.json")
            << nlohmann::json{{"first_session_enabled", 1}, {"first_session_field", RowClearBoard()}}.dump();
    }
    // Runs the script in `dir`, where its screenshots and trees land.
    void Play(const fs::path& script = TALLYRUN_EMOJI_SCRIPT) {
        const auto outcome = RunProgram(
            TALLYRUN_PROGRAM,
            {"--headless", "--frames", "1", "--data-dir", data.string(), "--script", script.string()},
            dir.Path());
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    }

    // `data` is built from `dir`, and members are initialised in the order they are declared, so
    // `dir` must stay first.
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
};

const std::string Window = "WindowsCanvas/GameWindowView(Clone)/BoardSize/";
const std::string Panel = Window + "DigitsPanel/";

TEST_F(EmojiProgram, ARowClearShowsItsPopupAndThePanelItsChecksWithTheHintOnce) {
    Play();
    const nlohmann::json start = ReadJson(dir.Path() / "emoji_start.json");
    EXPECT_TRUE(Shown(start, Window + "DigitsPanel")) << "on after three finished games";
    EXPECT_TRUE(Shown(start, Window + "Popover")) << "the onboarding hint";
    const nlohmann::json popup = ReadJson(dir.Path() / "emoji_popup.json");
    EXPECT_TRUE(Shown(popup, Window + "EmojiPopups/RowClearPopup"));
    const auto messages = GameMessages(data / "native" / "analytics.log");
    std::size_t onboarding = 0;
    std::size_t emotion = 0;
    for (const auto& m : messages) {
        onboarding += m.find("numbers_panel_onboarding") != std::string::npos;
        // Adding a bool counts the matches. The quotes are part of the search: without them
        // numbers_cleared_emotion would be counted as well.
        emotion += m.find("\"emotion\"") != std::string::npos;
    }
    EXPECT_EQ(onboarding, 1u);
    EXPECT_EQ(emotion, 1u);
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "emoji_start.png").string(),
                                             "tallyrun_emoji_start.png", 8, 80);
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "emoji_popup.png").string(),
                                             "tallyrun_emoji_row_clear.png", 8, 120);
    std::ifstream saved(data / "persistent" / "save" / "digit_counting.bin");
    // The extra parentheses keep this from being read as a function declaration. The file is
    // searched as plain text, so the check relies on the record having no space after the colon.
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"OnboardingShowed\":true"), std::string::npos) << text;
}

TEST_F(EmojiProgram, ADamagedOnboardingRecordIsSetAsideAndTheHintShowsAgain) {
    fs::create_directories(data / "persistent" / "save");
    // The broken record has to be in place before the program starts. Play also checks the exit
    // code, so the damage must not stop the game.
    std::ofstream(data / "persistent" / "save" / "digit_counting.bin") << "{not json";
    Play();
    const nlohmann::json start = ReadJson(dir.Path() / "emoji_start.json");
    EXPECT_TRUE(Shown(start, Window + "Popover"));
}

// Views count every message shown, across starts of the game: the panel's
// hint and the row clear's face in one, then the last 3 and 7 matched away in
// a game continued in the next.
TEST_F(EmojiProgram, GameMessagesCountTheirViewsAcrossStarts) {
    // This run leaves its counts and log lines in `data`, and the second run on the same folder
    // carries both on, so the views read 1, 2, 3 over two starts.
    Play();
    // 3 and 7 add up to 10 and stand side by side at cells 0 and 1. Once they are matched, 1, 1, 5
    // and 9 remain, so both digits are gone and the message's value is 3,7.
    Corvane::Tallyrun::Testing::SaveGameInProgress(data / "persistent", "371159", 0);
    const std::string cell =
        "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/CellView(Clone)";
    const fs::path script = dir.Path() / "digits.script";
    std::ofstream(script)
        << "step 10\npress WindowsCanvas/MainMenuView(Clone)/Content/Buttons/ContinueRestart/"
           "ContinueButton\nstep 60\npress "
        << cell << "[0]\nstep 2\npress " << cell << "[1]\nstep 120\n";
    Play(script);
    std::vector<std::string> messages;
    for (const auto& event :
         Corvane::Tallyrun::Testing::Events(data / "native" / "analytics.log", "g_game_message")) {
        // A message without a value adds an empty string, which leaves the trailing space in the
        // first two expected lines.
        messages.push_back(event["params"].value("type", "?") + " " + event["params"]["views"].dump() + " " +
                           event["params"].value("value", ""));
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"numbers_panel_onboarding 1 ", "emotion 2 ",
                                                  "numbers_cleared_emotion 3 3,7"}));
}

// The cell a rect's centre falls in, among the board's shown cells.
const nlohmann::json* CellUnder(const nlohmann::json& tree, const nlohmann::json& rect) {
    const double x = rect["x"].get<double>() + rect["width"].get<double>() / 2;
    const double y = rect["y"].get<double>() + rect["height"].get<double>() / 2;
    for (const auto& entry : tree) {
        const auto& r = entry["rect"];
        // Lower edges count as inside and upper ones as outside, so a centre on a shared border
        // belongs to one cell: at x = 40 a cell from 0 to 40 is passed over and one from 40 to 80
        // is taken.
        if (entry.value("path", "").find("/CellView(Clone)[") != std::string::npos && r["x"] <= x &&
            x < r["x"].get<double>() + r["width"].get<double>() && r["y"] <= y &&
            y < r["y"].get<double>() + r["height"].get<double>()) {
            // The result points into `tree`, which must outlive it.
            return &entry;
        }
    }
    return nullptr;
}

// A new best celebrates with a burst over the board's top rows: over a best
// of 1, the first pair (1 9) scores 1 and the second (2 8) beats it. Once
// the reaction is over, the cell under the burst's centre shows its digit
// and nothing else.
TEST_F(EmojiProgram, ANewBestsCelebrationLeavesNothingOverTheCellsBelowIt) {
    Corvane::Tallyrun::Testing::SaveBestScores(data / "persistent", 1);
    // Opening the file again truncates it, so this field replaces the row-clear board that SetUp
    // wrote.
    std::ofstream(data / "native" / "remote_config.json") << nlohmann::json{
        {"first_session_enabled", 1},
        {"first_session_field", Corvane::Tallyrun::Gameplay::BoardDataSerializer::SerializeToBase64(
                                    Corvane::Tallyrun::Testing::OpenBoard("192834567"
                                                                          "345619282"),
                                    3)}}.dump();
    const std::string cell =
        "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/CellView(Clone)";
    const fs::path script = dir.Path() / "best.script";
    // The first tree is taken 30 steps after the second pair, to catch the burst. The last tree
    // and the screenshot have no step between them, so rects from the one fit the other.
    std::ofstream(script)
        << "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 60\n"
        << "press " << cell << "[0]\nstep 2\npress " << cell << "[1]\nstep 30\npress " << cell
        << "[2]\nstep 2\npress " << cell << "[3]\nstep 30\ntree " << (dir.Path() / "burst.json").string()
        << "\nstep 600\ntree " << (dir.Path() / "after.json").string() << "\nscreenshot "
        << (dir.Path() / "after.png").string() << "\n";
    Play(script);
    const nlohmann::json playing = ReadJson(dir.Path() / "burst.json");
    const nlohmann::json* burst = Find(playing, Window + "EmojiPopups/Particles");
    ASSERT_NE(burst, nullptr) << "the new best's burst played";
    const nlohmann::json after = ReadJson(dir.Path() / "after.json");
    // The place comes from the earlier tree and the cell from the later one, so the burst need not
    // exist any more.
    const nlohmann::json* under = CellUnder(after, (*burst)["rect"]);
    ASSERT_NE(under, nullptr) << "a cell stands under the burst";
    const auto& r = (*under)["rect"];
    // The tree's y counts up from the bottom and the picture's down from the top, hence the flip
    // below: y 500 with height 40 gives 667 - 500 - 40 = 127. Play passes no size, so this must
    // equal the program's default height.
    const int height = 667;
    Corvane::Testing::ExpectPngRegionMatchesGolden((dir.Path() / "after.png").string(),
                                                   {r["x"].get<int>(),
                                                    height - r["y"].get<int>() - r["height"].get<int>(),
                                                    r["width"].get<int>(), r["height"].get<int>()},
                                                   "tallyrun_emoji_new_best_cell.png", 8, 0);
}

} // namespace
