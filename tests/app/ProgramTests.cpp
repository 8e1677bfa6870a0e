// tallyrun run headless as a script or a maintainer runs it: exit codes,
// messages, the data folder and the scene lines.
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardData.h"
#include "core/data/DataFolderLock.h"
#include "core/json/JsonForm.h"
#include "engine/Texture2D.h"
#include "engine/image/TextureLoader.h"
#include "records/api/GameProfileData.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The daily challenge banner's date in the main menu's pictures: the day
// the test runs on, so it is left out of them.
const Corvane::Testing::PngRegion PhoneBannerDate{113, 473, 108, 40};
const Corvane::Testing::PngRegion TabletBannerDate{438, 574, 108, 40};

namespace fs = std::filesystem;
using Corvane::Tallyrun::Testing::FlowLines;
using Corvane::Tests::RunProgram;

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.rfind(prefix, 0) == 0) {
            lines.push_back(line);
        }
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST(Program, AFirstRunLaysOutTheDataFolderAndOpensTheConsentScene) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "fresh" / "data";
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "3", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto scenes = LinesStartingWith(outcome.Out, "scene ");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front(), "scene Gdpr");
    for (const char* part : {"persistent", "CorvaneData", "native"}) {
        EXPECT_TRUE(fs::is_directory(data / part)) << part;
    }
    // The device's files go to native/, nothing beside the three parts.
    EXPECT_TRUE(fs::exists(data / "native" / "ids.json"));
    std::vector<std::string> top;
    for (const auto& entry : fs::directory_iterator(data)) {
        top.push_back(entry.path().filename().string());
    }
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{".lock", "CorvaneData", "native", "persistent"}));
    EXPECT_FALSE(fs::exists(data / "persistent" / "native"));
}

TEST(Program, ExitCodesAndMessages) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path file = dir.Path() / "a_file";
    { std::ofstream(file) << "x"; }
    const fs::path script = dir.Path() / "bad.txt";
    { std::ofstream(script) << "step 1\nwobble 3\n"; }
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        int ExitCode;
        std::string ErrStart;
    };
    const Case cases[] = {
        {"a data folder that cannot be made",
         {"--headless", "--data-dir", (file / "d").string()},
         1,
         "tallyrun: cannot create the data folder "},
        {"an unknown option", {"--headless", "--wobble"}, 2, "tallyrun: "},
        {"a script without --headless",
         {"--script", script.string(), "--data-dir", dir.Path().string()},
         2,
         "tallyrun: --script needs --headless"},
        {"a missing assets folder",
         {"--headless", "--assets", (dir.Path() / "none").string()},
         2,
         "tallyrun: the assets folder "},
        {"a script line that cannot run",
         {"--headless", "--frames", "1", "--script", script.string(), "--data-dir",
          (dir.Path() / "s").string()},
         2,
         "tallyrun: " + script.string() + ", line 2: unknown command 'wobble'\n"},
        {"a negative frame count",
         {"--headless", "--frames", "-1"},
         2,
         "tallyrun: --frames: must be 0 or more"},
        {"a launch link that is no link",
         {"--headless", "--deeplink", "not a link"},
         2,
         "tallyrun: --deeplink: \"not a link\" is not a link"},
        {"a clock that is no time",
         {"--headless", "--clock", "2026-02-30T12:00"},
         2,
         "tallyrun: --clock: \"2026-02-30T12:00\" is not a time"},
        {"a fixed clock in a window",
         {"--clock", "2026-03-02T12:00", "--data-dir", (dir.Path() / "w").string()},
         2,
         "tallyrun: --clock needs --headless"},
        // The device's ids could never be saved: each start would be a new device.
        {"a folder where the device's ids go",
         {"--headless", "--data-dir", (dir.Path() / "ids").string()},
         1,
         "tallyrun: cannot write " + (dir.Path() / "ids" / "native" / "ids.json").string() +
             ": it is not a regular file"},
        // Played here, a newer version's saves would be rewritten in this one's layout.
        {"saves of a newer version",
         {"--headless", "--data-dir", (dir.Path() / "newer").string()},
         1,
         "tallyrun: the saved game in " + (dir.Path() / "newer").string() +
             " is from a newer Tallyrun (save layout 120, this one reads up to 110)"},
    };
    fs::create_directories(dir.Path() / "ids" / "native" / "ids.json");
    fs::create_directories(dir.Path() / "newer" / "persistent" / "save");
    { std::ofstream(dir.Path() / "newer" / "persistent" / "save" / "version_info") << "120"; }
    for (const Case& c : cases) {
        const auto outcome = RunProgram(TALLYRUN_PROGRAM, c.Args);
        EXPECT_EQ(outcome.ExitCode, c.ExitCode) << c.Name << ": " << outcome.Err;
        // A failure past start-up may follow the start's log lines: its message starts a line.
        const std::size_t at = outcome.Err.find(c.ErrStart);
        EXPECT_TRUE(at != std::string::npos && (at == 0 || outcome.Err[at - 1] == '\n'))
            << c.Name << ": " << outcome.Err;
    }
    std::ifstream newer(dir.Path() / "newer" / "persistent" / "save" / "version_info");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(newer), {}), "120");
    EXPECT_FALSE(fs::exists(dir.Path() / "newer" / "persistent" / "save" / "profile.bin"));
}

TEST(Program, HelpShowsAnExample) {
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--help"});
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_NE(outcome.Out.find("tallyrun --headless --frames 120"), std::string::npos);
    EXPECT_NE(outcome.Out.find("  clock +N[smhd] "), std::string::npos);
}

TEST(Program, AScriptRunsDeviceMessagesAndSavesAFrame) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path script = dir.Path() / "run.txt";
    const fs::path shot = dir.Path() / "frame.png";
    {
        std::ofstream(script) << "# a comment\nnative OnAppForeground {}\nstep 2\nscreenshot "
                              << shot.string() << "\n";
    }
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--script", script.string(),
                                      "--data-dir", (dir.Path() / "d").string()});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_TRUE(fs::exists(shot));
}

// Every start ends in the main menu: its start button opens the game scene,
// which has had its first frame two frames later.
const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string StartButton = MainMenu + "Content/Buttons/Start/StartButton";
const std::string StartFromMenu = "press " + StartButton + "\nstep 2\n";

// The analytics log's "time" of its first line and of its first `event`, in
// seconds since the epoch.
double LoggedSeconds(const std::string& time) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    std::sscanf(time.c_str(), "%d-%d-%dT%d:%d:%lfZ", &year, &month, &day, &hour, &minute, &second);
    const std::chrono::sys_days date{std::chrono::year(year) / month / day};
    return static_cast<double>(date.time_since_epoch() / std::chrono::seconds(1)) + hour * 3600.0 +
           minute * 60.0 + second;
}

// A script's clock line moves the game's clock on: a game started after
// "clock +8d" is logged eight days after the start-up.
TEST(Program, ClockLinesMoveTheGameClockOn) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    const fs::path script = dir.Path() / "play.txt";
    { std::ofstream(script) << "clock +8d\nclock +90m\n" << StartFromMenu; }
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    std::optional<double> first;
    std::optional<double> started;
    std::ifstream log(data / "native" / "analytics.log");
    for (std::string line; std::getline(log, line);) {
        const auto entry = nlohmann::json::parse(line);
        const double at = LoggedSeconds(entry.value("time", ""));
        first = first.value_or(at);
        if (!started && entry.value("event", "") == "g_stage_start") {
            started = at;
        }
    }
    ASSERT_TRUE(first && started);
    EXPECT_NEAR(*started - *first, 8 * 86400.0 + 90 * 60.0, 60.0);
}

// A clock line it cannot run stops the script, naming the line, with the
// exit code of bad input.
TEST(Program, ClockLinesRefuseAmountsTheyCannotRun) {
    const Corvane::Tests::TempDirectory dir;
    struct Case {
        const char* Amount;
        const char* Message;
    };
    const Case cases[] = {
        {"-1d", "clock cannot go back (-1d)"},
        {"+-3h", "clock needs an amount such as +30s, +10m, +2h or +8d"},
        {"+5", "clock needs an amount such as +30s, +10m, +2h or +8d"},
        {"+2w", "clock needs an amount such as +30s, +10m, +2h or +8d"},
        {"+1.5h", "clock needs an amount such as +30s, +10m, +2h or +8d"},
        {"8d", "clock needs an amount such as +30s, +10m, +2h or +8d"},
        {"+2h +3m", "clock needs an amount such as +30s, +10m, +2h or +8d"},
        {"", "clock needs an amount such as +30s, +10m, +2h or +8d"},
        {"+99999999999d", "clock +99999999999d goes past the last date there is"},
    };
    const fs::path script = dir.Path() / "clock.txt";
    for (const Case& c : cases) {
        { std::ofstream(script) << "step 1\nclock " << c.Amount << "\nstep 1\n"; }
        const auto outcome =
            RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                          (dir.Path() / "d").string(), "--script", script.string()});
        EXPECT_EQ(outcome.ExitCode, 2) << c.Amount;
        EXPECT_NE(outcome.Err.find("tallyrun: " + script.string() + ", line 2: " + c.Message + "\n"),
                  std::string::npos)
            << c.Amount << ": " << outcome.Err;
    }
}

const std::vector<std::string> StartupLines{"startup 0", "startup 1", "startup 2",
                                            "startup 3", "startup 4", "startup done"};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A first-session board over `digits` in reading order, 9 wide, every cell
// open; with `adds` its own adds count, else the game's (5).
std::string FirstSessionBoard(const std::string& digits, std::optional<std::int32_t> adds) {
    using namespace Corvane::Tallyrun::Gameplay;
    return BoardDataSerializer::SerializeToBase64(Corvane::Tallyrun::Testing::OpenBoard(digits),
                                                  adds ? *adds : BoardDataSerializer::NoAddsCount);
}

// The end-to-end run's board: 1 and 9 are the only pair and there are no
// adds, so one match ends the game without a field clear.
std::string FirstSessionBoard() {
    return FirstSessionBoard("1923", 0);
}

void WriteRemoteConfig(const fs::path& data, const nlohmann::json& values) {
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "remote_config.json") << values.dump();
}

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// The text of the object at `path` in a written tree; empty when it has none.
std::string TextAt(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        if (entry.value("path", "") == path) {
            return entry.value("text", "");
        }
    }
    return {};
}

// The analytics log's events in order, each as its JSON object.
std::vector<nlohmann::json> AnalyticsEvents(const fs::path& log) {
    std::vector<nlohmann::json> events;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.contains("event")) {
            events.push_back(std::move(event));
        }
    }
    return events;
}

const nlohmann::json* FindEvent(const std::vector<nlohmann::json>& events, const std::string& name,
                                std::size_t from = 0) {
    for (std::size_t i = from; i < events.size(); ++i) {
        if (events[i]["event"] == name) {
            return &events[i];
        }
    }
    return nullptr;
}

std::size_t IndexOf(const std::vector<nlohmann::json>& events, const nlohmann::json* event) {
    return static_cast<std::size_t>(event - events.data());
}

// The coin bet's price and target are drawn from the run's --seed, as the
// bonus offers are: two players who start alike with one seed are offered
// the same bet (the game draws them from the device's entropy).
TEST(Program, ACoinBetDrawsItsAmountsFromTheRunsSeed) {
    const Corvane::Tests::TempDirectory dir;
    const std::string bet = "WindowsCanvas/ExtraChallengeOfferPopup(Clone)/Card/";
    std::vector<std::string> offers;
    for (const char* run : {"a", "b"}) {
        const fs::path data = dir.Path() / run;
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        WriteRemoteConfig(
            data, {{"coins_enabled", 1}, {"coins_start_count", 40}, {"extra_challenge_after_games", 0}});
        const fs::path tree = dir.Path() / (std::string(run) + ".json");
        const fs::path script = dir.Path() / (std::string(run) + ".txt");
        std::ofstream(script) << "step 10\npress " << StartButton << "\nstep 120\ntree " << tree.string()
                              << "\n";
        const auto outcome = RunProgram(TALLYRUN_TEST_EVENTS_PROGRAM,
                                        {"--headless", "--frames", "1", "--data-dir", data.string(),
                                         "--script", script.string(), "--seed", "7"});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const nlohmann::json shown = ReadJson(tree);
        const nlohmann::json* prize = Corvane::Tallyrun::Testing::Find(shown, bet + "Prize/PrizeText");
        const nlohmann::json* price = Corvane::Tallyrun::Testing::Find(shown, bet + "Accept/Label");
        ASSERT_TRUE(prize && price) << "the bet's offer";
        offers.push_back(prize->value("text", "") + " for " + price->value("text", ""));
    }
    EXPECT_EQ(offers[0], offers[1]);
}

