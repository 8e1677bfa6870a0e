/*
 * Runs the game headless with a script that reports the app going to the background, then inspects
 * the notifications.json the run leaves in its data folder. A host.json written before the start
 * decides whether notifications are on; the second test writes none and expects no file. Each test
 * has its own temporary folder, so neither sees the other's plans. Expected dates are computed
 * from the machine's clock and local time zone after the run.
 */
#include "support/Program.h"
#include "support/TempFiles.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Parses without exceptions: a missing or malformed file gives a discarded value, which the caller
// detects with is_object().
nlohmann::json ReadJsonFile(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
}

// The local date some days from now, as the reminders' ISO times begin.
std::string LocalDateIn(int days) {
    const std::time_t when = std::time(nullptr) + static_cast<std::time_t>(days) * 86400;
    std::tm local{};
    localtime_r(&when, &local);
    // The date takes 10 characters and a terminator, so 16 are enough.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// A device with notifications on: going to the background (and the quit
// that follows the script) plans the reminders, in the game's language,
// after the permission the bootstrap scene asked for: the daily challenge's
// seven, one a day, and those of the game's three that fall apart from them.
TEST(NotificationProgram, TheBackgroundPlansTheDailyChallengesRemindersAndTheGamesApartFromThem) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    // The folder must exist before host.json is written, and host.json before the program starts
    // and reads it.
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "host.json") << R"({"notifications": true})";
    const fs::path script = dir.Path() / "background.txt";
    std::ofstream(script) << "step 10\nnative CLApplicationStateChanged {\"state\":\"background\"}\nstep 2\n"
                          << "native CLApplicationStateChanged {\"state\":\"foreground\"}\nstep 2\n";
    const auto outcome =
        Corvane::Tests::RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                      data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json saved = ReadJsonFile(data / "native" / "notifications.json");
    // Everything below indexes a const value, where a missing key or element is undefined
    // behaviour, so the shape is asserted first.
    ASSERT_TRUE(saved.is_object()) << "notifications.json";
    ASSERT_EQ(saved["channels"].size(), 2u);
    EXPECT_EQ(saved["channels"][0]["id"], "Daily");
    EXPECT_EQ(saved["channels"][0]["name"], "Daily reminders");
    EXPECT_EQ(saved["channels"][1]["id"], "DailyChallenges");
    EXPECT_EQ(saved["channels"][1]["name"], "Daily challenge");
    // Any of these titles passes, as the test does not tie a title to a day.
    const std::set<std::string> titles{"Your board is waiting", "Time for a quick game?",
                                       "The numbers miss you",  "Ready for a new board?",
                                       "It has been a week",    "One more game?"};
    std::vector<std::string> dailyDates;
    for (const nlohmann::json& reminder : saved["notifications"]) {
        const std::string time = reminder["fire_time"];
        // In a time such as 2026-03-02T18:58, characters 0 to 9 are the date, 11 and 12 the hour,
        // and 11 to 15 the hour and minute.
        const int hour = std::stoi(time.substr(11, 2));
        EXPECT_TRUE((hour >= 10 && hour <= 21) || time.substr(11, 5) == "18:58")
            << "never in silent hours: " << time;
        EXPECT_EQ(reminder["small_icon"], "default_icon");
        if (reminder["channel"] == "DailyChallenges") {
            EXPECT_EQ(reminder["title"], "Today's daily challenge is ready") << reminder.dump();
            // Keeps the file's order, which the day-by-day comparison at the end relies on.
            dailyDates.push_back(time.substr(0, 10));
            continue;
        }
        EXPECT_EQ(reminder["channel"], "Daily") << reminder.dump();
        EXPECT_TRUE(titles.count(reminder["title"].get<std::string>())) << reminder.dump();
        const std::string date = time.substr(0, 10);
        // Only the allowed days are checked, not how many reminders there are, since those that
        // coincide with the daily challenge's are left out.
        EXPECT_TRUE(date == LocalDateIn(1) || date == LocalDateIn(3) || date == LocalDateIn(7)) << time;
    }
    ASSERT_EQ(dailyDates.size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        // Day 1 is tomorrow at index 0 and day 7 is at index 6, so a gap, a duplicate or a
        // different order fails.
        EXPECT_EQ(dailyDates[static_cast<std::size_t>(day - 1)], LocalDateIn(day));
    }
}

// A player who refused notifications: nothing is written.
TEST(NotificationProgram, WithoutThePermissionNothingIsPlanned) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    const fs::path script = dir.Path() / "background.txt";
    std::ofstream(script) << "step 10\nnative CLApplicationStateChanged {\"state\":\"background\"}\nstep 2\n";
    const auto outcome =
        Corvane::Tests::RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                      data.string(), "--script", script.string()});
    // A run that failed early would leave no file either, so the exit code has to be checked
    // before the absence means anything.
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_FALSE(fs::exists(data / "native" / "notifications.json"));
}

} // namespace
