// tallyrun's second chance: a game out of moves offers extra adds, played
// by tests/data/second_chance.script.
#include "app_run/SavedProfiles.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tests::RunProgram;

// The script with its marked pictures saved into `pictures` and a tree of
// the shown objects beside each.
std::string Script(const fs::path& pictures) {
    // A script that cannot be opened is not reported here: the loop ends at once and the result is
    // empty, so no pictures or trees are asked for and the checks on them fail instead.
    std::ifstream in(TALLYRUN_SECOND_CHANCE_SCRIPT);
    std::string script;
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the start of the line, and 10 is
        // the length of the marker. So "# picture second_chance_popup" becomes a screenshot to
        // second_chance_popup.png and a tree to second_chance_popup.json, the names the test reads
        // back.
        if (line.rfind("# picture ", 0) == 0) {
            const std::string name = line.substr(10);
            script += "screenshot " + (pictures / (name + ".png")).string() + "\n";
            script += "tree " + (pictures / (name + ".json")).string() + "\n";
            continue;
        }
        // getline drops the line end, so it is put back to keep one command to a line.
        script += line + "\n";
    }
    return script;
}

// The first-session board of digits in reading order, with no adds.
std::string Board(const std::string& digits) {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardData::CellList cells;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The position becomes the cell's index and the character its value: "1923" gives cells 0
        // to 3 holding 1, 9, 2 and 3. The string must hold digits alone, as nothing here checks
        // it.
        cells.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i),
                                                        static_cast<std::uint8_t>(digits[i] - '0'), false, 0));
    }
    const BoardData data(9, std::move(cells), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                         MatchSettings::Everything);
    return BoardDataSerializer::SerializeToBase64(data, 0);
}

// Matches by the start of the path, so naming an object also finds its children. A file that is
// missing or malformed parses to a discarded value, which is no array, and counts as not shown.
bool Shows(const fs::path& tree, const std::string& pathStart) {
    std::ifstream in(tree);
    const auto entries = nlohmann::json::parse(in, nullptr, false);
    if (!entries.is_array()) {
        return false;
    }
    for (const auto& entry : entries) {
        if (entry.value("path", "").rfind(pathStart, 0) == 0) {
            return true;
        }
    }
    return false;
}

// Needs the whole path, unlike Shows, and gives an empty string both for an object that is not
// there and for one without text.
std::string TextAt(const fs::path& tree, const std::string& path) {
    std::ifstream in(tree);
    const auto entries = nlohmann::json::parse(in, nullptr, false);
    for (const auto& entry : entries) {
        if (entry.value("path", "") == path) {
            return entry.value("text", "");
        }
    }
    return {};
}

TEST(SecondChanceProgram, AGameOutOfMovesOffersAddsAndItsDeclineEndsTheGame) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    // The profile and the configuration must be in place before the program starts, since both lie
    // under the directory it is given as its data directory.
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    fs::create_directories(data / "native");
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before the program runs. The script below is written the same way.
    std::ofstream(data / "native" / "remote_config.json")
        << nlohmann::json{{"first_session_enabled", 1},
                          {"first_session_field", Board("1923")},
                          {"new_second_chance", 1}}
               .dump();
    const fs::path script = dir.Path() / "run.txt";
    std::ofstream(script) << Script(dir.Path());
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir", data.string(),
                                                       "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;

    const std::string popup = "WindowsCanvas/SecondChancePopup(Clone)/Card/";
    const fs::path offered = dir.Path() / "second_chance_popup.json";
    // Stops the test when the popup is absent, so the text checks below always read a tree that
    // exists.
    ASSERT_TRUE(Shows(offered, popup + "Continue"));
    EXPECT_EQ(TextAt(offered, popup + "Adds/Count"), "5");
    EXPECT_EQ(TextAt(offered, popup + "Stage"), "Stage 1");
    EXPECT_FALSE(Shows(offered, "WindowsCanvas/WinScreen(Clone)"));
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "second_chance_popup.png").string(),
                                             "second_chance_popup.png", 8, 60);

    const fs::path declined = dir.Path() / "second_chance_declined.json";
    // A missing tree would pass this line as well; the win screen expected in the same file shows
    // that the tree was really written.
    EXPECT_FALSE(Shows(declined, "WindowsCanvas/SecondChancePopup"));
    EXPECT_TRUE(Shows(declined, "WindowsCanvas/WinScreen(Clone)"));
}

} // namespace