// The first game of a player who played the tutorial, with the remote
// first-session board: start-up, the menu, the game scene, two taps that end
// the game, the win screen, and its new game.
// The coin bet is switched off: a bet saved by an earlier run is emptied at
// start, no popup opens, and a finished default game still adds its field
// clears to the history of the last three.
TEST(Program, TheSwitchedOffCoinBetEmptiesASavedBetAndKeepsTheHistory) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    namespace Bet = Corvane::Tallyrun::ExtraChallenge;
    Bet::ExtraChallengeData saved;
    saved.ConsecutiveDenials = 2;
    saved.CurrentBet =
        std::make_shared<Bet::ExtraChallengeBetData>(Bet::ExtraChallengeBetData{10, 2, 19, false, true});
    saved.CompletedStagesHistory = {3, 5, 4};
    Corvane::Tallyrun::Testing::SaveExtraChallenge(data / "persistent", saved);
    // Of this version: an older one's migration deletes the record.
    std::ofstream(data / "persistent" / "save" / "version_info") << "110";
    const fs::path file = data / "persistent" / "save" / "extra_challenge.bin";
    const auto hex = [&file] {
        std::string text;
        for (const auto byte : Corvane::Tests::ReadFileBytes(file)) {
            static constexpr char Digits[] = "0123456789ABCDEF";
            text += text.empty() ? "" : " ";
            text += Digits[byte >> 4];
            text += Digits[byte & 15];
        }
        return text;
    };
    EXPECT_EQ(
        hex(),
        "01 12 00 01 00 13 00 00 00 15 00 28 00 00 00 20 00 00 00 12 03 01 CC 02 13 03 D2 CC 13 05 01 CC 02 "
        "CC 03 CC 05 C8 06 C8 12 "
        "02 00 00 00 0A 00 00 00 02 00 00 00 13 00 00 00 00 01 03 00 03 00 00 00 05 00 00 00 04 00 00 00");
    WriteRemoteConfig(data, {{"first_session_enabled", 1}, {"first_session_field", FirstSessionBoard()}});
    const fs::path script = dir.Path() / "play.txt";
    std::ofstream(script) << StartFromMenu << "tap 22 517\nstep 2\ntap 63 517\nstep 360\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "30", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto after = Corvane::Tallyrun::Testing::ReadExtraChallenge(data / "persistent");
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(*after->CurrentBet, Bet::ExtraChallengeBetData{});
    EXPECT_EQ(after->ConsecutiveDenials, 2);
    // That game ends without a pair left and no field cleared.
    EXPECT_EQ(after->CompletedStagesHistory, (Corvane::Serialization::List<std::int32_t>{5, 4, 0}));
    EXPECT_EQ(
        hex(),
        "01 12 00 01 00 13 00 00 00 15 00 28 00 00 00 20 00 00 00 12 03 01 CC 02 13 03 D2 CC 13 05 01 CC 02 "
        "CC 03 CC 05 C8 06 C8 12 "
        "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 03 00 05 00 00 00 04 00 00 00 00 00 00 00");
    const auto events = AnalyticsEvents(data / "native" / "analytics.log");
    for (const auto& event : events) {
        if (event["event"] == "g_game_message" || event["event"] == "g_game_message_action") {
            const std::string type = event["params"]["type"];
            EXPECT_FALSE(type.starts_with("ec_") || type == "no_moves_left") << type;
        }
    }
}

TEST(Program, AFirstGamePlaysTheFirstSessionBoardToTheWinScreenAndANewGame) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    fs::create_directories(data / "native");
    {
        std::ofstream(data / "native" / "remote_config.json") << nlohmann::json{
            {"first_session_enabled", 1},
            {"first_session_field", FirstSessionBoard()}}.dump();
    }
    const fs::path shots = dir.Path();
    const fs::path script = dir.Path() / "play.txt";
    {
        // The board's first row: cell 0 at (22, 517), cell 1 at (63, 517);
        // the win screen's new-game button at the bottom, once its board
        // picture has flown into place (about 4 s after the last match).
        std::ofstream(script) << StartFromMenu << "screenshot " << (shots / "start.png").string() << "\n"
                              << "tap 22 517\nstep 2\n"
                              << "screenshot " << (shots / "mid.png").string() << "\n"
                              << "tap 63 517\nstep 360\n"
                              << "screenshot " << (shots / "win.png").string() << "\n"
                              << "tap 187 81\nstep 60\n";
    }
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene "),
              (std::vector<std::string>{"scene Gdpr", "scene Bootstrap", "scene Menu", "scene Game",
                                        "scene Game"}));
    const auto lines = FlowLines(outcome.Out);
    ASSERT_GE(lines.size(), 2u);
    // Step 0 runs inside the consent handler, before Bootstrap loads.
    EXPECT_EQ(lines[1], "startup 0");
    std::vector<std::string> steps;
    for (const std::string& line : lines) {
        if (line == "scene Menu") {
            break;
        }
        if (line.rfind("startup ", 0) == 0) {
            steps.push_back(line);
        }
    }
    EXPECT_EQ(steps, StartupLines) << "every step, in order, before the menu";
    EXPECT_EQ(ReadText(data / "persistent" / "save" / "version_info"), "110");

    const auto events = AnalyticsEvents(data / "native" / "analytics.log");
    const nlohmann::json* stage = FindEvent(events, "g_stage_finish");
    ASSERT_NE(stage, nullptr);
    const auto& stageParams = (*stage)["params"];
    EXPECT_EQ(stageParams["game_mode"], "default");
    EXPECT_EQ(stageParams["finish_type"], "auto") << "a won default game is reported as not won";
    EXPECT_EQ(stageParams["numbers_left"], 2) << "the 2 and the 3 stay open";
    const nlohmann::json* game = FindEvent(events, "g_game_finish", IndexOf(events, stage) + 1);
    ASSERT_NE(game, nullptr) << "the game's finish follows its stage's";
    EXPECT_EQ((*game)["params"]["status"], "level_completed");
    EXPECT_EQ((*game)["params"]["game_mode"], "default");
    EXPECT_EQ((*game)["params"]["finish_type"], "auto");
    const nlohmann::json* start = FindEvent(events, "g_game_start", IndexOf(events, game) + 1);
    ASSERT_NE(start, nullptr) << "the win screen's new game";
    EXPECT_EQ((*start)["params"]["source"], "winScreen");
    EXPECT_EQ((*start)["params"]["level_num"], (*stage)["params"]["level_num"].get<int>() + 1)
        << "one more started level";
    const auto profile = Corvane::Tallyrun::Testing::ReadUserProfile(data / "persistent");
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->TotalStartedLevels, 2) << "the menu's start and the win screen's new game";
    EXPECT_EQ(profile->LevelAttempt, 2);

    Corvane::Testing::ExpectPngMatchesGolden((shots / "start.png").string(), "tallyrun_game_start.png", 8,
                                             60);
    Corvane::Testing::ExpectPngMatchesGolden((shots / "mid.png").string(), "tallyrun_game_selected.png", 8,
                                             60);
    Corvane::Testing::ExpectPngMatchesGolden((shots / "win.png").string(), "tallyrun_game_win_screen.png", 8,
                                             200);
}

// The avatars module's saved data after a run, if any.
std::optional<Corvane::Avatars::AvatarsDataModel> AvatarsData(const fs::path& data) {
    const fs::path file = data / "persistent" / "save" / "ops" / "com.corvane.avatars" / "ModuleData";
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    auto read = Corvane::Serialization::GeneratedContainer<
        Corvane::Avatars::AvatarsDataModel>::DeserializeContainerSafe(Corvane::Tests::ReadFileBytes(file));
    if (!read) {
        return std::nullopt;
    }
    return std::move(*read);
}

// Sets the saved game's score and returns the one it had. A continued game
// takes an unset (0) add allowance from the balance: one add, used, keeps the
// board's none.
std::int32_t SetSavedGameScore(const fs::path& data, std::int32_t score) {
    using namespace Corvane::Tallyrun;
    auto disk = std::make_shared<DataSave::DiskOperationsSafeDecorator<DataSave::Bytes>>(
        std::make_shared<DataSave::FileDiskOperationsBinary>(data / "persistent", nullptr));
    DataSave::DataProvider<DataSave::Bytes> provider(std::make_shared<DataSave::BinarySerializerTallyrun>(),
                                                     disk);
    const std::string key = "save/game/default/default_profile.bin";
    auto profile = provider.GetValue<Data::GameProfileData>(key, {});
    const std::int32_t previous = profile.UserScore;
    profile.UserScore = score;
    profile.UserScoreCurrentStage = score;
    profile.MaxAddsAllowed = 1;
    profile.StageAddsUsed = 1;
    provider.SetValue(key, profile);
    return previous;
}

// The avatars module's data as a player's edit leaves it: written plainly,
// without its checksum (as `tallyrun-avatars encode module` writes it).
void WriteAvatarsData(const fs::path& data, const Corvane::Avatars::AvatarsDataModel& module) {
    const fs::path file = data / "persistent" / "save" / "ops" / "com.corvane.avatars" / "ModuleData";
    Corvane::Tests::WriteFileBytes(
        file,
        Corvane::Serialization::GeneratedContainer<Corvane::Avatars::AvatarsDataModel>::SerializeContainer(
            module));
    fs::remove(file.parent_path() / ".ModuleData.crc32c");
}

// The board "1 9 2 8 3" without adds, with the avatars module on: its first
// pair played from the menu and the game left. The answer runs a later
// script in the same folder (null when the first run failed).
std::function<Corvane::Tests::ProgramOutcome(const std::string&)>
FiveCellGameAfterItsFirstPair(const fs::path& data) {
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    WriteRemoteConfig(data, {{"avatars_enabled", 1},
                             {"first_session_enabled", 1},
                             {"first_session_field", FirstSessionBoard("19283", 0)}});
    auto run = [data](const std::string& text) {
        const fs::path script = data / "play.txt";
        { std::ofstream(script) << text; }
        return RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir", data.string(),
                                             "--script", script.string()});
    };
    if (run(StartFromMenu + "tap 22 517\nstep 2\ntap 63 517\nstep 60\n").ExitCode != 0) {
        return nullptr;
    }
    return run;
}

// One game of the one-pair board (score 1) played from the menu, with these
// remote values and, when given, other shipped files; `after` goes on on the
// win screen.
Corvane::Tests::ProgramOutcome PlayOnePairGame(const fs::path& data, nlohmann::json remote,
                                               const std::optional<fs::path>& assets = std::nullopt,
                                               const std::string& after = {}) {
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    remote["first_session_enabled"] = 1;
    remote["first_session_field"] = FirstSessionBoard();
    WriteRemoteConfig(data, remote);
    const fs::path script = data / "play.txt";
    { std::ofstream(script) << StartFromMenu << "tap 22 517\nstep 2\ntap 63 517\nstep 360\n" << after; }
    std::vector<std::string> args{"--headless",  "--frames", "60",           "--data-dir",
                                  data.string(), "--script", script.string()};
    if (assets) {
        args.insert(args.end(), {"--assets", assets->string()});
    }
    return RunProgram(TALLYRUN_PROGRAM, args);
}

// The avatars module on ("avatars_enabled" 1, offline) writes its data with
// the shipped basic catalog, and the finished game's score is progress of
// the first basic avatar; off (the key absent, or 2), nothing of it exists.
TEST(Program, TheAvatarsModuleTakesAFinishedGamesScoreOnlyWhenSwitchedOn) {
    const Corvane::Tests::TempDirectory dir;
    const auto on = PlayOnePairGame(dir.Path() / "on", {{"avatars_enabled", 1}});
    ASSERT_EQ(on.ExitCode, 0) << on.Err;
    const auto saved = AvatarsData(dir.Path() / "on");
    ASSERT_TRUE(saved);
    const Corvane::Avatars::AvatarsDataModel& module = *saved;
    EXPECT_EQ(module.Version, "1.1.5");
    ASSERT_EQ(module.BasicModels.size(), 12u) << "the shipped catalog";
    EXPECT_EQ(module.BasicModels[0].Progress.At(0).Required, 500u);
    EXPECT_EQ(module.BasicModels[11].Progress.At(0).Required, 25000u);
    EXPECT_EQ(module.BasicModels[0].Progress.At(0).Current, 1u) << "the game's score";
    EXPECT_EQ(FindEvent(AnalyticsEvents(dir.Path() / "on" / "native" / "analytics.log"), "avatar_get"),
              nullptr);

    for (const char* name : {"absent", "two"}) {
        SCOPED_TRACE(name);
        const fs::path data = dir.Path() / name;
        const auto off =
            PlayOnePairGame(data, name == std::string("two") ? nlohmann::json{{"avatars_enabled", 2}}
                                                             : nlohmann::json::object());
        ASSERT_EQ(off.ExitCode, 0) << off.Err;
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            EXPECT_EQ(entry.path().string().find("com.corvane.avatars"), std::string::npos) << entry.path();
        }
    }
}

