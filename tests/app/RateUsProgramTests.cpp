// The rate-us prompt in the game, run headless as a script runs it: a won
// first game with the impression threshold at 1 shows the star window over
// the win screen; five stars marks the player as rated for good.

#include "app_run/SavedProfiles.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tests::RunProgram;

// Both script pieces here end in a newline, so further commands can be appended straight after
// them.
const std::string StartFromMenu =
    "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 2\n";
// The trailing slash lets a child's path be appended, and makes a prefix match count only entries
// beneath the window, not the window's own entry.
const std::string Stars = "WindowsCanvas/RateUsFiltered(Clone)/";

// Returns `data` so that the caller can fill the folder and name it in one expression. The
// `native` folder has to exist before the two files are written, since an ofstream creates no
// directories.
fs::path MakeDataFolder(const fs::path& data) {
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    fs::create_directories(data / "native");
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before the program starts.
    std::ofstream(data / "native" / "remote_config.json") << nlohmann::json{
        {"first_session_enabled", 1},
        {"first_session_field", Corvane::Tallyrun::Testing::OneMatchBoard()},
        {"rate_us_impression", "1"}}.dump();
    std::ofstream(data / "native" / "host.json") << R"({"store_review": true})";
    return data;
}

// Reads the log as one JSON value per line and keeps file order. A log that can't be opened gives
// an empty list.
std::vector<nlohmann::json> EventsNamed(const fs::path& log, const std::string& name) {
    std::vector<nlohmann::json> events;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a malformed line parses to a discarded value. The is_object test
        // drops it and must come first, because value() throws on anything but an object.
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == name) {
            events.push_back(std::move(event));
        }
    }
    return events;
}

bool TreeShows(const nlohmann::json& tree, const std::string& pathStart) {
    // rfind with position 0 can match only at the start, so this is a prefix test: "A/B" is found
    // by "A/B" itself and by "A/B/C", but not by "X/A/B".
    return std::ranges::any_of(
        tree, [&](const auto& entry) { return entry.value("path", "").rfind(pathStart, 0) == 0; });
}

// The board's first row: cell 0 at (22, 517), cell 1 at (63, 517).
std::string WinFirstGame(const fs::path& shots) {
    // The output names are fixed, so each run needs its own `shots` folder to keep its results
    // apart.
    return StartFromMenu + "tap 22 517\nstep 2\ntap 63 517\nstep 420\n" + "screenshot " +
           (shots / "rate.png").string() + "\ntree " + (shots / "rate.json").string() + "\n";
}

TEST(RateUsProgram, AWonGameAtTheThresholdShowsTheStarsAndFiveStarsRatesForGood) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = MakeDataFolder(dir.Path() / "d");
    const fs::path script = dir.Path() / "run.txt";
    // Escape comes before the press on Five: the tree saved between them shows whether the window
    // outlived the key, which could not be told once a choice had been made.
    std::ofstream(script) << WinFirstGame(dir.Path()) << "key escape\nstep 2\ntree "
                          << (dir.Path() / "escape.json").string() << "\npress " << Stars
                          << "Content/Buttons/Five\nstep 60\ntree " << (dir.Path() / "rated.json").string()
                          << "\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;

    const nlohmann::json shown =
        nlohmann::json::parse(std::ifstream(dir.Path() / "rate.json"), nullptr, false);
    // Fatal on failure, because the later checks mean nothing if the window never appeared.
    ASSERT_TRUE(TreeShows(shown, Stars + "Content/Buttons/Five"));
    EXPECT_TRUE(TreeShows(shown, "WindowsCanvas/WinScreen(Clone)"));
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "rate.png").string(),
                                             "rate_us_over_win_screen.png", 8, 200);
    const nlohmann::json escaped =
        nlohmann::json::parse(std::ifstream(dir.Path() / "escape.json"), nullptr, false);
    EXPECT_TRUE(TreeShows(escaped, Stars)) << "the back key does nothing";

    const fs::path log = data / "native" / "analytics.log";
    const auto display = EventsNamed(log, "rate_us_display");
    // The size is asserted before display[0] is read, so an empty list stops the test instead of
    // being indexed.
    ASSERT_EQ(display.size(), 1u);
    // The whole object is compared, so an extra, missing or renamed parameter fails too. The
    // values are strings, so a number 1 would not equal "1".
    EXPECT_EQ(display[0]["params"], (nlohmann::json{{"game_number_complete", "1"},
                                                    {"type", "filtred"},
                                                    {"placement", "core"},
                                                    {"module_ver", "1.9.0"},
                                                    {"reason", "planned"}}));
    const auto action = EventsNamed(log, "rate_us_action");
    ASSERT_EQ(action.size(), 1u);
    EXPECT_EQ(action[0]["params"]["action"], "5 stars");
    const nlohmann::json rated =
        nlohmann::json::parse(std::ifstream(dir.Path() / "rated.json"), nullptr, false);
    // The prefix is the window's path alone, so any entry left beneath it fails the check.
    EXPECT_FALSE(TreeShows(rated, Stars));
    std::ifstream services(data / "native" / "services.log");
    // The file is read whole and searched for the quoted name, so neither the line layout nor the
    // position of the call matters.
    const std::string calls{std::istreambuf_iterator<char>(services), std::istreambuf_iterator<char>()};
    EXPECT_NE(calls.find("\"ShowRateUsDialog\""), std::string::npos)
        << "the review dialog half a second later";

    // A second run: another won game asks nothing.
    const fs::path again = dir.Path() / "again.txt";
    // A folder of its own keeps the first run's rate.json, which has the stars in it, from being
    // read as the second run's result.
    const fs::path shots = dir.Path() / "again";
    fs::create_directories(shots);
    std::ofstream(again) << WinFirstGame(shots);
    // The same data folder is passed without calling MakeDataFolder again, so the threshold is
    // still 1 and the run starts from what the first one left on disk.
    const auto second = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                      data.string(), "--script", again.string()});
    ASSERT_EQ(second.ExitCode, 0) << second.Err;
    const nlohmann::json later = nlohmann::json::parse(std::ifstream(shots / "rate.json"), nullptr, false);
    EXPECT_FALSE(TreeShows(later, Stars));
    // The log still holds the first run's event, so the count stays at 1; a second prompt would
    // add another and make it 2.
    EXPECT_EQ(EventsNamed(log, "rate_us_display").size(), 1u);
}

} // namespace
