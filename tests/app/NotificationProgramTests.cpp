#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

nlohmann::json ReadJsonFile(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
}

// The local date some days from now, as the reminders' ISO times begin.
std::string LocalDateIn(int days) {
    const std::time_t when = std::time(nullptr) + static_cast<std::time_t>(days) * 86400;
    std::tm local{};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// A device with notifications on: going to the background (and the quit
// that follows the script) plans the game's three reminders, in the game's
// language, after the permission the bootstrap scene asked for.
TEST(NotificationProgram, TheBackgroundPlansTheThreeRemindersOnTheDailyChannel) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "host.json") << R"({"notifications": true})";
    const fs::path script = dir.Path() / "background.txt";
    std::ofstream(script) << "step 10\nnative CLApplicationStateChanged {\"state\":\"background\"}\nstep 2\n"
                          << "native CLApplicationStateChanged {\"state\":\"foreground\"}\nstep 2\n";
    const auto outcome = Corvane::Tests::RunProgram(
        TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir", data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json saved = ReadJsonFile(data / "native" / "notifications.json");
    ASSERT_TRUE(saved.is_object()) << "notifications.json";
    ASSERT_EQ(saved["channels"].size(), 1u);
    EXPECT_EQ(saved["channels"][0]["id"], "Daily");
    EXPECT_EQ(saved["channels"][0]["name"], "Daily reminders");
    ASSERT_EQ(saved["notifications"].size(), 3u);
    const std::set<std::string> titles{"Your board is waiting", "Time for a quick game?", "The numbers miss you",
                                       "Ready for a new board?", "It has been a week", "One more game?"};
    const int days[] = {1, 3, 7};
    for (std::size_t i = 0; i < 3; ++i) {
        const nlohmann::json& reminder = saved["notifications"][i];
        EXPECT_TRUE(titles.count(reminder["title"].get<std::string>())) << reminder.dump();
        EXPECT_EQ(reminder["small_icon"], "default_icon");
        EXPECT_EQ(reminder["channel"], "Daily");
        const std::string time = reminder["fire_time"];
        EXPECT_EQ(time.substr(0, 10), LocalDateIn(days[i])) << time;
        const int hour = std::stoi(time.substr(11, 2));
        EXPECT_TRUE((hour >= 10 && hour <= 21) || time.substr(11, 5) == "18:58") << "never in silent hours: " << time;
    }
}

// A player who refused notifications: nothing is written.
TEST(NotificationProgram, WithoutThePermissionNothingIsPlanned) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    const fs::path script = dir.Path() / "background.txt";
    std::ofstream(script) << "step 10\nnative CLApplicationStateChanged {\"state\":\"background\"}\nstep 2\n";
    const auto outcome = Corvane::Tests::RunProgram(
        TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir", data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_FALSE(fs::exists(data / "native" / "notifications.json"));
}

} // namespace