// Over a catalog whose first avatar takes one point, the one-pair game
// unlocks it: flagged for the reward screen and the profile service, and
// reported once as "avatar_get" of a basic avatar.
TEST(Program, AFinishedGameUnlocksABasicAvatar) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path assets = dir.Path() / "assets";
    fs::copy(TALLYRUN_ASSETS, assets, fs::copy_options::recursive);
    Corvane::Avatars::AvatarsCatalogResponseBasicModel catalog;
    catalog.cdn = {"https://content.invalid/"};
    for (std::uint32_t id : {1u, 2u}) {
        Corvane::Avatars::AvatarsCatalogResponseBasicAvatarModel entry;
        entry.avatar_id = id;
        entry.res = "basic/0" + std::to_string(id);
        entry.order = id;
        entry.rules.Add(0, id == 1 ? 1 : 500);
        catalog.models.push_back(entry);
    }
    Corvane::Tests::WriteFileBytes(
        assets / "avatars" / "basic_catalog.bin",
        Corvane::Serialization::GeneratedContainer<
            Corvane::Avatars::AvatarsCatalogResponseBasicModel>::SerializeContainer(catalog));
    // Ten seconds after the last pair: the win screen's cards have played and
    // the reward screen has opened within the run (an exit mid-animation does
    // not finish them).
    const auto outcome = PlayOnePairGame(dir.Path() / "d", {{"avatars_enabled", 1}}, assets, "step 240\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto saved = AvatarsData(dir.Path() / "d");
    ASSERT_TRUE(saved);
    const auto& first = (*saved).BasicModels.at(0);
    EXPECT_TRUE(first.IsUnlocked());
    // Its reward screen has greeted the player over the win screen.
    EXPECT_EQ(first.Flags, Corvane::Avatars::AvatarFlags::NeedSyncToUserProfile);
    EXPECT_NE(first.ReceivedTimestamp, 0u);
    EXPECT_EQ((*saved).BasicModels.at(1).Progress.At(0).Current, 0u);
    const auto events = AnalyticsEvents(dir.Path() / "d" / "native" / "analytics.log");
    const nlohmann::json* get = FindEvent(events, "avatar_get");
    ASSERT_NE(get, nullptr);
    EXPECT_EQ((*get)["params"], (nlohmann::json{{"avatar_id", 1}, {"avatar_score", 1}, {"type", "Basic"}}));
    EXPECT_EQ(FindEvent(events, "avatar_get", IndexOf(events, get) + 1), nullptr) << "once";
}

// A game finished at 620 with the shipped catalog: the first basic avatar
// (500) is unlocked and the 120 past it go to the second. The board "1 9 2 8
// 3" without adds: the first run plays 1 9 and leaves the game, its saved
// score is set to 619, and the second run continues it and plays 2 8, which
// ends the game at 620 (the 3 is left and no add, so the field is not
// cleared and the game is over).
TEST(Program, AGameFinishedAt620UnlocksTheFirstBasicAvatarAndCarries120ToTheNext) {
    using namespace Corvane::Tallyrun;
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    const auto run = FiveCellGameAfterItsFirstPair(data);
    ASSERT_TRUE(run) << "the first run failed";
    ASSERT_EQ(SetSavedGameScore(data, 619), 1) << "the first pair was saved";
    const auto finished =
        run("press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/ContinueRestart/ContinueButton\nstep 2\n"
            "tap 104 517\nstep 2\ntap 145 517\nstep 600\n");
    ASSERT_EQ(finished.ExitCode, 0) << finished.Err;
    const auto saved = AvatarsData(data);
    ASSERT_TRUE(saved);
    const auto& first = (*saved).BasicModels.at(0);
    EXPECT_TRUE(first.IsUnlocked());
    // Its reward screen has greeted the player over the win screen.
    EXPECT_EQ(first.Flags, Corvane::Avatars::AvatarFlags::NeedSyncToUserProfile);
    EXPECT_EQ((*saved).BasicModels.at(1).Progress.At(0).Current, 120u);
    const auto events = AnalyticsEvents(data / "native" / "analytics.log");
    const nlohmann::json* get = FindEvent(events, "avatar_get");
    ASSERT_NE(get, nullptr);
    EXPECT_EQ((*get)["params"], (nlohmann::json{{"avatar_id", 1}, {"avatar_score", 500}, {"type", "Basic"}}));
}

// The win screen's avatar card with the shipped catalog: the first avatar
// saved at 450 of 500 (as shown on the card), a game finished at 60 (the
// board "1 9 2 8 3" played as above, its saved score set to 59 between the
// runs) fills the card, which swaps to the second avatar.
TEST(Program, TheWinScreensAvatarCardFillsAndSwapsToTheNextAvatar) {
    using namespace Corvane::Tallyrun;
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    const auto run = FiveCellGameAfterItsFirstPair(data);
    ASSERT_TRUE(run) << "the first run failed";
    SetSavedGameScore(data, 59);
    {
        auto module = AvatarsData(data);
        ASSERT_TRUE(module);
        auto* first = module->BasicModels.at(0).Progress.Find(0);
        first->Current = first->CurrentOnWidget = 450;
        WriteAvatarsData(data, *module);
    }
    const auto shot = [&](const std::string& name) {
        return "screenshot " + (dir.Path() / (name + ".png")).string() + "\ntree " +
               (dir.Path() / (name + ".json")).string() + "\n";
    };
    const auto finished =
        run("press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/ContinueRestart/ContinueButton\nstep 2\n"
            "tap 104 517\nstep 2\ntap 145 517\nstep 300\n" +
            shot("avatar_card_shown") + "step 300\n" + shot("avatar_reward_screen") +
            "press WindowsCanvas/AvatarsRewardScreen(Clone)/Content/Apply\nstep 60\n" +
            shot("avatar_card_swapped"));
    ASSERT_EQ(finished.ExitCode, 0) << finished.Err;

    const std::string card = "WindowsCanvas/WinScreen(Clone)";
    const nlohmann::json shown = ReadJson(dir.Path() / "avatar_card_shown.json");
    const nlohmann::json swapped = ReadJson(dir.Path() / "avatar_card_swapped.json");
    const auto cardText = [&](const nlohmann::json& tree, const std::string& end) {
        for (const auto& entry : tree) {
            const std::string path = entry.value("path", "");
            if (path.rfind(card, 0) == 0 && path.find("AvatarsWidget") != std::string::npos &&
                path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0) {
                return entry.value("text", "");
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(cardText(shown, "/Progress"), "450/500") << "the card starts at what it showed last";
    EXPECT_EQ(cardText(swapped, "/Title"), "Next avatar");
    // Replayed after the reward screen closed: the second avatar's progress.
    EXPECT_EQ(cardText(swapped, "/Progress"), "10/1K");
    const auto saved = AvatarsData(data);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->BasicModels.at(0).IsUnlocked());
    EXPECT_EQ(saved->BasicModels.at(1).Progress.At(0).Current, 10u);
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "avatar_card_shown.png").string(),
                                             "avatar_card_filling.png", 8, 200);
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "avatar_card_swapped.png").string(),
                                             "avatar_card_swapped.png", 8, 200);

    // The reward screen over the win screen; apply selects the avatar and
    // goes back to the win screen.
    const auto TreeShows = [](const nlohmann::json& tree, const std::string& pathStart) {
        return std::ranges::any_of(
            tree, [&](const auto& entry) { return entry.value("path", "").rfind(pathStart, 0) == 0; });
    };
    const nlohmann::json reward = ReadJson(dir.Path() / "avatar_reward_screen.json");
    EXPECT_TRUE(TreeShows(reward, "WindowsCanvas/AvatarsRewardScreen(Clone)/Content/Apply"));
    EXPECT_EQ(TextAt(reward, "WindowsCanvas/AvatarsRewardScreen(Clone)/Content/Title"), "New avatar!");
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "avatar_reward_screen.png").string(),
                                             "avatar_reward_screen.png", 8, 200);
    const nlohmann::json& applied = swapped;
    EXPECT_FALSE(TreeShows(applied, "WindowsCanvas/AvatarsRewardScreen"));
    EXPECT_TRUE(TreeShows(applied, "WindowsCanvas/WinScreen(Clone)"));
    const auto after = AvatarsData(data);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->UserAvatarId, 1u);
    const auto events = AnalyticsEvents(data / "native" / "analytics.log");
    const nlohmann::json* screen = FindEvent(events, "avatar_screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ((*screen)["params"].dump(), R"({"placement":"win_screen","screen":"avatars_new_unlocked"})");
    const nlohmann::json* action = FindEvent(events, "avatar_screen_action");
    ASSERT_NE(action, nullptr);
    EXPECT_NE((*action)["params"].dump().find("apply"), std::string::npos);
    EXPECT_NE(FindEvent(events, "avatar_change"), nullptr);
}

// The avatar card's text ending in `end` on the win screen of a tree.
std::string AvatarCardText(const nlohmann::json& tree, const std::string& end) {
    for (const auto& entry : tree) {
        const std::string path = entry.value("path", "");
        if (path.starts_with("WindowsCanvas/WinScreen(Clone)") &&
            path.find("AvatarsWidget") != std::string::npos && path.ends_with(end)) {
            return entry.value("text", "");
        }
    }
    return "(none)";
}

// A game finished at 794 unlocks the first avatar (500) and leaves 294 on
// the second: the result card, replayed for it after the reward screen
// closes (by Apply or the back key), and the avatars screen, reached from
// the menu's Me tab, show the same figure.
TEST(Program, TheResultCardAndTheAvatarsScreenAgreeOnTheNextAvatar) {
    for (const char* close : {"press WindowsCanvas/AvatarsRewardScreen(Clone)/Content/Apply", "key escape"}) {
        SCOPED_TRACE(close);
        const Corvane::Tests::TempDirectory dir;
        const fs::path data = dir.Path() / "d";
        const auto run = FiveCellGameAfterItsFirstPair(data);
        ASSERT_TRUE(run) << "the first run failed";
        SetSavedGameScore(data, 793);
        const auto tree = [&](const std::string& name) {
            return "tree " + (dir.Path() / (name + ".json")).string() + "\n";
        };
        const std::string me = "WindowsCanvas/MeWindow(Clone)/";
        const auto finished = run(
            "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/ContinueRestart/ContinueButton\nstep 2\n"
            "tap 104 517\nstep 2\ntap 145 517\nstep 600\n" +
            std::string(close) + "\nstep 300\n" + tree("card") +
            "press WindowsCanvas/WinScreen(Clone)/Buttons/TransparentButton\nstep 60\n"
            "press WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)[2]\nstep 60\npress " +
            me + "Controls/Viewport/Content/DefaultButton(Clone)[0]\nstep 120\n" + tree("avatars"));
        ASSERT_EQ(finished.ExitCode, 0) << finished.Err;
        const auto saved = AvatarsData(data);
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->BasicModels.at(1).Progress.At(0).Current, 294u);
        EXPECT_EQ(AvatarCardText(ReadJson(dir.Path() / "card.json"), "/Progress"), "294/1K");
        EXPECT_EQ(
            TextAt(
                ReadJson(dir.Path() / "avatars.json"),
                me + "Page/Inner/AvatarsContent(Clone)/Viewer/Pages/BasicTab/List/Content/BasicRow(Clone)[0]/"
                     "Cell(Clone)[2]/Description/Text"),
            "294/1K");
    }
}

// A game finished at 1520 with the shipped catalog unlocks the first two
// basic avatars (500 and 1K): the win screen opens the first one's reward
// screen after the card's animation, waits for it to close (by the back
// key), plays the card again, opens the second one's and waits again.
TEST(Program, AWinThatUnlocksTwoAvatarsShowsTheRewardScreenForEach) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    const auto run = FiveCellGameAfterItsFirstPair(data);
    ASSERT_TRUE(run) << "the first run failed";
    SetSavedGameScore(data, 1519);
    const auto tree = [&](const std::string& name) {
        return "tree " + (dir.Path() / (name + ".json")).string() + "\n";
    };
    const auto finished =
        run("press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/ContinueRestart/ContinueButton\nstep 2\n"
            "tap 104 517\nstep 2\ntap 145 517\nstep 600\n" +
            tree("first") + "key escape\nstep 20\n" + tree("between") + "step 300\n" + tree("second") +
            "key escape\nstep 300\n" + tree("after"));
    ASSERT_EQ(finished.ExitCode, 0) << finished.Err;

    const std::string reward = "WindowsCanvas/AvatarsRewardScreen(Clone)/Content/Apply";
    const auto shows = [](const nlohmann::json& shown, const std::string& path) {
        return std::ranges::any_of(
            shown, [&](const auto& entry) { return entry.value("path", "").rfind(path, 0) == 0; });
    };
    EXPECT_TRUE(shows(ReadJson(dir.Path() / "first.json"), reward));
    const auto between = ReadJson(dir.Path() / "between.json");
    EXPECT_FALSE(shows(between, reward)) << "the first screen closed";
    EXPECT_TRUE(shows(between, "WindowsCanvas/WinScreen(Clone)"));
    EXPECT_TRUE(shows(ReadJson(dir.Path() / "second.json"), reward)) << "the second avatar's screen";
    const auto after = ReadJson(dir.Path() / "after.json");
    EXPECT_FALSE(shows(after, reward));
    EXPECT_TRUE(shows(after, "WindowsCanvas/WinScreen(Clone)"));

    const auto saved = AvatarsData(data);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->BasicModels.at(0).IsUnlocked());
    EXPECT_TRUE(saved->BasicModels.at(1).IsUnlocked());
    const auto events = AnalyticsEvents(data / "native" / "analytics.log");
    std::vector<std::string> screens;
    for (const auto& event : events) {
        if (event.value("event", "") == "avatar_screen") {
            screens.push_back(event["params"].dump());
        }
    }
    const std::string opened = R"({"placement":"win_screen","screen":"avatars_new_unlocked"})";
    EXPECT_EQ(screens, (std::vector<std::string>{opened, opened}));
}

// The build that makes the game (and these tests) packs every basic
// avatar's shipped picture where the first attempt reads it; a build of
// only these lacked them, and every card showed "no connection".
TEST(Program, TheBuildsAssetsHoldEveryShippedBasicAvatarPicture) {
    const nlohmann::json catalog = ReadJson(fs::path(TALLYRUN_ASSETS) / "avatars" / "basic_catalog.json");
    ASSERT_EQ(catalog.at("models").size(), 12u);
    for (const auto& model : catalog.at("models")) {
        const fs::path picture =
            fs::path(TALLYRUN_ASSETS) / "avatars" / model.at("res").get<std::string>() / "thumbnail";
        EXPECT_GT(fs::exists(picture) ? fs::file_size(picture) : 0, 0u) << picture;
    }
}

const std::string AvatarCard =
    "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/AvatarsWidget(Clone)";
const std::string Toast = "WindowsCanvas/WinScreen(Clone)/Toasts/Toast(Clone)";

// Shipped files without the first basic avatar's picture, and a data folder
// whose host has no network.
struct OfflineWithoutTheFirstAvatarsPicture {
    OfflineWithoutTheFirstAvatarsPicture() {
        fs::copy(TALLYRUN_ASSETS, Assets, fs::copy_options::recursive);
        EXPECT_TRUE(fs::remove(Assets / "avatars" / "basic" / "01" / "thumbnail"))
            << "the first avatar's picture";
        fs::create_directories(Data / "native");
        std::ofstream(Data / "native" / "host.json") << R"({"network_reachable": false})";
    }
    // One game won, then `first` on the win screen, the card tapped, and the
    // tree and picture 30 frames later.
    Corvane::Tests::ProgramOutcome TapTheCard(const std::string& first = {}) const {
        return PlayOnePairGame(Data, {{"avatars_enabled", 1}}, Assets,
                               first + "press " + AvatarCard + "\nstep 30\ntree " + After.string() +
                                   "\nscreenshot " + Shot.string() + "\n");
    }
    Corvane::Tests::TempDirectory Dir;
    fs::path Assets = Dir.Path() / "assets";
    fs::path Data = Dir.Path() / "d";
    fs::path After = Dir.Path() / "after.json";
    fs::path Shot = Dir.Path() / "toast.png";
};

// The avatar card without its picture (not shipped, and no network) says so
// and is a button: tapped offline, the win screen shows the no-connection
// toast over itself.
TEST(Program, TheWinScreensAvatarCardWithoutItsPictureShowsTheNoConnectionToastWhenTappedOffline) {
    const OfflineWithoutTheFirstAvatarsPicture offline;
    const fs::path before = offline.Dir.Path() / "before.json";
    const auto outcome = offline.TapTheCard("tree " + before.string() + "\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json card = ReadJson(before);
    EXPECT_EQ(TextAt(card, AvatarCard + "/Title"), "No connection: tap to retry");
    EXPECT_EQ(TextAt(card, Toast + "/Title"), "") << "no toast before the tap";
    const nlohmann::json tapped = ReadJson(offline.After);
    EXPECT_EQ(TextAt(tapped, Toast + "/Title"), "No internet");
    EXPECT_EQ(TextAt(tapped, Toast + "/Description"), "Connect to the internet to see the avatar.");
    EXPECT_EQ(TextAt(tapped, AvatarCard + "/Title"), "No connection: tap to retry") << "still no picture";
    Corvane::Testing::ExpectPngMatchesGolden(offline.Shot.string(), "avatar_card_no_connection_toast.png", 8,
                                             200);
}

// In Arabic the win screen mirrors as a whole; the toast's texts, set in
// code, turn back so that they read right to left (the picture shows it).
TEST(Program, InArabicTheWinScreensNoConnectionToastReadsRightToLeft) {
    const OfflineWithoutTheFirstAvatarsPicture offline;
    const char* lang = std::getenv("LANG");
    const std::string previous = lang ? lang : "";
    ::setenv("LANG", "ar_EG.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    const auto outcome = offline.TapTheCard();
    if (lang) {
        ::setenv("LANG", previous.c_str(), 1);
    } else {
        ::unsetenv("LANG");
    }
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json tapped = ReadJson(offline.After);
    EXPECT_FALSE(TextAt(tapped, Toast + "/Title").empty()) << "the toast shows";
    EXPECT_FALSE(TextAt(tapped, Toast + "/Description").empty());
    Corvane::Testing::ExpectPngMatchesGolden(offline.Shot.string(), "avatar_card_no_connection_toast_ar.png",
                                             8, 200);
}

// An avatar unlocked and waiting for its reward screen greets the player on
// the main menu; later returns to the menu and sends its action.
TEST(Program, TheMainMenuOpensTheRewardScreenOfAnUnlockedAvatarAndLaterReturns) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    WriteRemoteConfig(data, {{"avatars_enabled", 1}});
    ASSERT_EQ(
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir", data.string()}).ExitCode,
        0);
    {
        auto module = AvatarsData(data);
        ASSERT_TRUE(module);
        auto& first = module->BasicModels.at(0);
        first.Progress.Find(0)->Current = 500;
        first.ReceivedTimestamp = 1700000000;
        first.Flags = Corvane::Avatars::AvatarFlags::NeedShowReward;
        WriteAvatarsData(data, *module);
    }
    const fs::path script = data / "menu.txt";
    {
        std::ofstream(script)
            << "step 90\ntree " << (dir.Path() / "reward.json").string()
            << "\npress WindowsCanvas/AvatarsRewardScreen(Clone)/Content/Later\nstep 60\ntree "
            << (dir.Path() / "later.json").string() << "\n";
    }
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto shows = [](const nlohmann::json& tree, const std::string& pathStart) {
        return std::ranges::any_of(
            tree, [&](const auto& entry) { return entry.value("path", "").rfind(pathStart, 0) == 0; });
    };
    EXPECT_TRUE(shows(ReadJson(dir.Path() / "reward.json"),
                      "WindowsCanvas/AvatarsRewardScreen(Clone)/Content/Later"));
    const nlohmann::json later = ReadJson(dir.Path() / "later.json");
    EXPECT_FALSE(shows(later, "WindowsCanvas/AvatarsRewardScreen"));
    EXPECT_TRUE(shows(later, MainMenu));
    const auto saved = AvatarsData(data);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->UserAvatarId, 0u) << "later selects nothing";
    EXPECT_EQ(saved->BasicModels.at(0).Flags & Corvane::Avatars::AvatarFlags::NeedShowReward, 0u)
        << "shown once";
    const auto events = AnalyticsEvents(data / "native" / "analytics.log");
    const nlohmann::json* screen = FindEvent(events, "avatar_screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE((*screen)["params"].dump().find("avatars_new_unlocked"), std::string::npos);
    const nlohmann::json* action = FindEvent(events, "avatar_screen_action");
    ASSERT_NE(action, nullptr);
    EXPECT_NE((*action)["params"].dump().find("later"), std::string::npos);
}

// A whole game as a player plays it, buttons found by their paths: the hint
// shows a pair, every pair is played, each of the five adds is pressed when
// no pair is left, the game ends on the win screen, and its button starts a
// new game. The moves are those of the session's own player (first pair,
// else add) over the board "1 5 3 4 6"; cells are tapped where the board
// draws them, on a board that never scrolls.
TEST(Program, AWholeGameWithTheHintAndEveryAddEndsOnTheWinScreenAndItsButtonStartsANewOne) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    WriteRemoteConfig(
        data, {{"first_session_enabled", 1}, {"first_session_field", FirstSessionBoard("15346", {})}});
    struct Move {
        int RowA = -1, ColumnA = -1, RowB = -1, ColumnB = -1; // all -1: press add
    };
    const Move Add{};
    const std::vector<Move> moves{{0, 3, 0, 4}, Add, Add,          {0, 1, 1, 0}, {0, 2, 1, 1}, {0, 0, 0, 5},
                                  {0, 8, 1, 2}, Add, {0, 6, 1, 5}, {0, 7, 1, 6}, Add,          {0, 3, 1, 2},
                                  {0, 4, 1, 3}, Add, {0, 7, 1, 6}, {0, 8, 1, 7}};
    const std::string window = "WindowsCanvas/GameWindowView(Clone)/";
    const std::string hint = window + "Toolbar/HintPosition/HintButton";
    const std::string add = window + "Toolbar/AddPosition/AddButton";
    const std::string addCount = add + "/Body/Count/Text";
    const std::string cells = "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/"
                              "CellsContainerAreaWithoutBorders";
    const std::string newGame = "WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton";

    // The board's place on the screen, from the first frame's tree.
    const fs::path first = dir.Path() / "first.json";
    {
        const fs::path probe = dir.Path() / "probe";
        fs::copy(data, probe, fs::copy_options::recursive);
        const fs::path script = dir.Path() / "probe.txt";
        std::ofstream(script) << StartFromMenu << "tree " << first.string() << "\n";
        const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir",
                                                           probe.string(), "--script", script.string()});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    }
    const nlohmann::json start = ReadJson(first);
    EXPECT_EQ(TextAt(start, addCount), "5") << "a new player's first game shows the game's adds";
    const auto area =
        std::find_if(start.begin(), start.end(), [&](const auto& e) { return e["path"] == cells; });
    ASSERT_NE(area, start.end());
    const float left = (*area)["rect"]["x"];
    const float top = (*area)["rect"]["y"].get<float>() + (*area)["rect"]["height"].get<float>();
    const float pitch = (*area)["rect"]["width"].get<float>() / 9;
    const auto tap = [&](int row, int column) {
        return "tap " + std::to_string(static_cast<int>(left + pitch * (column + 0.5f))) + " " +
               std::to_string(static_cast<int>(top - pitch * (row + 0.5f))) + "\n";
    };

    const fs::path afterAdd = dir.Path() / "add.json";
    const fs::path atEnd = dir.Path() / "end.json";
    const fs::path script = dir.Path() / "play.txt";
    {
        std::ofstream out(script);
        out << StartFromMenu << "press " << hint << "\nstep 30\n";
        bool firstAdd = true;
        for (const Move& m : moves) {
            if (m.RowA < 0) {
                out << "press " << add << "\nstep 150\n";
                if (std::exchange(firstAdd, false)) {
                    out << "tree " << afterAdd.string() << "\n";
                }
            } else {
                out << tap(m.RowA, m.ColumnA) << "step 2\n" << tap(m.RowB, m.ColumnB) << "step 90\n";
            }
        }
        out << "step 400\ntree " << atEnd.string() << "\npress " << newGame << "\nstep 60\n";
    }
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene Game").size(), 2u) << "the game, then the new game";
    EXPECT_EQ(TextAt(ReadJson(afterAdd), addCount), "4");
    EXPECT_EQ(TextAt(ReadJson(atEnd), newGame + "/Label"), "New game");

    const auto events = AnalyticsEvents(data / "native" / "analytics.log");
    EXPECT_NE(FindEvent(events, "g_hint_use"), nullptr);
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(), [](const auto& e) { return e["event"] == "g_game_add"; }),
        5);
    const nlohmann::json* finish = FindEvent(events, "g_game_finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ((*finish)["params"]["status"], "level_completed");
    const nlohmann::json* stage = FindEvent(events, "g_stage_finish");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ((*stage)["params"]["numbers_left"], 4) << "no pair and no add left among the last 5 3 5 3";
    const nlohmann::json* next = FindEvent(events, "g_game_start", IndexOf(events, finish) + 1);
    ASSERT_NE(next, nullptr) << "the win screen's new game";
    EXPECT_EQ((*next)["params"]["source"], "winScreen");
    EXPECT_EQ((*next)["params"]["level_num"], (*stage)["params"]["level_num"].get<int>() + 1);
}

// Every button of the program's screens, pressed by its path, does what it
// says: each case starts the first game of a player who has played the
// tutorial, from the menu, on a board where 1 and 9 are the only pair
// (tapped at their cells to reach the win screen). The tutorial's own
// buttons: TutorialProgramTests.cpp.
TEST(Program, EveryButtonOfTheGameAndItsScreensActs) {
    const std::string window = "WindowsCanvas/GameWindowView(Clone)/";
    const std::string win = "WindowsCanvas/WinScreen(Clone)/Buttons/";
    const std::string toWin = "tap 22 517\nstep 2\ntap 63 517\nstep 400\n";
    struct Case {
        std::string Name;
        std::optional<std::int32_t> Adds; // the board's own adds count
        std::string Script;
        std::vector<std::string> Scenes; // after the consent and bootstrap scenes
        std::string Event;               // an analytics event the press sends, if any
    };
    const std::vector<Case> cases{
        {"hint",
         {},
         "press " + window + "Toolbar/HintPosition/HintButton\nstep 30\n",
         {"Game"},
         "g_hint_use"},
        {"add", {}, "press " + window + "Toolbar/AddPosition/AddButton\nstep 150\n", {"Game"}, "g_game_add"},
        {"back", 0, "press " + window + "NavigationBar/Back\nstep 10\n", {"Game", "Menu"}, ""},
        {"menu start again",
         0,
         "press " + window + "NavigationBar/Back\nstep 10\n" + StartFromMenu + "step 10\n",
         {"Game", "Menu", "Game"},
         ""},
        {"win screen new game",
         0,
         toWin + "press " + win + "OpaqueButton\nstep 60\n",
         {"Game", "Game"},
         "g_game_start"},
        {"win screen home", 0, toWin + "press " + win + "TransparentButton\nstep 60\n", {"Game", "Menu"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Corvane::Tests::TempDirectory dir;
        const fs::path data = dir.Path() / "d";
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        WriteRemoteConfig(
            data, {{"first_session_enabled", 1}, {"first_session_field", FirstSessionBoard("1923", c.Adds)}});
        const fs::path script = dir.Path() / "press.txt";
        std::ofstream(script) << StartFromMenu << c.Script;
        const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "60", "--data-dir",
                                                           data.string(), "--script", script.string()});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        std::vector<std::string> expected{"scene Gdpr", "scene Bootstrap", "scene Menu"};
        for (const std::string& scene : c.Scenes) {
            expected.push_back("scene " + scene);
        }
        EXPECT_EQ(LinesStartingWith(outcome.Out, "scene "), expected);
        if (!c.Event.empty()) {
            EXPECT_NE(FindEvent(AnalyticsEvents(data / "native" / "analytics.log"), c.Event), nullptr);
        }
    }
}

// A fresh start shows the splash, then the main menu with the title alone
// (no best score yet), start and the coins; start plays the default game,
// counted once.
TEST(Program, AStartAfterTheTutorialOpensTheMainMenuWhoseStartPlaysTheDefaultGame) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    WriteRemoteConfig(data, {{"coins_enabled", 1}, {"coins_start_count", 25}});
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    const fs::path menu = dir.Path() / "menu.json";
    const fs::path shot = dir.Path() / "menu.png";
    const fs::path script = dir.Path() / "start.txt";
    std::ofstream(script) << "step 10\ntree " << menu.string() << "\nscreenshot " << shot.string() << "\n"
                          << StartFromMenu << "step 10\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene "),
              (std::vector<std::string>{"scene Gdpr", "scene Bootstrap", "scene Menu", "scene Game"}));
    const nlohmann::json tree = ReadJson(menu);
    const auto shown = [&](const std::string& path) {
        return std::any_of(tree.begin(), tree.end(),
                           [&](const auto& e) { return e["path"] == MainMenu + path; });
    };
    EXPECT_EQ(TextAt(tree, MainMenu + "Content/TitleOnly/GameName"), "Tallyrun");
    EXPECT_FALSE(shown("Content/TitleAndScore")) << "no best score yet";
    EXPECT_FALSE(shown("Content/Buttons/ContinueRestart"));
    EXPECT_EQ(TextAt(tree, StartButton + "/Label"), "Start");
    EXPECT_EQ(TextAt(tree, MainMenu + "Content/TopBar/CoinsCounter/Count"), "25") << "the start coins";
    Corvane::Testing::ExpectPngMatchesGoldenOutside(shot.string(), {PhoneBannerDate},
                                                    "tallyrun_menu_fresh.png", 8, 60);

    const auto events = AnalyticsEvents(data / "native" / "analytics.log");
    const nlohmann::json* start = FindEvent(events, "g_game_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ((*start)["params"]["source"], "mainScreen");
    const auto profile = Corvane::Tallyrun::Testing::ReadUserProfile(data / "persistent");
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->TotalStartedLevels, 1);
    EXPECT_EQ(profile->LevelAttempt, 1);
}

// A Dark theme chosen in an earlier run is on the menu's first frame: the
// tab bar, the one part of the menu that takes the theme's colours, is dark.
TEST(Program, ADarkThemeSavedBeforeTheStartIsOnTheMenusFirstFrame) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    std::ofstream(data / "persistent" / "ThemeManager.Data") << R"({"CurrentTheme":1})";
    const fs::path shot = dir.Path() / "menu.png";
    const fs::path script = dir.Path() / "first.txt";
    std::ofstream(script) << "screenshot " << shot.string() << "\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    Corvane::Testing::ExpectPngMatchesGoldenOutside(shot.string(), {PhoneBannerDate},
                                                    "tallyrun_menu_dark_first_frame.png", 8, 60);
}

// With coins on, the game window's top bar holds settings, the coins counter
// and the store side by side: each takes its own taps, and settings opens.
TEST(Program, WithCoinsOnTheGameWindowsSettingsButtonStaysPressable) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    WriteRemoteConfig(data, {{"coins_enabled", 1}, {"coins_start_count", 25}});
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    const std::string bar = "WindowsCanvas/GameWindowView(Clone)/NavigationBar/";
    const fs::path game = dir.Path() / "game.json";
    const fs::path settings = dir.Path() / "settings.json";
    const fs::path script = dir.Path() / "settings.txt";
    std::ofstream(script) << "step 10\n"
                          << StartFromMenu << "step 120\ntree " << game.string() << "\npress " << bar
                          << "Settings\nstep 60\ntree " << settings.string() << "\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json shown = ReadJson(game);
    EXPECT_EQ(TextAt(shown, bar + "CoinsCounter/Count"), "25");
    std::vector<std::pair<std::string, nlohmann::json>> rects;
    for (const auto& entry : shown) {
        const std::string path = entry["path"];
        for (const char* name : {"Settings", "CoinsCounter", "Store", "Back"}) {
            if (path == bar + name) {
                rects.emplace_back(name, entry["rect"]);
            }
        }
    }
    ASSERT_GE(rects.size(), 3u) << "settings, coins and back show";
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const auto& a = rects[i].second;
            const auto& b = rects[j].second;
            const bool apart = a["x"].get<float>() + a["width"].get<float>() <= b["x"].get<float>() ||
                               b["x"].get<float>() + b["width"].get<float>() <= a["x"].get<float>();
            EXPECT_TRUE(apart) << rects[i].first << " and " << rects[j].first << " overlap";
        }
    }
    const nlohmann::json opened = ReadJson(settings);
    EXPECT_TRUE(std::any_of(opened.begin(), opened.end(), [](const auto& e) {
        return e["path"] == "WindowsCanvas/Settings(Clone)";
    })) << "the press reached the settings button";
}

// After a match the game is in progress: back in the menu, continue goes on
// with it and restart asks first, then drops it for a new one.
TEST(Program, AGameInProgressOffersContinueAndARestartThatAsksFirst) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    WriteRemoteConfig(
        data, {{"first_session_enabled", 1}, {"first_session_field", FirstSessionBoard("15346", {})}});
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    const std::string buttons = MainMenu + "Content/Buttons/ContinueRestart/";
    const fs::path menu = dir.Path() / "menu.json";
    const fs::path script = dir.Path() / "play.txt";
    // The 4 and the 6 of the first row are a pair.
    std::ofstream(script) << StartFromMenu << "step 30\ntap 145 517\nstep 2\ntap 186 517\nstep 60\n"
                          << "key escape\nstep 30\ntree " << menu.string() << "\nscreenshot "
                          << (dir.Path() / "continue.png").string() << "\n"
                          << "press " << buttons << "ContinueButton\nstep 30\nkey escape\nstep 30\n"
                          << "press " << buttons << "RestartButton\nstep 30\nscreenshot "
                          << (dir.Path() / "confirm.png").string() << "\n"
                          << "press WindowsCanvas/GameRestart(Clone)/Card/Restart\nstep 30\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene "),
              (std::vector<std::string>{"scene Gdpr", "scene Bootstrap", "scene Menu", "scene Game",
                                        "scene Menu", "scene Game", "scene Menu", "scene Game"}));
    const nlohmann::json tree = ReadJson(menu);
    EXPECT_EQ(TextAt(tree, buttons + "ContinueButton/Label"), "Continue");
    EXPECT_EQ(TextAt(tree, buttons + "RestartButton/Label"), "Restart");
    Corvane::Testing::ExpectPngMatchesGoldenOutside((dir.Path() / "continue.png").string(), {PhoneBannerDate},
                                                    "tallyrun_menu_continue.png", 8, 60);
    Corvane::Testing::ExpectPngMatchesGoldenOutside((dir.Path() / "confirm.png").string(), {PhoneBannerDate},
                                                    "tallyrun_menu_restart.png", 8, 60);

    const auto events = AnalyticsEvents(data / "native" / "analytics.log");
    const nlohmann::json* resumed = FindEvent(events, "g_game_continue");
    ASSERT_NE(resumed, nullptr) << "continue";
    const nlohmann::json* restarted = FindEvent(events, "g_game_start", IndexOf(events, resumed) + 1);
    ASSERT_NE(restarted, nullptr) << "the restart's new game";
    const auto profile = Corvane::Tallyrun::Testing::ReadUserProfile(data / "persistent");
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->LevelAttempt, 3) << "start, continue and restart";
    EXPECT_EQ(profile->TotalStartedLevels, 1) << "a restart is no newly started level";
}

// A tablet in landscape shows the best score beside the title.
TEST(Program, ATabletInLandscapeShowsTheMainMenuWithTheBestScore) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    // 1 and 9 are the only pair: one match ends the game with a score.
    WriteRemoteConfig(data,
                      {{"first_session_enabled", 1}, {"first_session_field", FirstSessionBoard("1923", 0)}});
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    const fs::path won = dir.Path() / "won.txt";
    std::ofstream(won) << StartFromMenu << "tap 22 517\nstep 2\ntap 63 517\nstep 400\n"
                       << "press WindowsCanvas/WinScreen(Clone)/Buttons/TransparentButton\nstep 30\n";
    const auto played = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                      data.string(), "--script", won.string()});
    ASSERT_EQ(played.ExitCode, 0) << played.Err;
    ASSERT_EQ(LinesStartingWith(played.Out, "scene ").back(), "scene Menu");

    const fs::path menu = dir.Path() / "menu.json";
    const fs::path shot = dir.Path() / "tablet.png";
    const fs::path script = dir.Path() / "tablet.txt";
    std::ofstream(script) << "step 10\ntree " << menu.string() << "\n";
    const auto outcome = RunProgram(
        TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--width", "1024", "--height", "768", "--data-dir",
                           data.string(), "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json tree = ReadJson(menu);
    const std::string score = TextAt(tree, MainMenu + "Content/TitleAndScore/Best/Score");
    EXPECT_FALSE(score.empty());
    EXPECT_NE(score, "0");
    Corvane::Testing::ExpectPngMatchesGoldenOutside(shot.string(), {TabletBannerDate},
                                                    "tallyrun_menu_tablet_landscape.png", 8, 60);
}

// In Arabic the game window's best-score header reads right to left: its
// text is shaped for the left-to-right renderer, as the other labels are,
// and its number and the stage number are written in the language's Hindu
// digits.
TEST(Program, InArabicTheBestScoreHeaderReadsRightToLeft) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    WriteRemoteConfig(
        data, {{"first_session_enabled", 1}, {"first_session_field", FirstSessionBoard("15346", {})}});
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    Corvane::Tallyrun::Testing::SaveBestScores(data / "persistent", 1250);
    const char* lang = std::getenv("LANG");
    const std::string previous = lang ? lang : "";
    ::setenv("LANG", "ar_EG.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    const fs::path script = dir.Path() / "play.txt";
    const fs::path tree = dir.Path() / "game.json";
    const fs::path shot = dir.Path() / "game.png";
    std::ofstream(script) << StartFromMenu << "step 60\ntree " << tree.string() << "\nscreenshot "
                          << shot.string() << "\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    if (lang) {
        ::setenv("LANG", previous.c_str(), 1);
    } else {
        ::unsetenv("LANG");
    }
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    // "الأفضل" in presentation forms, last letter first.
    EXPECT_EQ(TextAt(ReadJson(tree),
                     "WindowsCanvas/GameWindowView(Clone)/TopContainerScore/ScoresAndStage/BestScore/"
                     "BestTitleBox/BestTitle"),
              "\uFEDE\uFEC0\uFED3\uFEF7\uFE8D");
    const std::string best = TextAt(
        ReadJson(tree), "WindowsCanvas/GameWindowView(Clone)/TopContainerScore/ScoresAndStage/BestScore/"
                        "BestNumberBox/BestNumber");
    EXPECT_EQ(best.find_first_of("0123456789"), std::string::npos) << best;
    EXPECT_NE(best.find("\u0661"), std::string::npos) << best;
    EXPECT_NE(best.find("\u0662\u0665\u0660"), std::string::npos) << best;
    // The stage number beside it is written in the same digits.
    EXPECT_EQ(TextAt(ReadJson(tree),
                     "WindowsCanvas/GameWindowView(Clone)/TopContainerScore/ScoresAndStage/Stage/"
                     "StageNumberBox/StageNumber"),
              "\u0661");
    Corvane::Testing::ExpectPngMatchesGolden(shot.string(), "tallyrun_game_best_score_ar.png", 8, 200);
}

TEST(Program, AReturningPlayerGoesToTheMenuPlaysAndComesBack) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileWithTutorialDone(data / "persistent");
    const fs::path script = dir.Path() / "play.txt";
    { std::ofstream(script) << StartFromMenu << "key escape\nstep 3\n" << StartFromMenu; }
    // A launch link with no module to take it is kept, offered and dropped.
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string(),
                                      "--script", script.string(), "--deeplink", "game://event?eventid=7"});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene "),
              (std::vector<std::string>{"scene Gdpr", "scene Bootstrap", "scene Menu", "scene Game",
                                        "scene Menu", "scene Game"}));
    // Nothing takes it, and the log says so once, naming it.
    const std::string said = "link game://event?eventid=7 opens nothing";
    const auto first = outcome.Err.find(said);
    ASSERT_NE(first, std::string::npos) << outcome.Err;
    EXPECT_EQ(outcome.Err.find(said, first + 1), std::string::npos) << outcome.Err;
}

// A script reads the game's objects by path and presses them by path.
TEST(Program, AScriptListsTheGameWindowsButtonsAndPressesByPath) {
    const Corvane::Tests::TempDirectory dir;
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(dir.Path() / "d" / "persistent");
    const fs::path tree = dir.Path() / "tree.json";
    const fs::path script = dir.Path() / "tree.txt";
    { std::ofstream(script) << StartFromMenu << "tree " << tree.string() << "\n"; }
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir",
                                      (dir.Path() / "d").string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    ASSERT_EQ(LinesStartingWith(outcome.Out, "scene ").back(), "scene Game");
    const auto objects = nlohmann::json::parse(ReadText(tree));
    ASSERT_TRUE(objects.is_array());
    // The game window's controls that take input now, by the end of their paths.
    std::vector<std::string> buttons;
    for (const auto& object : objects) {
        const std::string path = object["path"];
        if (path.find("/GameWindowView") != std::string::npos && object.value("interactable", false)) {
            buttons.push_back(path);
        }
    }
    for (const std::string button : {"/NavigationBar/Back", "/HintButton"}) {
        EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(),
                                [&](const std::string& p) { return p.ends_with(button); }))
            << button << " is not among the interactable objects";
    }

    struct Case {
        const char* Name;
        std::string Line;
        int ExitCode;
        std::string Names;
    };
    const Case cases[] = {
        {"a press of a missing path", "press GameScene/Nowhere/Button", 2, "GameScene/Nowhere/Button"},
        {"a tree into an unwritable file", "tree /proc/x/tree.json", 1, "/proc/x/tree.json"},
    };
    for (const Case& c : cases) {
        { std::ofstream(script) << c.Line << "\n"; }
        const auto failed =
            RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                          (dir.Path() / "d").string(), "--script", script.string()});
        EXPECT_EQ(failed.ExitCode, c.ExitCode) << c.Name << ": " << failed.Err;
        EXPECT_NE(failed.Err.find(c.Names), std::string::npos) << c.Name << ": " << failed.Err;
    }
}

// The frames asked for count from the end of start-up: the first one shows
// the board, here the tutorial's fifteen cells, and the tutorial window.
TEST(Program, TheFirstFrameAfterStartUpShowsTheBoard) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path tree = dir.Path() / "tree.json";
    const fs::path shot = dir.Path() / "first.png";
    const fs::path script = dir.Path() / "tree.txt";
    { std::ofstream(script) << "tree " << tree.string() << "\n"; }
    const auto outcome = RunProgram(TALLYRUN_PROGRAM,
                                    {"--headless", "--frames", "1", "--data-dir", (dir.Path() / "d").string(),
                                     "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    int cells = 0;
    bool window = false;
    for (const auto& object : nlohmann::json::parse(ReadText(tree))) {
        const std::string path = object["path"];
        cells += path.find("/CellView") != std::string::npos && path.ends_with("]") ? 1 : 0;
        window = window || path.ends_with("/TutorialWindowView(Clone)");
    }
    EXPECT_EQ(cells, 15) << "the board's cells";
    EXPECT_TRUE(window);
    const auto picture = Corvane::Engine::TextureLoader::FromPngFile(shot.string());
    ASSERT_TRUE(picture) << picture.Error().message;
    int dark = 0;
    for (int y = 0; y < (*picture)->height(); y += 8) {
        for (int x = 0; x < (*picture)->width(); x += 8) {
            const auto c = (*picture)->GetPixel(x, y);
            dark += c.r + c.g + c.b < 0.05f ? 1 : 0;
        }
    }
    EXPECT_LT(dark, ((*picture)->width() / 8) * ((*picture)->height() / 8) / 2) << "not a black picture";
}

// The device's services stay off unless DATA/native/host.json turns them
// on; turning one on changes nothing the player sees: a new player's
// tutorial, on its fixed board, draws the same frame either way.
TEST(Program, HostJsonTurnsOnTheMetricsLogAndTheScreenStaysTheSame) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path with = dir.Path() / "with";
    const fs::path without = dir.Path() / "without";
    fs::create_directories(with / "native");
    { std::ofstream(with / "native" / "host.json") << R"({"metrics": true})"; }
    for (const fs::path& data : {with, without}) {
        const auto outcome =
            RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string(),
                                          "--screenshot", (data / "last.png").string()});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_NE(ReadText(data / "native" / "analytics.log").find(R"("event":"g_tutorial_display")"),
                  std::string::npos)
            << "the tutorial is shown";
    }
    const auto lines = LinesStartingWith(ReadText(with / "native" / "services.log"), "{");
    ASSERT_EQ(lines.size(), 1u);
    const auto line = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(line.at("service"), "metrics");
    EXPECT_EQ(line.at("call"), "RegisterMetrics");
    std::vector<std::string> keys;
    for (const auto& counter : nlohmann::json::parse(line.at("args").at(0).get<std::string>())) {
        keys.push_back(counter.at("key"));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"p_lev_start_s", "p_lev_start_ns", "p_lev_finish_s",
                                              "p_lev_finish_ns", "p_lev_start", "p_lev_finish"}));
    EXPECT_FALSE(fs::exists(without / "native" / "services.log"));
    EXPECT_TRUE(ReadText(with / "last.png") == ReadText(without / "last.png")) << "the same frame";
}

// "new_hint_button_type" places the booster buttons: 0 the hint and add
// buttons either side of the hammer's place, 1 the hint in the middle of
// the toolbar with the add button left of it, 2 the add button on the
// board, after the last cell. With "hammer_enabled" the hammer shows, right
// of the hint in layouts 1 and 2. Each layout's buttons act when pressed by
// their paths.
TEST(Program, TheToolbarLayoutsPlaceTheBoosterButtonsAndEachActs) {
    const std::string window = "WindowsCanvas/GameWindowView(Clone)/";
    const std::string toolbar = window + "Toolbar/";
    const std::string onBoard =
        "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/AddOnBoard/AddButton";
    struct Case {
        int Type;
        bool Hammer;
        std::string Hint;
        std::string Add;
        const char* Golden; // the layout's picture, if it has one here
    };
    const Case cases[] = {
        {0, false, toolbar + "HintPosition/HintButton", toolbar + "AddPosition/AddButton", nullptr},
        {1, false, toolbar + "HintTabPosition/HintButton", toolbar + "AddTabPosition/AddButton",
         "tallyrun_game_toolbar1.png"},
        {2, false, toolbar + "HintTabPosition/HintButton", onBoard, nullptr},
        {0, true, toolbar + "HintPosition/HintButton", toolbar + "AddPosition/AddButton", nullptr},
        {1, true, toolbar + "HintTabPosition/HintButton", toolbar + "AddTabPosition/AddButton",
         "tallyrun_game_toolbar1_hammer.png"},
        {2, true, toolbar + "HintTabPosition/HintButton", onBoard, "tallyrun_game_toolbar2_hammer.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Type) + (c.Hammer ? " with the hammer" : ""));
        const Corvane::Tests::TempDirectory dir;
        const fs::path data = dir.Path() / "d";
        if (c.Hammer) {
            Corvane::Tallyrun::Testing::SaveProfilePastTheAddOnboarding(data / "persistent");
        } else {
            Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        }
        WriteRemoteConfig(data, {{"new_hint_button_type", c.Type},
                                 {"hammer_enabled", c.Hammer ? 1 : 0},
                                 {"first_session_enabled", 1},
                                 {"first_session_field", FirstSessionBoard("1923", {})}});
        const fs::path tree = dir.Path() / "tree.json";
        const fs::path shot = dir.Path() / "toolbar.png";
        const fs::path script = dir.Path() / "press.txt";
        {
            std::ofstream out(script);
            out << StartFromMenu << "step 30\ntree " << tree.string() << "\nscreenshot " << shot.string()
                << "\npress " << c.Hint << "\nstep 30\npress " << c.Add << "\nstep 150\n";
        }
        const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "60", "--data-dir",
                                                           data.string(), "--script", script.string()});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const nlohmann::json shown = nlohmann::json::parse(ReadText(tree));
        const auto rectOf = [&](const std::string& path) -> std::optional<nlohmann::json> {
            for (const auto& object : shown) {
                if (object["path"] == path && object.value("interactable", false)) {
                    return object["rect"];
                }
            }
            return std::nullopt;
        };
        const std::string hammer = toolbar + "HammerPosition/HammerButton";
        for (const std::string& button : {c.Hint, c.Add}) {
            EXPECT_TRUE(rectOf(button)) << button << " takes no taps";
        }
        EXPECT_EQ(rectOf(hammer).has_value(), c.Hammer);
        if (const auto hint = rectOf(c.Hint), hammerRect = rectOf(hammer); hint && hammerRect) {
            const double left = (*hint)["x"], width = (*hint)["width"], hammerLeft = (*hammerRect)["x"];
            EXPECT_TRUE(hammerLeft >= left + width || hammerLeft + double((*hammerRect)["width"]) <= left)
                << "the hammer overlaps the hint";
        }
        const auto events = AnalyticsEvents(data / "native" / "analytics.log");
        EXPECT_NE(FindEvent(events, "g_hint_use"), nullptr) << "the hint was used";
        EXPECT_NE(FindEvent(events, "g_game_add"), nullptr) << "the add step ran";
        if (c.Golden) {
            Corvane::Testing::ExpectPngMatchesGolden(shot.string(), c.Golden, 8, 60);
        }
    }
}

// What analytics hears of a game played to its win screen with the real
// buttons: the screens, the start, the hint, each tap (a drag told from a
// tap), the finish and the win screen's button, in this order.
TEST(Program, AGamePlayedToItsWinScreenLeavesItsEventsInTheAnalyticsLogInOrder) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    // Two pairs of 5s and no adds: the second match ends the game.
    WriteRemoteConfig(data, {{"first_session_enabled", 1},
                             {"first_session_field", FirstSessionBoard("551255", 0)},
                             {"drag_select_enabled", 1}});
    const std::string cell =
        "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/CellView(Clone)";
    const fs::path script = dir.Path() / "play.txt";
    // Cells 4 and 5 lie at (187, 517) and (229, 517).
    std::ofstream(script)
        << StartFromMenu << "step 60\n"
        << "press WindowsCanvas/GameWindowView(Clone)/Toolbar/HintPosition/HintButton\nstep 90\n"
        << "press " << cell << "[0]\nstep 2\npress " << cell << "[1]\nstep 120\n"
        << "drag 187 517 229 517 10\nstep 400\n"
        << "press WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton\nstep 60\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "30", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    struct Expected {
        std::string Event, Key, Value;
    };
    const std::vector<Expected> expected{
        {"g_screen", "screen", "gamescreen"},
        {"g_stage_start", "stage", "1"},
        {"g_game_start", "source", "mainScreen"},
        {"g_hint_use", "type", "hint"},
        {"g_hint_tap", "type", "hint"},
        {"g_number_selection", "action", "first_click"},
        {"g_number_selection", "action", "second_click"},
        {"g_number_selection", "action", "first_click"},
        {"g_number_selection", "action", "drag_to_second_number"},
        {"g_stage_finish", "finish_type", "auto"},
        {"g_game_finish", "status", "level_completed"},
        {"g_screen", "screen", "winsreen"},
        {"g_screen_action", "placement", "winsreen"},
    };
    const auto events = AnalyticsEvents(data / "native" / "analytics.log");
    const auto text = [](const nlohmann::json& value) {
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    std::size_t from = 0;
    for (const Expected& e : expected) {
        const nlohmann::json* found = FindEvent(events, e.Event, from);
        while (found && text((*found)["params"][e.Key]) != e.Value) {
            found = FindEvent(events, e.Event, IndexOf(events, found) + 1);
        }
        ASSERT_NE(found, nullptr) << e.Event << " with " << e.Key << " " << e.Value << " after event "
                                  << from;
        from = IndexOf(events, found) + 1;
    }
    const nlohmann::json* start = FindEvent(events, "g_game_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ((*start)["params"]["balance"], "1") << "the shipped balance is the one played";
}

// The first-session board is the first game's only: the win screen's new
// game starts on a new board.
TEST(Program, TheNewGameAfterTheFirstSessionBoardStartsOnANewBoard) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    WriteRemoteConfig(data, {{"first_session_enabled", 1}, {"first_session_field", FirstSessionBoard()}});
    const fs::path first = dir.Path() / "first.json";
    const fs::path next = dir.Path() / "next.json";
    const fs::path script = dir.Path() / "play.txt";
    // The 1 and the 9 end the game; the win screen's new-game button.
    std::ofstream(script) << StartFromMenu << "tree " << first.string()
                          << "\ntap 22 517\nstep 2\ntap 63 517\nstep 360\n"
                          << "tap 187 81\nstep 60\ntree " << next.string() << "\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "30", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene ").back(), "scene Game");
    const auto cells = [](const fs::path& tree) {
        int count = 0;
        for (const auto& object : nlohmann::json::parse(ReadText(tree))) {
            const std::string path = object["path"];
            count += path.find("/CellView") != std::string::npos && path.ends_with("]") ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(cells(first), 4) << "the first-session board";
    EXPECT_GT(cells(next), 9) << "a generated board";
}

// A player who holds no hints and cannot buy any gets the remote count of
// game-start hints with the first new game, reported once as free.
TEST(Program, TheGameStartBonusGivesAPlayerWithoutHintsItsHintsOnce) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    // A player who has played before and spent every hint.
    Corvane::Tallyrun::Testing::SaveProfileWithTutorialDone(data / "persistent");
    WriteRemoteConfig(data, {{"hints_game_start_bonus", 2}, {"hints_start_count", 0}});
    const fs::path script = dir.Path() / "start.txt";
    std::ofstream(script) << StartFromMenu << "step 30\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "30", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto profile = Corvane::Tallyrun::Testing::ReadUserProfile(data / "persistent");
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->Hints, 2);
    std::vector<nlohmann::json> grants;
    for (const auto& event : AnalyticsEvents(data / "native" / "analytics.log")) {
        if (event["event"] == "g_hint_add" && event["params"]["type"] == "hint") {
            grants.push_back(event["params"]);
        }
    }
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]["reason"], "free");
    EXPECT_EQ(grants[0]["count"], 2);
    EXPECT_EQ(grants[0]["hints_count"], 2);
}

// The profile is a new player's then, who starts in the tutorial.
TEST(Program, ACorruptProfileIsReportedAndSetAsideAndTheGameStillOpens) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    fs::create_directories(data / "persistent" / "save");
    { std::ofstream(data / "persistent" / "save" / "profile.bin") << "not a record"; }
    const fs::path tree = dir.Path() / "tree.json";
    const fs::path script = dir.Path() / "tree.txt";
    { std::ofstream(script) << "tree " << tree.string() << "\n"; }
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene ").back(), "scene Game");
    EXPECT_NE(ReadText(tree).find("/TutorialWindowView(Clone)\""), std::string::npos)
        << "the tutorial starts";
    EXPECT_TRUE(fs::exists(data / "persistent" / "save" / "profile.bin.corrupt"));
    const std::string analytics = ReadText(data / "native" / "analytics.log");
    EXPECT_NE(analytics.find(R"("event":"game_handled_exception")"), std::string::npos);
    EXPECT_NE(analytics.find(R"("object":"save/profile.bin")"), std::string::npos);
}

// One game per data folder: a second start on a folder in use says why and
// changes nothing in it; lack of rights or a file where the save folder
// belongs stops the start before anything is played.
TEST(Program, AFolderInUseOrOneThatCannotKeepTheGameIsRefusedAtStart) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    {
        const auto first = Corvane::DataManagement::OpenDataFolder(data, {});
        ASSERT_TRUE(first);
        const auto second =
            RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "3", "--data-dir", data.string()});
        EXPECT_EQ(second.ExitCode, 1);
        EXPECT_EQ(second.Err, "tallyrun: another Tallyrun is using " + fs::canonical(data).string() + "\n");
        EXPECT_EQ(LinesStartingWith(second.Out, "startup"), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(data / "persistent"));
    }
    fs::create_directories(data / "persistent");
    { std::ofstream(data / "persistent" / "save") << "a file"; }
    const auto blocked =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "3", "--data-dir", data.string()});
    EXPECT_EQ(blocked.ExitCode, 1);
    EXPECT_EQ(blocked.Err,
              "tallyrun: cannot write " + (data / "persistent/save").string() + ": not a folder\n");
}

// The board and the game profile of a game come back as a pair: when either
// is damaged (a flipped bit that still decodes included), both start anew,
// reported once, and the menu offers a new game, not a mix to continue.
TEST(Program, ADamagedBoardOrGameProfileStartsTheGameAnewAsAPair) {
    for (const char* damaged : {"default_data.bin", "default_profile.bin"}) {
        const Corvane::Tests::TempDirectory dir;
        const fs::path data = dir.Path() / "d";
        WriteRemoteConfig(
            data, {{"first_session_enabled", 1}, {"first_session_field", FirstSessionBoard("15346", {})}});
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        const fs::path script = dir.Path() / "play.txt";
        // The 4 and the 6 of the first row are a pair.
        std::ofstream(script) << StartFromMenu << "step 30\ntap 145 517\nstep 2\ntap 186 517\nstep 60\n";
        const auto played = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                          data.string(), "--script", script.string()});
        ASSERT_EQ(played.ExitCode, 0) << played.Err;
        const fs::path game = data / "persistent" / "save" / "game" / "default";
        ASSERT_TRUE(fs::exists(game / "default_data.bin") && fs::exists(game / "default_profile.bin"))
            << damaged;
        std::string bytes = ReadText(game / damaged);
        bytes[bytes.size() - 1] = static_cast<char>(bytes[bytes.size() - 1] ^ 0x01);
        { std::ofstream(game / damaged, std::ios::binary | std::ios::trunc) << bytes; }

        const fs::path menu = dir.Path() / "menu.json";
        const fs::path look = dir.Path() / "look.txt";
        std::ofstream(look) << "step 10\ntree " << menu.string() << "\n";
        const auto again = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                         data.string(), "--script", look.string()});
        ASSERT_EQ(again.ExitCode, 0) << again.Err;
        const nlohmann::json tree = ReadJson(menu);
        EXPECT_EQ(TextAt(tree, StartButton + "/Label"), "Start") << damaged << ": no game to continue";
        EXPECT_FALSE(fs::exists(game / "default_data.bin")) << damaged;
        EXPECT_FALSE(fs::exists(game / "default_profile.bin")) << damaged;
        EXPECT_TRUE(fs::exists(game / (std::string(damaged) + ".corrupt"))) << damaged << ": kept aside";
        const std::string analytics = ReadText(data / "native" / "analytics.log");
        const auto first = analytics.find("GameManager.PrepareGame");
        EXPECT_NE(first, std::string::npos) << damaged;
        EXPECT_EQ(analytics.find("GameManager.PrepareGame", first + 1), std::string::npos)
            << damaged << ": once";
    }
}

TEST(Program, BrokenServerSettingsAreReportedAndTheGameRunsWithoutServers) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path assets = dir.Path() / "assets";
    fs::create_directories(assets / "settings");
    { std::ofstream(assets / "settings" / "server_settings.json") << "{ not json"; }
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir",
                                      (dir.Path() / "d").string(), "--assets", assets.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(outcome.Err.find("server_settings.json"), std::string::npos) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene ").back(), "scene Game") << "a new player's tutorial";
}

// A file of the device's folder nested 75,000 deep crashed every start; each
// is now refused by name and the game starts on its defaults.
TEST(Program, DeeplyNestedDeviceFilesAreReportedAndTheGameStartsOnDefaults) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    fs::create_directories(data / "native");
    const std::string nested = std::string(75'000, '[') + std::string(75'000, ']');
    const std::vector<std::string> files{"server_settings.json", "remote_config.json", "host.json",
                                         "ids.json"};
    for (const std::string& name : files) {
        std::ofstream(data / "native" / name) << nested;
    }
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    for (const std::string& name : files) {
        EXPECT_NE(outcome.Err.find((data / "native" / name).string()), std::string::npos) << name << "\n"
                                                                                          << outcome.Err;
    }
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene ").back(), "scene Game") << "a new player's tutorial";
    const std::string analytics = ReadText(data / "native" / "analytics.log");
    EXPECT_NE(analytics.find(R"("object":"server_settings.json")"), std::string::npos);
    EXPECT_NE(analytics.find("nested deeper than 512 levels"), std::string::npos);
}

// A board picture replaced by a folder crashed the game scene; now it is one
// line naming the file, the board draws a plain shape in its place and the
// game plays.
TEST(Program, ABoardPictureThatIsAFolderIsReportedAndTheGamePlays) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path assets = dir.Path() / "assets";
    fs::copy(TALLYRUN_ASSETS, assets, fs::copy_options::recursive);
    for (const char* picture : {"board/cell_rounded.png", "board/num_1.png"}) {
        fs::remove(assets / picture);
        fs::create_directory(assets / picture);
    }
    // A new player's first start opens the game scene (the intro tutorial).
    const auto outcome =
        RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "10", "--data-dir",
                                      (dir.Path() / "d").string(), "--assets", assets.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene ").back(), "scene Game");
    EXPECT_NE(outcome.Err.find((assets / "board/cell_rounded.png").string() + "': it is not a regular file"),
              std::string::npos)
        << outcome.Err;
    EXPECT_NE(outcome.Err.find((assets / "board/num_1.png").string()), std::string::npos) << outcome.Err;
}

// Settings read at start that are folders used to stop the start at step 3
// (exit 1 with the stream's error): each is now one handled-exception report
// naming the file, its defaults stand in, and the game opens.
TEST(Program, SettingsFilesThatAreFoldersAreReportedAndTheGameStarts) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path assets = dir.Path() / "assets";
    fs::copy(TALLYRUN_ASSETS, assets, fs::copy_options::recursive);
    const char* settings[] = {"TextFontsControllerSettings.json", "LocalizationTextComponentFiles.json",
                              "CultureInfoConfig.json"};
    for (const char* name : settings) {
        fs::remove(assets / "settings" / name);
        fs::create_directory(assets / "settings" / name);
    }
    const fs::path data = dir.Path() / "d";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "5", "--data-dir",
                                                       data.string(), "--assets", assets.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene ").back(), "scene Game");
    const std::string analytics = ReadText(data / "native" / "analytics.log");
    for (const char* name : settings) {
        EXPECT_NE(analytics.find("\"subject\":\"" + std::string(name) + "\""), std::string::npos) << name;
    }
    EXPECT_NE(analytics.find("it is not a regular file"), std::string::npos);
}

// The second chance's script (tests/data/second_chance.script) with each
// marked picture saved into `pictures`, and a tree of the shown objects
// beside it.
std::string SecondChanceScript(const fs::path& pictures) {
    std::ifstream in(TALLYRUN_SECOND_CHANCE_SCRIPT);
    std::string script;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# picture ", 0) == 0) {
            const std::string name = line.substr(10);
            script += "screenshot " + (pictures / (name + ".png")).string() + "\n";
            script += "tree " + (pictures / (name + ".json")).string() + "\n";
            continue;
        }
        script += line + "\n";
    }
    return script;
}

// Whether a written tree shows an object whose path starts with `pathStart`.
bool TreeShows(const nlohmann::json& tree, const std::string& pathStart) {
    return std::ranges::any_of(
        tree, [&](const auto& entry) { return entry.value("path", "").rfind(pathStart, 0) == 0; });
}

// A game out of moves offers extra adds ("new_second_chance" on); declining
// ends it on the result screen.
TEST(Program, AGameOutOfMovesOffersAddsAndItsDeclineEndsTheGame) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    WriteRemoteConfig(data, {{"first_session_enabled", 1},
                             {"first_session_field", FirstSessionBoard()},
                             {"new_second_chance", 1}});
    const fs::path script = dir.Path() / "run.txt";
    std::ofstream(script) << SecondChanceScript(dir.Path());
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;

    const std::string popup = "WindowsCanvas/SecondChancePopup(Clone)/Card/";
    const nlohmann::json offered = ReadJson(dir.Path() / "second_chance_popup.json");
    ASSERT_TRUE(TreeShows(offered, popup + "Continue"));
    EXPECT_EQ(TextAt(offered, popup + "Adds/Count"), "5");
    EXPECT_EQ(TextAt(offered, popup + "Stage"), "Stage 1");
    EXPECT_FALSE(TreeShows(offered, "WindowsCanvas/WinScreen(Clone)"));
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "second_chance_popup.png").string(),
                                             "second_chance_popup.png", 8, 60);

    const nlohmann::json declined = ReadJson(dir.Path() / "second_chance_declined.json");
    EXPECT_FALSE(TreeShows(declined, "WindowsCanvas/SecondChancePopup"));
    EXPECT_TRUE(TreeShows(declined, "WindowsCanvas/WinScreen(Clone)"));
}

} // namespace

namespace {

const nlohmann::json CoinBoxConfig = {
    {"first_session_enabled", 1}, {"first_session_field", FirstSessionBoard()},
    {"coins_enabled", 1},         {"coins_start_count", 25},
    {"coins_box_games_count", 1}, {"coins_box_count_min", 5},
    {"coins_box_count_max", 5},   {"coins_ad_multiplier", 2}};
const std::string CoinBoxPopup = "WindowsCanvas/CoinsRewardPopup(Clone)/Card/";

// The first real game played to its end with the coin box of one game: the
// win screen's card fills and opens the box's popup. `then` is pressed in
// the popup; a picture and a tree are taken at each named point.
std::string CoinBoxScript(const fs::path& dir, const std::string& then) {
    const auto picture = [&](const std::string& name) {
        return "screenshot " + (dir / (name + ".png")).string() + "\ntree " +
               (dir / (name + ".json")).string() + "\n";
    };
    return StartFromMenu + "tap 22 517\nstep 2\ntap 63 517\nstep 300\n" + picture("coin_box_card") +
           "step 300\n" + picture("coin_box_popup") + "press " + CoinBoxPopup + then + "\nstep 12\n" +
           picture("coin_box_flight") + "step 18\n" + picture("coin_box_counted") + "step 120\n" +
           picture("coin_box_after");
}

} // namespace

// Finishing a game fills the coin box card; its popup shows the box of 5,
// Collect flies them into the counter (25 to 30) and the win screen goes on.
TEST(Program, AFullCoinBoxOpensItsPopupAndCollectCountsItsCoinsIn) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    WriteRemoteConfig(data, CoinBoxConfig);
    const fs::path script = dir.Path() / "run.txt";
    std::ofstream(script) << CoinBoxScript(dir.Path(), "Collect");
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    // TALLYRUN_KEEP_PICTURES=DIR keeps the run's pictures and trees to look at.
    if (const char* keep = std::getenv("TALLYRUN_KEEP_PICTURES")) {
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            if (entry.path().extension() == ".png" || entry.path().extension() == ".json") {
                fs::copy_file(entry.path(), fs::path(keep) / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
            }
        }
    }
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;

    const nlohmann::json card = ReadJson(dir.Path() / "coin_box_card.json");
    EXPECT_TRUE(TreeShows(card, "WindowsCanvas/WinScreen(Clone)"));
    const nlohmann::json popup = ReadJson(dir.Path() / "coin_box_popup.json");
    ASSERT_TRUE(TreeShows(popup, CoinBoxPopup + "Collect"));
    EXPECT_EQ(TextAt(popup, CoinBoxPopup + "Amount"), "+5");
    const std::string counter = "WindowsCanvas/CoinsRewardPopup(Clone)/CoinsCounter/Count";
    EXPECT_EQ(TextAt(popup, counter), "25") << "the balance before the box";
    EXPECT_EQ(TextAt(ReadJson(dir.Path() / "coin_box_counted.json"), counter), "30");
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "coin_box_popup.png").string(),
                                             "coin_box_popup.png", 8, 300);
    const nlohmann::json after = ReadJson(dir.Path() / "coin_box_after.json");
    EXPECT_FALSE(TreeShows(after, "WindowsCanvas/CoinsRewardPopup(Clone)/Card"));
    EXPECT_TRUE(TreeShows(after, "WindowsCanvas/WinScreen(Clone)"));
}

// With no advert to show, the advert button grants nothing and the popup
// returns to its choice.
TEST(Program, TheCoinBoxAdvertWithNoAdvertGrantsNothing) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    WriteRemoteConfig(data, CoinBoxConfig);
    const fs::path script = dir.Path() / "run.txt";
    std::ofstream(script) << CoinBoxScript(dir.Path(), "CollectForAd");
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json after = ReadJson(dir.Path() / "coin_box_after.json");
    ASSERT_TRUE(TreeShows(after, CoinBoxPopup + "Collect")) << "the popup is still up";
    EXPECT_EQ(TextAt(after, CoinBoxPopup + "Amount"), "+5");
}

// A coin box of no games would never fill: the win screen has no card.
TEST(Program, ACoinBoxOfNoGamesOffersNoCard) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    nlohmann::json config = CoinBoxConfig;
    config["coins_box_games_count"] = 0;
    WriteRemoteConfig(data, config);
    const fs::path script = dir.Path() / "run.txt";
    std::ofstream(script) << StartFromMenu << "tap 22 517\nstep 2\ntap 63 517\nstep 600\ntree "
                          << (dir.Path() / "win.json").string() << "\n";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json win = ReadJson(dir.Path() / "win.json");
    ASSERT_TRUE(TreeShows(win, "WindowsCanvas/WinScreen(Clone)"));
    EXPECT_FALSE(TreeShows(win, "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/CoinsBoxCard"));
    EXPECT_FALSE(TreeShows(win, "WindowsCanvas/CoinsRewardPopup(Clone)"));
}

namespace {

// The coin box's run with the avatars on, whose card after the box's makes
// the result screen's list longer than its view: the last pair, a tree in
// the game's last moments, the popup, Collect, the cards played out, and
// the next game.
struct CoinBoxWithAvatarsRun {
    Corvane::Tests::TempDirectory dir;
    nlohmann::json Tree(const std::string& name) const { return ReadJson(dir.Path() / (name + ".json")); }
};

std::unique_ptr<CoinBoxWithAvatarsRun> PlayCoinBoxWithAvatars() {
    auto run = std::make_unique<CoinBoxWithAvatarsRun>();
    const fs::path data = run->dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    nlohmann::json config = CoinBoxConfig;
    config["avatars_enabled"] = 1;
    WriteRemoteConfig(data, config);
    const auto tree = [&](const std::string& name) {
        return "tree " + (run->dir.Path() / (name + ".json")).string() + "\n";
    };
    const fs::path script = run->dir.Path() / "run.txt";
    std::ofstream(script) << StartFromMenu << "tap 22 517\nstep 2\ntap 63 517\nstep 30\n"
                          << tree("ending") << "step 570\n"
                          << tree("popup") << "press " << CoinBoxPopup << "Collect\nstep 300\n"
                          << tree("collected")
                          << "press WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton\nstep 120\n"
                          << tree("next");
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
    return run;
}

const std::string GameBarCoins = "WindowsCanvas/GameWindowView(Clone)/NavigationBar/CoinsCounter/Count";

} // namespace

// The box's 5 coins are added as the game ends; the game bar, still shown in
// the game's last moments, keeps the 25 the box's popup then counts up from,
// and the next game's bar shows the 30 it counted to.
TEST(Program, TheGameBarAndTheCoinBoxAgreeOnTheCoins) {
    const auto run = PlayCoinBoxWithAvatars();
    const std::string box = "WindowsCanvas/CoinsRewardPopup(Clone)/CoinsCounter/Count";
    EXPECT_EQ(TextAt(run->Tree("ending"), GameBarCoins), "25");
    EXPECT_EQ(TextAt(run->Tree("popup"), box), "25");
    EXPECT_EQ(TextAt(run->Tree("next"), GameBarCoins), "30");
}

// The avatars card needs the list moved down to it for its animation; once
// every card has played, the list is back at its top: the title and the
// score stand inside the view, below its top fade.
TEST(Program, AfterCollectAndTheCardsTheResultsTitleIsInView) {
    const auto run = PlayCoinBoxWithAvatars();
    const nlohmann::json collected = run->Tree("collected");
    const std::string screen = "WindowsCanvas/WinScreen(Clone)/";
    const nlohmann::json* viewport = Corvane::Tallyrun::Testing::Find(collected, screen + "Scroll/Viewport");
    const nlohmann::json* fade = Corvane::Tallyrun::Testing::Find(collected, screen + "OverlayTopGradient");
    ASSERT_TRUE(viewport && fade);
    for (const char* part : {"BestScoreTitle", "BestScoreLine"}) {
        SCOPED_TRACE(part);
        const nlohmann::json* shown =
            Corvane::Tallyrun::Testing::Find(collected, screen + "Scroll/Viewport/Content/" + part);
        ASSERT_NE(shown, nullptr);
        const auto& r = (*shown)["rect"];
        EXPECT_GE(r["y"].get<double>(), (*viewport)["rect"]["y"].get<double>());
        EXPECT_LE(r["y"].get<double>() + r["height"].get<double>(), (*fade)["rect"]["y"].get<double>() + 0.5)
            << "under the top fade";
    }
    EXPECT_TRUE(TreeShows(collected, screen + "Scroll/Viewport/Content/Cards/AvatarsWidget"))
        << "the avatars card was on the list";
}

namespace {

// A player past the tutorial whose first real game is the board 1 9 2 3
// without adds, on a device whose host.json holds `hostJson`.
fs::path AdvertsDataFolder(const fs::path& dir, const std::string& hostJson) {
    const fs::path data = dir / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    WriteRemoteConfig(data, {{"first_session_enabled", 1}, {"first_session_field", FirstSessionBoard()}});
    std::ofstream(data / "native" / "host.json") << hostJson;
    return data;
}

std::string PictureAt(const fs::path& dir, const std::string& name) {
    return "screenshot " + (dir / (name + ".png")).string() + "\ntree " + (dir / (name + ".json")).string() +
           "\n";
}

} // namespace

// With interstitials filled, the menu's start plays "game_start" and the won
// game "game_win" over its result screen, whose animation waits for it; a
// tap closes the advert early and the animation goes on.
TEST(Program, AWonGameShowsTheWinAdvertBeforeItsResultScreen) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = AdvertsDataFolder(dir.Path(), R"({"interstitial": true})");
    const fs::path script = dir.Path() / "run.txt";
    std::ofstream(script) << StartFromMenu << PictureAt(dir.Path(), "start_advert") << "step 200\n"
                          << "tap 22 517\nstep 2\ntap 63 517\nstep 270\n"
                          << PictureAt(dir.Path(), "win_advert") << "tap 187 333\nstep 3\n"
                          << PictureAt(dir.Path(), "after_tap") << "step 60\n"
                          << PictureAt(dir.Path(), "win_screen");
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;

    const std::string advert = "DesktopAdvert/Screen/Label";
    EXPECT_EQ(TextAt(ReadJson(dir.Path() / "start_advert.json"), advert), "advert\ngame_start\n3");
    const nlohmann::json during = ReadJson(dir.Path() / "win_advert.json");
    const std::string text = TextAt(during, advert);
    EXPECT_EQ(text.rfind("advert\ngame_win\n", 0), 0u) << text;
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "win_advert.png").string(), "win_advert.png", 8,
                                             60);

    const nlohmann::json tapped = ReadJson(dir.Path() / "after_tap.json");
    EXPECT_FALSE(TreeShows(tapped, "DesktopAdvert"));
    EXPECT_TRUE(TreeShows(tapped, "WindowsCanvas/WinScreen(Clone)"));
    EXPECT_NE(ReadText(dir.Path() / "win_screen.png"), ReadText(dir.Path() / "after_tap.png"))
        << "the result screen's animation goes on";
    const std::string services = ReadText(data / "native" / "services.log");
    EXPECT_NE(services.find(R"("args":["game_win"],"call":"ShowInterstitial")"), std::string::npos)
        << services;
}

// With a banner filled, the game window's banner space is the strip the
// device draws at the bottom, of the height the game asked for, and the
// toolbar stands on it.
TEST(Program, AFilledBannerIsAStripUnderTheBoard) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = AdvertsDataFolder(dir.Path(), R"({"banner": true})");
    const fs::path script = dir.Path() / "run.txt";
    std::ofstream(script) << StartFromMenu << "step 120\n" << PictureAt(dir.Path(), "banner");
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json tree = ReadJson(dir.Path() / "banner.json");
    EXPECT_EQ(TextAt(tree, "DesktopBanner/Strip/Label"), "banner bottom");
    const std::string services = ReadText(data / "native" / "services.log");
    EXPECT_NE(services.find(R"("args":[66],"call":"GetBannerHeight")"), std::string::npos) << services;
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "banner.png").string(), "game_window_banner.png",
                                             8, 60);
}
