// The board race built into the game: the program starts with it in its
// event-module table, opens the module's files when the remote switch lets
// it run, hands it its launch links, and runs an event the content tool
// seeded as downloaded.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfig.h"
#include "support/GoldenImage.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string GameWindow = "WindowsCanvas/GameWindowView(Clone)/";
const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string Wallet = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/WalletCard(Clone)";
const std::string Banner =
    MainMenu + "Content/Banners/BannerStrip/Viewport/Content/EventBannerHolder/SnakesAndLaddersBanner";
const std::string ScreenWindow = "WindowsCanvas/SnakesAndLaddersEventScreen(Clone)/";
// The screen's parts, in its safe area.
const std::string Screen = ScreenWindow + "SafeArea/";
const std::string RewardedPopup = "WindowsCanvas/RewardedPopup(Clone)/";
// Frames after a roll for the piece to walk a die's cells and land (the
// button takes no tap before).
constexpr int RollFrames = 240;
const std::string CollectBadge =
    "WindowsCanvas/WalletsCollect(Clone)/SafeArea/Items/ItemsParent/RowTemplate(Clone)/RewardBadge(Clone)";

const std::string Tutorial = "WindowsCanvas/CommonTutorialPopup(Clone)/Body/";

std::string Press(const std::string& path, int frames) {
    return "press " + path + "\nstep " + std::to_string(frames) + "\n";
}

// The banner's Play on a data folder whose race was never opened: the
// module's first tutorial opens over the screen after a pause, and its three
// pages are paged through to close it.
// Frames from a first opening's tap to its tutorial: the board waits 1.1 s,
// scrolls to the player for 1.2 s, and the tutorial follows 0.3 s later.
constexpr int FirstOpeningFrames = 180;

// The first opening's tutorial, paged through to its end.
std::string OpenScreenFirstTimeTutorial() {
    return Press(Tutorial + "Next", 30) + Press(Tutorial + "Next", 30) + Press(Tutorial + "Next", 30);
}

std::string OpenScreenFirstTime() {
    return Press(Banner + "/Play", FirstOpeningFrames) + Press(Tutorial + "Next", 30) +
           Press(Tutorial + "Next", 30) + Press(Tutorial + "Next", 30);
}

class SnakesAndLaddersProgram : public PlayerProgram {
protected:
    SnakesAndLaddersProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    // Each run's clock starts where the seed dated the event and stands
    // still: only a "clock +N" moves it, so the opponents' course and the
    // countdowns are the same whatever the time of day and however slowly
    // the machine draws the frames.
    Corvane::Tests::ProgramOutcome Play(const std::string& script, int width = 375, int height = 667) {
        arguments.insert(arguments.end(), {"--clock", start});
        auto outcome = PlayerProgram::Play(script, width, height);
        arguments.resize(arguments.size() - 2);
        return outcome;
    }
    // `start` in seconds since the unix epoch.
    std::int64_t StartSeconds() const {
        std::tm utc{};
        std::istringstream(start) >> std::get_time(&utc, "%Y-%m-%dT%H:%M");
        return static_cast<std::int64_t>(timegm(&utc));
    }
    // The seeded event's date and each run's clock: at noon the opponents'
    // first throws are minutes away and their sessions hours away, so no
    // draw of the race can fall on the start itself.
    const std::string start = "2026-03-02T12:00";
    void RemoteConfig(const std::string& json) const {
        std::ofstream(data / "native" / "remote_config.json") << json;
    }
    // The framework's cached config with one downloaded event, as the
    // content tool writes it.
    void Seed() const {
        const auto seeded =
            Corvane::Tests::RunProgram(TALLYRUN_SNL_TOOL, {"seed", data.string(), "--now", start, "--from",
                                                           std::string(TALLYRUN_TEST_DATA) + "/snl"});
        ASSERT_EQ(seeded.ExitCode, 0) << seeded.Err;
    }
    // Seeds the test content with its balance changed by `change` (and its
    // folder by `changeFolder`).
    void SeedBoard(const std::function<void(nlohmann::json&)>& change,
                   const std::function<void(const std::filesystem::path&)>& changeFolder = {}) const {
        const std::filesystem::path content = dir.Path() / "snl";
        std::filesystem::remove_all(content);
        std::filesystem::copy(std::string(TALLYRUN_TEST_DATA) + "/snl", content,
                              std::filesystem::copy_options::recursive);
        nlohmann::json levels;
        {
            std::ifstream in(content / "small.json");
            levels = nlohmann::json::parse(in);
        }
        change(levels["balance"]);
        std::ofstream(content / "small.json", std::ios::trunc) << levels.dump();
        if (changeFolder) {
            changeFolder(content);
        }
        const auto seeded = Corvane::Tests::RunProgram(
            TALLYRUN_SNL_TOOL, {"seed", data.string(), "--now", start, "--from", content.string()});
        ASSERT_EQ(seeded.ExitCode, 0) << seeded.Err;
    }
    // The analytics lines of the event `name`, in order.
    std::vector<std::string> Sent(const std::string& name) const {
        std::ifstream log(Log());
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            if (line.find("\"" + name + "\"") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // The sounds a run started, in order: the "sound ID" lines the headless
    // game prints.
    static std::vector<std::string> Sounds(const Corvane::Tests::ProgramOutcome& outcome) {
        std::vector<std::string> sounds;
        std::istringstream lines(outcome.Out);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("sound ")) {
                sounds.push_back(line.substr(6));
            }
        }
        return sounds;
    }
    // Those of the race's own, of the seeded event (id 1).
    static std::vector<std::string> RaceSounds(const Corvane::Tests::ProgramOutcome& outcome) {
        std::vector<std::string> sounds = Sounds(outcome);
        std::erase_if(sounds, [](const std::string& id) {
            return !id.starts_with("events_snl_") || !id.ends_with("_1");
        });
        return sounds;
    }
    // Seeds the test content with no movers and a gift of 5 dice on every
    // cell from 2 to `lastCell`.
    void SeedGifts(int lastCell) const {
        SeedBoard([lastCell](nlohmann::json& balance) {
            balance["Movers"] = nlohmann::json::array();
            balance["Rewards"] = nlohmann::json::array();
            for (int cell = 2; cell <= lastCell; ++cell) {
                balance["Rewards"].push_back({{"Cell", cell}, {"RewardType", 2}, {"Amount", 5}});
            }
        });
    }
    // The seeded race's saved opponents, as the content tool prints them.
    nlohmann::json SavedOpponents() const {
        const auto dumped = Corvane::Tests::RunProgram(
            TALLYRUN_SNL_TOOL, {"dump", (ModuleFolder() / "progresses" / "1").string()});
        const auto race = nlohmann::json::parse(dumped.Out, nullptr, false);
        return race.is_object() ? race.value("Enemies", nlohmann::json::array()) : nlohmann::json::array();
    }
    // The cells whose gifts a tree shows on the board ("holder-cell-N/GiftC").
    static std::set<int> GiftCells(const nlohmann::json& tree) {
        std::set<int> cells;
        const std::string holder = Screen + "BoardArea/Content/Board/holder-cell-";
        for (const auto& entry : tree) {
            const std::string path = entry.value("path", "");
            const std::size_t gift = path.rfind("/Gift");
            if (path.starts_with(holder) && gift != std::string::npos) {
                cells.insert(std::stoi(path.substr(gift + 5)));
            }
        }
        return cells;
    }
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.events.snakes-and-ladders";
    }
};

TEST_F(SnakesAndLaddersProgram, TheGameStartsWithTheModuleWhichOpensItsFilesOnlyWhenSwitchedOn) {
    struct Case {
        const char* Name;
        const char* Config;
        bool Files;
    };
    const Case cases[] = {{"no switch", "{}", true},
                          {"switched on", R"({"events_snakes_and_ladders_enabled": 1})", true},
                          {"switched off", R"({"events_snakes_and_ladders_enabled": 0})", false},
                          {"another value", R"({"events_snakes_and_ladders_enabled": 2})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(ModuleFolder());
        RemoteConfig(c.Config);
        const auto outcome = Play("step 60\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const std::string said = outcome.Out + outcome.Err;
        EXPECT_NE(said.find("events: 6 event types"), std::string::npos) << said;
        EXPECT_EQ(std::filesystem::exists(ModuleFolder() / "common_data"), c.Files);
    }
}

TEST_F(SnakesAndLaddersProgram, ASeededEventStartsAndEachWonGameCreditsItsDice) {
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    // Each module's first start drops a cached config, so the seed goes
    // into a folder the game has run in.
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    const std::string win = Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 600);
    // The wallet's collect screen waits for its button before the win
    // screen's new game takes a tap.
    const auto outcome = Play(
        "step 30\n" + Press(MainMenu + "Content/Buttons/Start/StartButton", 60) + win + Tree("win.json") +
        Press("WindowsCanvas/WalletsCollect(Clone)/SafeArea/ButtonParent/Collect", 300) +
        Press("WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton", 60) + win);
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 6 event types"), std::string::npos) << said;
    const auto states = Sent("lo_state");
    ASSERT_GE(states.size(), 3u) << said;
    EXPECT_NE(states.front().find("\"state\":\"new\""), std::string::npos) << states.front();
    EXPECT_NE(states[1].find("\"state\":\"wait\""), std::string::npos) << states[1];
    EXPECT_NE(states.back().find("\"state\":\"active\""), std::string::npos) << states.back();
    EXPECT_EQ(Sent("lo_start").size(), 1u);

    const nlohmann::json won = Read("win.json");
    EXPECT_NE(Find(won, Wallet), nullptr) << "the event's wallet on the win screen";
    const nlohmann::json* badge = Find(won, CollectBadge + "/Amount/Text");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->value("text", ""), "+1") << "the dice the first won game brought";
    // The package's 5 first dice, then each won game's (a Default game,
    // source "0") on top of the last.
    const auto dice = Sent("lo_get_dice");
    ASSERT_EQ(dice.size(), 2u) << "one payment per won game";
    EXPECT_NE(dice[0].find("\"count\":1,\"dice\":6,"), std::string::npos) << dice[0];
    for (const std::string& paid : dice) {
        EXPECT_NE(paid.find("\"source\":\"0\""), std::string::npos) << paid;
    }
    const nlohmann::json second = nlohmann::json::parse(dice[1]);
    EXPECT_EQ(second["params"]["dice"].get<int>(), 6 + second["params"]["count"].get<int>()) << dice[1];
}

TEST_F(SnakesAndLaddersProgram, ALaunchLinkOfTheModuleReachesItAndIsReported) {
    const std::filesystem::path script = dir.Path() / "link.txt";
    std::ofstream(script) << "step 60\n";
    const auto outcome = Corvane::Tests::RunProgram(program, {"--headless", "--frames", "1", "--data-dir",
                                                              data.string(), "--script", script.string(),
                                                              "--deeplink", "snakesladders://open"});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    std::ifstream log(Log());
    std::vector<std::string> links;
    for (std::string line; std::getline(log, line);) {
        if (line.find("lo_deeplink") != std::string::npos) {
            links.push_back(line);
        }
    }
    // No event runs without the live-ops service, so nothing opens.
    ASSERT_EQ(links.size(), 1u) << outcome.Err;
    EXPECT_NE(links[0].find("snakesladders://open"), std::string::npos) << links[0];
    EXPECT_NE(links[0].find("snakes-and-ladders"), std::string::npos) << links[0];
    EXPECT_NE(links[0].find("\"result\":0"), std::string::npos) << links[0];
}

TEST_F(SnakesAndLaddersProgram, TheCommandLineRunsASeededEventAndItsLinkReachesTheModule) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    const auto run = Corvane::Tests::RunProgram(
        program, {"--headless", "--frames", "600", "--clock", start, "--data-dir", data.string()});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::filesystem::path script = dir.Path() / "link.txt";
    std::ofstream(script) << "step 60\n";
    const auto linked = Corvane::Tests::RunProgram(
        program, {"--headless", "--frames", "1", "--clock", start, "--data-dir", data.string(), "--script",
                  script.string(), "--deeplink", "snakesladders://open"});
    ASSERT_EQ(linked.ExitCode, 0) << linked.Err;
    const std::string said = run.Out + run.Err;
    EXPECT_NE(said.find("events: no live-ops link, offline"), std::string::npos) << said;
    const auto states = Sent("lo_state");
    ASSERT_GE(states.size(), 3u) << said;
    EXPECT_NE(states.front().find("\"state\":\"new\""), std::string::npos) << states.front();
    EXPECT_NE(states[1].find("\"message\":\"banner_downloaded\""), std::string::npos) << states[1];
    EXPECT_NE(states.back().find("\"state\":\"active\""), std::string::npos) << states.back();
    EXPECT_EQ(Sent("lo_start").size(), 1u) << "a restart of the game goes on with the same race";
    // The module's link feature answers; the event's screen is not in the
    // game yet, so nothing opens.
    const auto links = Sent("lo_deeplink");
    ASSERT_EQ(links.size(), 1u) << linked.Err;
    EXPECT_NE(links[0].find("\"lo_type\":\"snakes-and-ladders\""), std::string::npos) << links[0];
    EXPECT_NE(links[0].find("\"url\":\"snakesladders://open\""), std::string::npos) << links[0];
}

// The seeded event's card stands in the main menu's banner strip with its
// countdown, the package's first dice and a play button a player can press.
TEST_F(SnakesAndLaddersProgram, TheSeededEventsBannerStandsInTheMenuStripAndItsPlayButtonTakesAPress) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    const auto outcome =
        Play("step 60\n" + Tree("menu.json") + Press(Banner + "/Play", 30) + Tree("pressed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json menu = Read("menu.json");
    const nlohmann::json* banner = Find(menu, Banner);
    ASSERT_NE(banner, nullptr) << outcome.Out;
    EXPECT_TRUE(banner->value("active", true));
    struct Shown {
        const char* Part;
        const char* Text;
        const char* Why;
    };
    const Shown parts[] = {
        {"/Dices/Chip/Text", "5", "the package's first dice"},
        {"/Timer/Text", "7d 00h", "the whole week to the event's end, in the banner's units"},
        {"/Title", "Snakes and ladders", "the banner bundle's texts"},
        {"/Place/Inner/Text", "1", "alone on the first cell"},
    };
    for (const Shown& part : parts) {
        const nlohmann::json* shown = Find(menu, Banner + part.Part);
        ASSERT_NE(shown, nullptr) << part.Part;
        EXPECT_EQ(shown->value("text", ""), part.Text) << part.Why;
    }
    // The press is reported and opens the event's screen over the menu.
    const nlohmann::json pressed = Read("pressed.json");
    EXPECT_EQ(Find(pressed, Banner), nullptr);
    EXPECT_NE(Find(pressed, Screen + "RollButton"), nullptr);
    EXPECT_EQ(Sent("lo_banner_click").size(), 1u);
}

// The event's screen as the player meets it: the board with the piece on its
// cell, the roll button that spends a die and moves the piece, back to the
// menu. Each press is checked by the next tree, and each button's click is
// heard.
TEST_F(SnakesAndLaddersProgram, TheEventScreenRollsADieMovesThePieceAndGoesBackToTheMenu) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    const auto outcome = Play("step 60\n" + OpenScreenFirstTime() + Tree("opened.json") +
                              Press(Screen + "RollButton", RollFrames) + Tree("rolled.json") +
                              Press(Screen + "BackButton", 30) + Tree("back.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json opened = Read("opened.json");
    struct Shown {
        const char* Part;
        const char* Text;
    };
    for (const Shown& part :
         {Shown{"Header", "Snakes and ladders"}, Shown{"RollButton/Label", "Roll"},
          Shown{"RollButton/Dices/Text", "5"}, Shown{"BoardArea/Content/Board/Cell99/Number", "99"}}) {
        const nlohmann::json* shown = Find(opened, Screen + part.Part);
        ASSERT_NE(shown, nullptr) << part.Part;
        EXPECT_EQ(shown->value("text", ""), part.Text) << part.Part;
    }
    const auto pieceX = [](const nlohmann::json& tree) {
        const nlohmann::json* piece = Find(tree, Screen + "BoardArea/Content/Board/UserPiece");
        return piece ? (*piece)["rect"].value("x", -1.0) : -1.0;
    };
    const nlohmann::json rolled = Read("rolled.json");
    const nlohmann::json* dices = Find(rolled, Screen + "RollButton/Dices/Text");
    ASSERT_NE(dices, nullptr);
    EXPECT_EQ(dices->value("text", ""), "4") << "one die spent";
    EXPECT_NE(pieceX(rolled), pieceX(opened)) << "the piece left the first cell";
    // The race strip follows: the user's icon left the first cell's chunk,
    // the opponents', who have not thrown yet, stay.
    const std::string firstChunk = Screen + "Leaderboard/Track/Chunk1/";
    EXPECT_NE(Find(opened, firstChunk + "User"), nullptr);
    EXPECT_EQ(Find(rolled, firstChunk + "User"), nullptr);
    EXPECT_NE(Find(rolled, firstChunk + "Enemy1"), nullptr);
    std::vector<std::string> shows = Sent("lo_screen");
    std::erase_if(shows, [](const std::string& line) {
        return line.find(R"("type":"ge_screen")") == std::string::npos;
    });
    ASSERT_EQ(shows.size(), 1u) << "the screen's own, beside its first tutorial's";
    EXPECT_NE(shows[0].find(R"("placement":"g_event_banner_active")"), std::string::npos) << shows[0];
    const auto rolls = Sent("lo_progress");
    EXPECT_EQ(rolls.size(), 1u) << "the roll is saved and reported";
    const nlohmann::json back = Read("back.json");
    EXPECT_EQ(Find(back, Screen + "RollButton"), nullptr);
    EXPECT_NE(Find(back, MainMenu + "Content/Buttons/Start/StartButton"), nullptr);
    // Every button clicks with the settings file's sound: the banner's play
    // and the tutorial's three pages, then the roll just before its die, and
    // the back button after the walk.
    const std::string click = "UISecondaryButtonsPressed";
    const std::vector<std::string> sounds = Sounds(outcome);
    const auto die = std::ranges::find(sounds, "events_snl_dice_1");
    ASSERT_NE(die, sounds.end()) << testing::PrintToString(sounds);
    EXPECT_EQ(std::vector<std::string>(sounds.begin(), die),
              (std::vector<std::string>{click, click, click, click, click}));
    EXPECT_EQ(std::ranges::count(die, sounds.end(), click), 1) << testing::PrintToString(sounds);
    EXPECT_EQ(sounds.back(), click) << "the back button's";
}

// A screen opened again takes one roll per tap: its buttons' handlers are
// replaced at each opening, never added to.
TEST_F(SnakesAndLaddersProgram, AReopenedEventScreenRollsOncePerTap) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    const auto outcome =
        Play("step 60\n" + OpenScreenFirstTime() + Press(Screen + "BackButton", 30) +
             Press(Banner + "/Play", 60) + Press(Screen + "BackButton", 30) + Press(Banner + "/Play", 60) +
             Press(Screen + "RollButton", 30) + Tree("rolled.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json rolled = Read("rolled.json");
    const nlohmann::json* dices = Find(rolled, Screen + "RollButton/Dices/Text");
    ASSERT_NE(dices, nullptr) << "the third opening shows the screen";
    EXPECT_EQ(dices->value("text", ""), "4") << "one die for one tap";
    EXPECT_EQ(Sent("lo_progress").size(), 1u);
}

// The race draws its torches' cells when it starts: the pictures' runs fix
// the draw.
const std::vector<std::string> FixedDraws{"--seed", "169"};

// The event's screen as drawn on a phone and a tablet: the header, the
// board with the piece on its first cell and the roll button with its dice.
TEST_F(SnakesAndLaddersProgram, TheEventScreenIsDrawnOnAPhoneAndATablet) {
    arguments = FixedDraws;
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    struct Case {
        int Width;
        int Height;
        const char* Golden;
        int Pixels;
        bool First; // the tutorial shows at the first opening only
    };
    for (const Case& c : {Case{375, 667, "tallyrun_snl_screen_phone.png", 700, true},
                          Case{1024, 768, "tallyrun_snl_screen_tablet.png", 1100, false}}) {
        SCOPED_TRACE(c.Golden);
        const std::string open = c.First ? OpenScreenFirstTime() : Press(Banner + "/Play", 60);
        const auto outcome =
            Play("step 60\n" + open + Tree("opened.json") + Shot("screen.png"), c.Width, c.Height);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const nlohmann::json opened = Read("opened.json");
        ASSERT_NE(Find(opened, Screen + "RollButton"), nullptr) << "the banner's play opened the screen";
        // Rects from the bottom edge up: the covers reach from the screen's
        // edges over the safe area's margins (the device's bar at the
        // bottom) to the board's view between them.
        const auto band = [&opened](const std::string& path) {
            const nlohmann::json* node = Find(opened, path);
            return node ? std::pair{(*node)["rect"].value("y", -1.0),
                                    (*node)["rect"].value("y", -1.0) + (*node)["rect"].value("height", 0.0)}
                        : std::pair{-1.0, -1.0};
        };
        const auto [safeBottom, safeTop] = band(ScreenWindow + "SafeArea");
        EXPECT_GT(safeBottom, 0.0);
        EXPECT_EQ(band(Screen + "TopCover"), (std::pair{safeTop - 146, double(c.Height)}));
        EXPECT_EQ(band(Screen + "BottomCover"), (std::pair{0.0, safeBottom + 90}));
        EXPECT_EQ(band(Screen + "BoardArea"), (std::pair{safeBottom + 90, safeTop - 146}));
        Corvane::Testing::ExpectPngMatchesGolden(Picture("screen.png"), c.Golden, 8, c.Pixels);
    }
}

// A 40-cell board with a rope from 4 to 30, drawn while the piece walks its
// first roll (3, onto the rope) and with the win popup over it after the
// third roll passes the last cell. Torches fixed as above.
TEST_F(SnakesAndLaddersProgram, TheEventScreenIsDrawnMidMoveAndUnderItsFinishPopup) {
    arguments = FixedDraws;
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedBoard([](nlohmann::json& balance) {
        balance["Meta"]["BoardSize"] = 40;
        balance["Meta"]["LineSize"] = 8;
        balance["Movers"] = nlohmann::json::array({{{"MoverType", 1}, {"From", 4}, {"To", 30}}});
        balance["Rewards"] = nlohmann::json::array();
    });
    const auto outcome =
        Play("step 60\n" + OpenScreenFirstTime() + Press(Screen + "RollButton", 75) + Shot("moving.png") +
             "step " + std::to_string(RollFrames) + "\n" + Press(Screen + "RollButton", RollFrames) +
             Press(Screen + "RollButton", RollFrames) + Tree("finish.json") + Shot("finish.png"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    ASSERT_NE(Find(Read("finish.json"), "WindowsCanvas/CommonFinishPopup(Clone)/Body/Title"), nullptr);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("moving.png"), "tallyrun_snl_screen_moving.png", 8, 700);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("finish.png"), "tallyrun_snl_finish_popup.png", 8, 700);
}

// A rotation in the first opening's wait: the board is laid out again for
// the wide window and the focus goes on, so the player's cell still comes
// into view and the tutorial follows.
TEST_F(SnakesAndLaddersProgram, ARotationDuringTheOpeningScrollStillBringsThePlayerIntoView) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedBoard([](nlohmann::json& balance) {
        balance["Meta"]["BoardSize"] = 400;
        balance["Meta"]["LineSize"] = 8;
        balance["Movers"] = nlohmann::json::array();
        balance["Rewards"] = nlohmann::json::array();
    });
    const std::string content = Screen + "BoardArea/Content";
    const auto outcome = Play("step 60\n" + Press(Banner + "/Play", 30) + "resize 667 375\nstep 10\n" +
                              Tree("turned.json") + "step 150\n" + Tree("player.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto yOf = [&](const char* file, const std::string& path) {
        const nlohmann::json tree = Read(file);
        const nlohmann::json* node = Find(tree, path);
        return node ? (*node)["rect"].value("y", 0.0) : -1.0;
    };
    const double area = yOf("player.json", Screen + "BoardArea");
    EXPECT_LT(yOf("turned.json", content), area - 500) << "still at the board's top, waiting";
    EXPECT_NEAR(yOf("player.json", content), area, 1) << "then the first cell, in the wide window";
    EXPECT_NE(Find(Read("player.json"), Tutorial + "Title"), nullptr) << "the tutorial after the scroll";
}

// The screen's script in tests/data, as a person would run it with
// "tallyrun --headless --data-dir D --script F" over a seeded folder: the
// banner, the tutorial, five rolls, the offer of rewarded dice declined and
// back; each press is checked by the tree the script writes after it.
TEST_F(SnakesAndLaddersProgram, TheScreensScriptPressesItsButtonsFromTheBannerBackToTheMenu) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    std::ifstream in(std::string(TALLYRUN_TEST_DATA) + "/snl_screen.script");
    std::string script;
    for (std::string line; std::getline(in, line);) {
        script += line.rfind("# tree ", 0) == 0 ? Tree((line.substr(7) + ".json").c_str()) : line + "\n";
    }
    const auto outcome = Play(script);
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string offer = RewardedPopup + "Panel/Inner/Cancel/CancelButton";
    const auto dice = [this](const char* file) {
        const nlohmann::json tree = Read(file);
        const nlohmann::json* text = Find(tree, Screen + "RollButton/Dices/Text");
        return text ? text->value("text", "") : std::string("(none)");
    };
    EXPECT_NE(Find(Read("menu.json"), Banner + "/Play"), nullptr);
    EXPECT_NE(Find(Read("tutorial.json"), Tutorial + "Title"), nullptr) << "the first visit's tutorial";
    EXPECT_EQ(Find(Read("closed.json"), Tutorial + "Title"), nullptr);
    EXPECT_EQ(dice("closed.json"), "5");
    EXPECT_EQ(dice("rolled1.json"), "4");
    EXPECT_EQ(dice("rolled5.json"), "0") << "every roll taken: each walk ended before the next tap";
    EXPECT_NE(Find(Read("offer.json"), offer), nullptr) << "no die left: rewarded dice offered";
    EXPECT_EQ(Find(Read("declined.json"), offer), nullptr);
    EXPECT_EQ(dice("declined.json"), "0") << "the screen stays, with no die";
    EXPECT_EQ(Find(Read("back.json"), Screen + "RollButton"), nullptr);
    EXPECT_NE(Find(Read("back.json"), Banner + "/Play"), nullptr) << "back in the menu";
    EXPECT_EQ(Sent("lo_progress").size(), 5u) << "five rolls saved and reported";
}

// Opponents' throws while the screen shows: a day later the opponents have
// thrown several times in one go; each piece walks from the cell of its first
// unseen throw and the gifts of the cells it stopped on go (a long walk may
// still run when the tree is taken, so the strip is checked by the user's
// roll and the strip's own tests). Gifts on cells 2 to 80 (wherever the race's draw takes them,
// they stop on some), no movers.
TEST_F(SnakesAndLaddersProgram, OpponentsThrowsWhileTheScreenShowsMoveTheirPiecesAndTakeTheirGifts) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedGifts(80);
    const auto outcome = Play("step 60\n" + OpenScreenFirstTime() + Tree("before.json") +
                              "clock +1d\nstep 300\n" + Tree("after.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto gifts = [this](const char* file) {
        const nlohmann::json tree = Read(file);
        const std::string holder = Screen + "BoardArea/Content/Board/holder-cell-";
        int count = 0;
        for (const auto& entry : tree) {
            const std::string path = entry.value("path", "");
            const std::size_t last = path.rfind('/');
            count += path.starts_with(holder) && path.compare(last + 1, 4, "Gift") == 0 ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(gifts("before.json"), 79);
    EXPECT_LT(gifts("after.json"), 79) << "the opponents took the gifts of the cells they stopped on";
    const auto rect = [this](const char* file, const std::string& path) {
        const nlohmann::json tree = Read(file);
        const nlohmann::json* node = Find(tree, path);
        return node ? (*node)["rect"] : nlohmann::json();
    };
    int moved = 0;
    for (int id = 1; id <= 4; ++id) {
        const std::string piece = Screen + "BoardArea/Content/Board/Enemy" + std::to_string(id);
        moved += rect("before.json", piece) != rect("after.json", piece) ? 1 : 0;
    }
    EXPECT_GT(moved, 0) << "their pieces walked";
}

// Three throws of the first opponent come due while the game is away: back in
// front its piece walks once, from where it stood to the third throw's cell,
// and the gifts of the cells the opponents' due throws stopped on go; those
// of the cells they only passed stay. The throws' times are read from the
// saved race, the clock moved to halfway between the first opponent's third
// and fourth throws.
TEST_F(SnakesAndLaddersProgram, ThreeCaughtUpThrowsWalkTheOpponentOnceAndTakeOnlyTheirStopsGifts) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedGifts(99);
    const auto opened = Play("step 60\n" + OpenScreenFirstTime() + Press(Screen + "BackButton", 30));
    ASSERT_EQ(opened.ExitCode, 0) << opened.Err;
    const nlohmann::json opponents = SavedOpponents();
    ASSERT_EQ(opponents.size(), 4u);
    // The race's times are on the runs' clock, which stands at the start: a
    // throw due by then is made as the next run opens, a later one only at
    // the jump.
    const std::int64_t now = StartSeconds();
    const nlohmann::json& throws = opponents[0]["Throws"];
    std::size_t first = 0;
    while (first < throws.size() && throws[first].value("Date", 0LL) <= now) {
        ++first;
    }
    ASSERT_LT(first + 3, throws.size()) << "a fourth throw after the three";
    const int start = first == 0 ? 1 : throws[first - 1].value("FinalPosition", 1);
    const int last = throws[first + 2].value("FinalPosition", 0);
    ASSERT_LT(last, 100) << "the three stay on the board";
    const std::int64_t target =
        (throws[first + 2].value("Date", 0LL) + throws[first + 3].value("Date", 0LL)) / 2;
    // Every opponent's stops in the jump.
    std::set<int> stops;
    for (const nlohmann::json& opponent : opponents) {
        for (const nlohmann::json& thrown : opponent["Throws"]) {
            const std::int64_t date = thrown.value("Date", 0LL);
            if (date > now && date <= target) {
                stops.insert(thrown.value("FinalPosition", 0));
            }
        }
    }
    const auto outcome =
        Play("step 10\n" + Press(Banner + "/Play", 60) + Tree("before.json") +
             "native CLApplicationStateChanged {\"state\":\"background\"}\nstep 2\n" + "clock +" +
             std::to_string(target - now) + "s\n" +
             "native CLApplicationStateChanged {\"state\":\"foreground\"}\nstep 600\n" + Tree("after.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::set<int> before = GiftCells(Read("before.json"));
    const std::set<int> after = GiftCells(Read("after.json"));
    for (int cell : stops) {
        EXPECT_TRUE(before.contains(cell) || cell == 100) << "still there before the jump: " << cell;
        EXPECT_FALSE(after.contains(cell)) << "a due throw stopped on " << cell;
    }
    for (int cell = start + 1; cell < last; ++cell) {
        if (before.contains(cell) && !stops.contains(cell)) {
            EXPECT_TRUE(after.contains(cell)) << "only passed over: " << cell;
        }
    }
    EXPECT_NE(Find(Read("after.json"), Screen + "Leaderboard/Track/Chunk" + std::to_string(last) + "/Enemy1"),
              nullptr)
        << "the strip shows it on its third throw's cell, " << last << ", from " << start;
}

// Opponents' throws a day later on a short board, the clock driven until
// every walk has ended: the race strip holds each opponent's icon in the
// chunk of the cell its board piece stands on (the nearest cell centre), or
// in the last cell's chunk for a finisher, whose piece leaves the board. The
// first finisher lifted the cup: its burst went over to the board to fly.
TEST_F(SnakesAndLaddersProgram,
       AfterOpponentsWalksEndTheStripShowsEachWhereItsPieceStoppedAndAFinisherLiftedTheCup) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedBoard([](nlohmann::json& balance) {
        balance["Meta"]["BoardSize"] = 20;
        balance["Meta"]["LineSize"] = 5;
        balance["Movers"] = nlohmann::json::array();
        balance["Rewards"] = nlohmann::json::array();
    });
    const auto outcome = Play("step 60\n" + OpenScreenFirstTime() + Tree("before.json") +
                              "clock +1d\nstep 1200\n" + Tree("after.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string board = Screen + "BoardArea/Content/Board/";
    const nlohmann::json before = Read("before.json");
    const nlohmann::json after = Read("after.json");
    const auto centre = [&after](const std::string& path) -> std::optional<std::pair<double, double>> {
        const nlohmann::json* node = Find(after, path);
        if (!node) {
            return std::nullopt;
        }
        const nlohmann::json& r = (*node)["rect"];
        return std::pair{r.value("x", 0.0) + r.value("width", 0.0) / 2,
                         r.value("y", 0.0) + r.value("height", 0.0) / 2};
    };
    const auto cellUnder = [&](const std::string& piece) {
        const auto at = centre(board + piece);
        int nearest = 20;
        double best = std::numeric_limits<double>::max();
        for (int cell = 1; at && cell <= 20; ++cell) {
            const auto cellAt = centre(board + "Cell" + std::to_string(cell));
            const double d =
                cellAt ? std::hypot(cellAt->first - at->first, cellAt->second - at->second) : best;
            if (d < best) {
                best = d;
                nearest = cell;
            }
        }
        return nearest;
    };
    int walked = 0;
    int finished = 0;
    for (int id = 1; id <= 4; ++id) {
        const std::string enemy = "Enemy" + std::to_string(id);
        ASSERT_NE(Find(before, board + enemy), nullptr) << enemy;
        EXPECT_NE(Find(before, Screen + "Leaderboard/Track/Chunk1/" + enemy), nullptr) << enemy;
        const int cell = cellUnder(enemy);
        walked += cell > 1 ? 1 : 0;
        finished += cell == 20 ? 1 : 0;
        EXPECT_NE(Find(after, Screen + "Leaderboard/Track/Chunk" + std::to_string(cell) + "/" + enemy),
                  nullptr)
            << enemy << " stopped on cell " << cell;
    }
    EXPECT_GT(walked, 0) << "the opponents threw";
    ASSERT_GT(finished, 0) << "a day's throws take a 20-cell board's opponents to its end";
    EXPECT_NE(Find(before, board + "Cell20/Particles"), nullptr);
    EXPECT_EQ(Find(after, board + "Cell20/Particles"), nullptr);
    EXPECT_NE(Find(after, board + "Particles"), nullptr) << "the cup's burst";
}

// An advert's five dice fly to the counter as three, which climbs 2, 3, 5 as
// each lands (the race pays the balance's amount for an advert).
TEST_F(SnakesAndLaddersProgram, FiveDiceFromAnAdvertCountTwoThreeFiveOnTheCounter) {
    std::ofstream(data / "native" / "host.json") << R"({"rewarded": "complete"})";
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedBoard([](nlohmann::json& balance) {
        balance["Meta"]["RewardMode"] = 1;
        balance["Segments"][0]["Rewarded"] = 5;
    });
    std::string script = "step 60\n" + OpenScreenFirstTime();
    for (int i = 0; i < 5; ++i) {
        script += Press(Screen + "RollButton", RollFrames);
    }
    script += Press(Screen + "RollButton/Dice", 1);
    constexpr int Looks = 90;
    for (int i = 0; i < Looks; ++i) {
        script += Tree(("count" + std::to_string(i) + ".json").c_str()) + "step 5\n";
    }
    const auto outcome = Play(script);
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    std::vector<std::string> counts;
    for (int i = 0; i < Looks; ++i) {
        const nlohmann::json tree = Read(("count" + std::to_string(i) + ".json").c_str());
        const nlohmann::json* text = Find(tree, Screen + "RollButton/Dices/Text");
        const std::string shown = text ? text->value("text", "") : "(none)";
        if (counts.empty() || counts.back() != shown) {
            counts.push_back(shown);
        }
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"0", "2", "3", "5"}));
}

// A roll without dice asks the rewarded flow for "snl_rolls" with its offer
// popup, titled as the race's own: a completed advert pays a die onto the counter and the popup goes;
// a failed one pays nothing and the popup stays to offer another try; the
// screen stays under it either way.
TEST_F(SnakesAndLaddersProgram, ARollWithoutDiceAsksForRewardedDiceWhichOnlyACompletedAdvertPays) {
    struct Case {
        const char* Rewarded;
        const char* Dices;
        bool PopupStays;
    };
    // One first start for both cases: each goes on from a copy of it.
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    const std::filesystem::path started = dir.Path() / "started";
    std::filesystem::copy(data, started, std::filesystem::copy_options::recursive);
    for (const Case& c : {Case{"complete", "1", false}, Case{"fail", "0", true}}) {
        SCOPED_TRACE(c.Rewarded);
        std::filesystem::remove_all(data);
        std::filesystem::copy(started, data, std::filesystem::copy_options::recursive);
        std::ofstream(data / "native" / "host.json") << R"({"rewarded": ")" << c.Rewarded << R"("})";
        // A race without first dice: spending them roll by roll is another
        // test's (the advert's die on the counter), and costs a walk each.
        SeedBoard([](nlohmann::json& balance) { balance["Meta"]["InitialDices"] = 0; });
        const auto outcome =
            Play("step 60\n" + OpenScreenFirstTime() + Tree("empty.json") + Press(Screen + "RollButton", 30) +
                 Tree("offer.json") + Press(RewardedPopup + "Panel/Inner/Advert/AdButton/Background", 450) +
                 Tree("after.json"));
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const nlohmann::json spent = Read("empty.json");
        const nlohmann::json* empty = Find(spent, Screen + "RollButton/Dices/Text");
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->value("text", ""), "0") << "no die to roll";
        const nlohmann::json offer = Read("offer.json");
        EXPECT_NE(Find(offer, RewardedPopup + "Panel/Inner/Advert"), nullptr) << "the offer popup";
        const nlohmann::json* title = Find(offer, RewardedPopup + "Panel/Inner/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->value("text", ""), "More dice for the race") << "the offer's own title";
        const nlohmann::json after = Read("after.json");
        EXPECT_EQ(Find(after, RewardedPopup + "Panel") != nullptr, c.PopupStays);
        const nlohmann::json* dices = Find(after, Screen + "RollButton/Dices/Text");
        ASSERT_NE(dices, nullptr) << "the screen stays";
        EXPECT_EQ(dices->value("text", ""), c.Dices);
        const auto asked = Sent("rewarded_popup_open");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].find("snl_rolls"), std::string::npos) << asked[0];
    }
}

// Without dice a tap on the roll button's die asks for the advert straight
// away: no offer popup, and the completed advert's die lands on the counter.
TEST_F(SnakesAndLaddersProgram, ATapOnTheDieWithoutDiceAsksForTheAdvertWithoutTheOffer) {
    std::ofstream(data / "native" / "host.json") << R"({"rewarded": "complete"})";
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    std::string fiveRolls;
    for (int i = 0; i < 5; ++i) {
        fiveRolls += Press(Screen + "RollButton", RollFrames);
    }
    const auto outcome =
        Play("step 60\n" + OpenScreenFirstTime() + fiveRolls + Press(Screen + "RollButton/Dice", 30) +
             Tree("asked.json") + "step 450\n" + Tree("after.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(Find(Read("asked.json"), RewardedPopup + "Panel"), nullptr) << "no offer popup";
    const nlohmann::json after = Read("after.json");
    const nlohmann::json* dices = Find(after, Screen + "RollButton/Dices/Text");
    ASSERT_NE(dices, nullptr);
    EXPECT_EQ(dices->value("text", ""), "1") << "the advert's die";
    EXPECT_TRUE(Sent("rewarded_popup_open").empty());
}

// After a won game the result screen shows the event's progress card: the
// user and the package's four opponents on the line, all still on the first
// cell, the finish marker with the board's last cell after them, and a
// button to the event whose press is reported and opens the start screen
// (the event's windows stand over the menu only).
// The race card on the result screen of a won game: its button opens the
// race's screen over the result screen (the first visit's tutorial comes as
// from the menu), and the screen's back fades it out onto the result screen.
TEST_F(SnakesAndLaddersProgram, TheResultScreensRaceCardOpensTheRaceOverItAndBackReturnsThere) {
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    const std::string card =
        "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/Card(Clone)/Content/";
    const std::string race = card + "Body/SnakesAndLaddersWinScreenWidget(Clone)/";
    const auto outcome =
        Play("step 30\n" + Press(MainMenu + "Content/Buttons/Start/StartButton", 60) +
             Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 600) +
             Press("WindowsCanvas/WalletsCollect(Clone)/SafeArea/ButtonParent/Collect", 300) +
             Tree("card.json") + Press(card + "Header/Button", FirstOpeningFrames) + Tree("pressed.json") +
             OpenScreenFirstTimeTutorial() + Tree("screen.json") + Press(Screen + "BackButton", 2) +
             Tree("closing.json") + "step 30\n" + Tree("back.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json shown = Read("card.json");
    const nlohmann::json* finish = Find(shown, race + "Finish/Text");
    ASSERT_NE(finish, nullptr) << "the race card on the result screen";
    EXPECT_EQ(finish->value("text", ""), "100");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const std::string item = race + "Item" + std::to_string(i);
        const nlohmann::json* cell = Find(shown, item + "/Points");
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->value("text", ""), "1");
        const nlohmann::json* place = Find(shown, item + "/Place/Text");
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->value("text", ""), std::to_string(5 - i)) << "the last place on the left";
        EXPECT_EQ(Find(shown, item + "/Outline") != nullptr, i == 4) << "the user first at equal cells";
    }
    const nlohmann::json* label = Find(shown, card + "Header/Button/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->value("text", ""), "To the race") << "the event's texts";
    const auto widgets = Sent("lo_widget");
    EXPECT_EQ(std::ranges::count_if(widgets,
                                    [](const std::string& line) {
                                        return line.find("\"type\":\"progress\"") != std::string::npos;
                                    }),
              2)
        << "the card's show, and its show again as the result screen comes back";
    const auto opened = Sent("lo_widget_action");
    ASSERT_EQ(opened.size(), 1u) << "the press on the card's button";
    EXPECT_NE(opened[0].find("\"action\":\"open\""), std::string::npos) << opened[0];
    EXPECT_NE(Find(Read("pressed.json"), Tutorial + "Title"), nullptr)
        << "the race's screen over the result screen, with its first visit's tutorial";
    const nlohmann::json screen = Read("screen.json");
    EXPECT_NE(Find(screen, Screen + "BackButton"), nullptr);
    EXPECT_EQ(Find(screen, Tutorial + "Title"), nullptr);
    EXPECT_EQ(Find(screen, MainMenu + "Content/Buttons/Start/StartButton"), nullptr) << "not the menu";
    EXPECT_EQ(Find(screen, ScreenWindow + "Fader"), nullptr) << "the opening's fade is over";
    const nlohmann::json closing = Read("closing.json");
    EXPECT_NE(Find(closing, ScreenWindow + "Fader"), nullptr) << "the screen fades out as it closes";
    const nlohmann::json back = Read("back.json");
    EXPECT_EQ(Find(back, Screen + "BackButton"), nullptr);
    EXPECT_NE(Find(back, card + "Header/Button"), nullptr) << "back on the result screen";
}

// The race's dice meet an advert in the game on the win screen's wallet: the
// doubling badge pays the game's dice again only when the advert completes.
TEST_F(SnakesAndLaddersProgram, TheWalletsDoublingPaysTheDiceAgainOnlyForACompletedAdvert) {
    struct Case {
        const char* Rewarded;
        std::size_t Payments;
    };
    // One first start for both cases: each goes on from a copy of it.
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    const std::filesystem::path started = dir.Path() / "started";
    std::filesystem::copy(data, started, std::filesystem::copy_options::recursive);
    for (const Case& c : {Case{"complete", 2}, Case{"fail", 1}}) {
        SCOPED_TRACE(c.Rewarded);
        std::filesystem::remove_all(data);
        std::filesystem::copy(started, data, std::filesystem::copy_options::recursive);
        std::ofstream(data / "native" / "host.json") << R"({"rewarded": ")" << c.Rewarded << R"("})";
        Seed();
        const auto outcome =
            Play("step 30\n" + Press(MainMenu + "Content/Buttons/Start/StartButton", 60) +
                 Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 600) +
                 Press(CollectBadge, 600));
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto dice = Sent("lo_get_dice");
        ASSERT_EQ(dice.size(), c.Payments) << "the won game's dice, then the doubling's";
        EXPECT_NE(dice[0].find("\"count\":1,\"dice\":6,"), std::string::npos) << dice[0];
        if (c.Payments == 2) {
            EXPECT_NE(dice[1].find("\"count\":1,\"dice\":7,"), std::string::npos) << dice[1];
            EXPECT_NE(dice[1].find("\"source\":\"wallet_rewarded\""), std::string::npos) << dice[1];
        }
    }
}

// An event whose screen settings do not read keeps its screen shut: the
// banner's press reports the asset once and the menu stays.
TEST_F(SnakesAndLaddersProgram, ScreenSettingsThatDoNotReadKeepTheScreenShutWithOneReport) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    const std::filesystem::path bundles = dir.Path() / "snl";
    std::filesystem::copy(std::string(TALLYRUN_TEST_DATA) + "/snl", bundles,
                          std::filesystem::copy_options::recursive);
    std::ofstream(bundles / "bundles" / "resources" / "snl_screen_settings.json", std::ios::trunc)
        << R"({"ScrollSettings": {"TabletWidth": "wide"}})";
    const auto seeded = Corvane::Tests::RunProgram(
        TALLYRUN_SNL_TOOL, {"seed", data.string(), "--now", start, "--from", bundles.string()});
    ASSERT_EQ(seeded.ExitCode, 0) << seeded.Err;
    const auto outcome = Play("step 60\n" + Press(Banner + "/Play", 30) + Tree("pressed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json pressed = Read("pressed.json");
    EXPECT_EQ(Find(pressed, Screen + "RollButton"), nullptr);
    EXPECT_NE(Find(pressed, Banner), nullptr) << "the menu stays";
    const auto reports = Sent("game_handled_exception");
    const auto screenSettings = std::ranges::count_if(reports, [](const std::string& line) {
        return line.find("ScrollSettings.TabletWidth: expected a number") != std::string::npos;
    });
    EXPECT_EQ(screenSettings, 1) << reports.size();
}

// A levels package whose balance would plan the opponents about 1.4
// billion throws each, cached as downloaded: the content tool refuses it
// with the game's report, and the game refuses it the same way and starts
// as it does without the event, in its usual frames.
TEST_F(SnakesAndLaddersProgram, ACachedBalanceTooLargeToPlanIsRefusedAndTheGameStartsWithoutIt) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    nlohmann::json levels = nlohmann::json::parse(
        Corvane::Tests::ReadFileText(std::filesystem::path(TALLYRUN_TEST_DATA) / "snl" / "small.json"));
    levels["balance"]["Meta"]["FinishMultiplierPercent"] = 2'147'483'647;
    const auto source = dir.Write("huge.json", levels.dump());
    const auto package = dir.Path() / "huge.cvr";
    ASSERT_EQ(
        Corvane::Tests::RunProgram(TALLYRUN_SNL_TOOL, {"pack", source.string(), package.string()}).ExitCode,
        0);
    const auto checked = Corvane::Tests::RunProgram(TALLYRUN_SNL_TOOL, {"check", package.string()});
    EXPECT_EQ(checked.ExitCode, 1);
    const std::string report = "meta-finish-multiplier-big-2147483647";
    EXPECT_NE(checked.Out.find(report), std::string::npos) << checked.Out;

    // The cached levels package becomes the refused one; the config names
    // its size and leaves its CRC unchecked.
    namespace Records = Events::Core::Records;
    const auto core = data / "CorvaneData" / "resources" / "ops" / "com.corvane.events.core";
    auto config = Records::EventsCoreSerializer().TryDeserialize<Records::MasterConfig>(
        Corvane::Tests::ReadFileBytes(core / "master_config"));
    ASSERT_TRUE(config && config->Content.size() == 1);
    const auto bytes = Corvane::Tests::ReadFileBytes(package);
    for (auto& cached : config->Content[0].Packages) {
        if (cached.PackageType == static_cast<std::uint32_t>(Records::EventPackageType::Levels)) {
            std::filesystem::copy_file(
                package,
                core / "packages-save" /
                    (std::to_string(cached.PackageType) + "_" + std::to_string(cached.PackageId)),
                std::filesystem::copy_options::overwrite_existing);
            cached.SizeBytes = static_cast<std::uint32_t>(bytes.size());
            cached.Crc = 0;
        }
    }
    const auto encoded = Records::EventsCoreSerializer().TrySerialize(*config);
    ASSERT_TRUE(encoded);
    dir.Write(core / "master_config", Corvane::Tests::ToText(*encoded));

    const auto outcome = Play("step 60\n" + Tree("menu.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(Find(Read("menu.json"), MainMenu + "Content/Buttons/Start/StartButton"), nullptr)
        << "the menu, started";
    EXPECT_EQ(Find(Read("menu.json"), Banner), nullptr) << "no banner of a refused event";
    const auto reports = Sent("game_handled_exception");
    EXPECT_TRUE(std::ranges::any_of(reports, [&](const std::string& line) {
        return line.find(report) != std::string::npos;
    })) << reports.size();
}

// A device with notifications on, a seeded race running: going to the
// background plans the race's reminders with the texts of its language
// file, the last day's among them.
TEST_F(SnakesAndLaddersProgram, TheBackgroundPlansTheRacesRemindersWithItsTitlesAndBodies) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    std::ofstream(data / "native" / "host.json") << R"({"notifications": true})";
    ASSERT_EQ(Play("step 60\nnative CLApplicationStateChanged {\"state\":\"background\"}\nstep 2\n").ExitCode,
              0);
    std::ifstream in(data / "native" / "notifications.json");
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(saved.is_object()) << "notifications.json";
    // The race's reminders, the only event's: the start's (planned only
    // while the day's hours allow) leads back to the race, the last day's
    // leads nowhere in particular.
    std::set<std::string> titles;
    for (const nlohmann::json& reminder : saved.value("notifications", nlohmann::json::array())) {
        if (reminder.value("channel", "") != "EventsCore") {
            continue;
        }
        EXPECT_FALSE(reminder.value("title", "").empty()) << reminder.dump();
        EXPECT_FALSE(reminder.value("body", "").empty()) << reminder.dump();
        titles.insert(reminder.value("title", ""));
        if (reminder.value("title", "") == "Last day of the board race") {
            EXPECT_EQ(reminder.value("body", ""), "One day left to reach the last cell.");
            EXPECT_EQ(reminder.value("intent", ""), "");
        } else {
            EXPECT_EQ(reminder.value("title", ""), "The board race is on") << reminder.dump();
            EXPECT_EQ(reminder.value("intent", ""), "events_core:104:1");
        }
    }
    EXPECT_TRUE(titles.contains("Last day of the board race")) << saved.dump();
}

// Without rewarded dice in the event a roll without dice opens the no-dice
// popup, with the game's icon: its close button leaves the screen as it
// was, its Play starts an ordinary game whose win earns dice.
TEST_F(SnakesAndLaddersProgram, WithoutRewardedDiceARollWithoutDiceOpensTheNoDicePopupWhosePlayStartsAGame) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedBoard([](nlohmann::json& balance) {
        ASSERT_EQ(balance["Meta"]["RewardedMode"], 1);
        balance["Meta"]["RewardedMode"] = 0;
    });
    const std::string popup = "WindowsCanvas/SnakesAndLaddersNoDicePopup(Clone)/Panel/";
    std::string fiveRolls;
    for (int i = 0; i < 5; ++i) {
        fiveRolls += Press(Screen + "RollButton", RollFrames);
    }
    const auto outcome =
        Play("step 60\n" + OpenScreenFirstTime() + fiveRolls + Press(Screen + "RollButton", 30) +
             Tree("popup.json") + Press(popup + "CloseButton", 30) + Tree("closed.json") +
             Press(Screen + "RollButton", 30) + Press(popup + "GetButton", 120) + Tree("game.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json shown = Read("popup.json");
    struct Text {
        const char* Part;
        const char* Shown;
    };
    for (const Text& text : {Text{"Title", "No dice"}, Text{"GetButton/Label", "Play"}}) {
        const nlohmann::json* part = Find(shown, popup + text.Part);
        ASSERT_NE(part, nullptr) << text.Part;
        EXPECT_EQ(part->value("text", ""), text.Shown);
    }
    const nlohmann::json* icon = Find(shown, popup + "AppIcon");
    ASSERT_NE(icon, nullptr) << "the game's icon, named by the module's settings file";
    EXPECT_TRUE(icon->value("active", true));
    EXPECT_TRUE(Sent("rewarded_popup_open").empty()) << "no advert offered";
    // The popup's showing, its close and its Play, reported from the screen.
    const auto shows = Sent("lo_screen");
    EXPECT_EQ(std::ranges::count_if(shows,
                                    [](const std::string& line) {
                                        return line.find(R"("type":"ge_no_dice")") != std::string::npos &&
                                               line.find(R"("placement":"ge_screen")") != std::string::npos;
                                    }),
              2)
        << ::testing::PrintToString(shows);
    const auto actions = Sent("lo_screen_action");
    for (const char* action : {R"("action":"back")", R"("action":"play")"}) {
        EXPECT_TRUE(std::ranges::any_of(actions,
                                        [action](const std::string& line) {
                                            return line.find(R"("type":"ge_no_dice")") != std::string::npos &&
                                                   line.find(action) != std::string::npos;
                                        }))
            << action << " " << ::testing::PrintToString(actions);
    }
    const nlohmann::json closed = Read("closed.json");
    EXPECT_EQ(Find(closed, popup + "Title"), nullptr);
    EXPECT_NE(Find(closed, Screen + "RollButton"), nullptr) << "the screen stays";
    const nlohmann::json game = Read("game.json");
    EXPECT_EQ(Find(game, popup + "Title"), nullptr);
    EXPECT_NE(Find(game, GameWindow + "RuntimeDebugMenuContainer"), nullptr) << "an ordinary game";
}

// The no-dice popup with the game's icon, on a phone, a tablet either way
// up and, mirrored, in Arabic: the first showing spends the race's dice,
// the later ones find none left.
TEST_F(SnakesAndLaddersProgram, TheNoDicePopupWithItsIconIsDrawnAtEachSizeAndInArabic) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedBoard([](nlohmann::json& balance) { balance["Meta"]["RewardedMode"] = 0; });
    const std::string popup = "WindowsCanvas/SnakesAndLaddersNoDicePopup(Clone)/Panel/";
    std::string fiveRolls;
    for (int i = 0; i < 5; ++i) {
        fiveRolls += Press(Screen + "RollButton", RollFrames);
    }
    struct Case {
        int Width;
        int Height;
        bool Arabic;
        const char* Golden;
    };
    bool first = true;
    for (const Case& c : {Case{375, 667, false, "tallyrun_snl_no_dice_phone.png"},
                          Case{768, 1024, false, "tallyrun_snl_no_dice_tablet_portrait.png"},
                          Case{1024, 768, false, "tallyrun_snl_no_dice_tablet.png"},
                          Case{375, 667, true, "tallyrun_snl_no_dice_ar.png"}}) {
        SCOPED_TRACE(c.Golden);
        std::optional<ArabicDevice> arabic;
        if (c.Arabic) {
            arabic.emplace();
        }
        const std::string open =
            std::exchange(first, false) ? OpenScreenFirstTime() + fiveRolls : Press(Banner + "/Play", 60);
        const auto outcome = Play("step 60\n" + open + Press(Screen + "RollButton", 40) + Tree("popup.json") +
                                      Shot("popup.png"),
                                  c.Width, c.Height);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const nlohmann::json shown = Read("popup.json");
        const nlohmann::json* icon = Find(shown, popup + "AppIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->value("active", true));
        // The popup's panel alone: the board behind it has its torches on
        // cells drawn at random when the race starts.
        const nlohmann::json* panel = Find(shown, popup.substr(0, popup.size() - 1));
        ASSERT_NE(panel, nullptr);
        const nlohmann::json& rect = (*panel)["rect"];
        const Corvane::Testing::PngRegion region{
            static_cast<int>(rect.value("x", 0.0)),
            c.Height - static_cast<int>(rect.value("y", 0.0) + rect.value("height", 0.0)),
            static_cast<int>(rect.value("width", 0.0)), static_cast<int>(rect.value("height", 0.0))};
        Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("popup.png"), region, c.Golden, 8, 60);
    }
}

// A board of 40 cells whose first rolls (3, 5, 6 from the package's
// pattern, the first onto the rope 4 to 30) pass the last cell on the third:
// the race is won at place 1, whose award opens the win popup over the
// screen, and its OK leads to the start screen.
TEST_F(SnakesAndLaddersProgram, TheLastCellOpensTheWinPopupWhoseOkLeadsToTheStartScreen) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedBoard([](nlohmann::json& balance) {
        balance["Meta"]["BoardSize"] = 40;
        balance["Meta"]["LineSize"] = 8;
        balance["Movers"] = nlohmann::json::array({{{"MoverType", 1}, {"From", 4}, {"To", 30}}});
        balance["Rewards"] = nlohmann::json::array({{{"Cell", 20}, {"RewardType", 2}, {"Amount", 50}}});
    });
    const std::string popup = "WindowsCanvas/CommonFinishPopup(Clone)/Body/";
    const auto outcome = Play("step 60\n" + OpenScreenFirstTime() + Press(Screen + "RollButton", RollFrames) +
                              Press(Screen + "RollButton", RollFrames) + Tree("before.json") +
                              Press(Screen + "RollButton", RollFrames) + Tree("finish.json") +
                              Press(popup + "Button", 60) + Tree("closed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json before = Read("before.json");
    EXPECT_EQ(Find(before, popup + "Title"), nullptr) << "two rolls stay on the board";
    EXPECT_NE(Find(before, Screen + "Timer/Text"), nullptr) << "the countdown while the race runs";
    const nlohmann::json finish = Read("finish.json");
    EXPECT_EQ(Find(finish, Screen + "Timer"), nullptr) << "none once the player has finished";
    // The cup lifted before the popup: its burst left the last cell for the board.
    const std::string board = Screen + "BoardArea/Content/Board/";
    EXPECT_NE(Find(before, board + "Cell40/Particles"), nullptr);
    EXPECT_EQ(Find(finish, board + "Cell40/Particles"), nullptr);
    EXPECT_NE(Find(finish, board + "Particles"), nullptr) << "the cup's burst";
    for (const auto& [part, text] : {std::pair{"Title", "You won!"}, std::pair{"Button/Label", "OK"}}) {
        const nlohmann::json* shown = Find(finish, popup + part);
        ASSERT_NE(shown, nullptr) << part;
        EXPECT_EQ(shown->value("text", ""), text);
    }
    EXPECT_NE(Find(finish, Screen + "RollButton"), nullptr) << "over the event's screen";
    const auto finished = Sent("lo_finish");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_NE(finished[0].find(R"("reason":"win")"), std::string::npos) << finished[0];
    const auto screens = Sent("lo_screen");
    EXPECT_TRUE(std::ranges::any_of(screens, [](const std::string& line) {
        return line.find(R"("type":"snakes_and_ladders_finish_win")") != std::string::npos;
    }));
    const nlohmann::json closed = Read("closed.json");
    EXPECT_EQ(Find(closed, popup + "Title"), nullptr);
    EXPECT_EQ(Find(closed, Screen + "RollButton"), nullptr);
    EXPECT_NE(Find(closed, MainMenu + "Content/Buttons/Start/StartButton"), nullptr) << "the start screen";
    // The finish's sound once, as the third roll's walk ends on the last cell.
    const std::vector<std::string> sounds = RaceSounds(outcome);
    const auto finishSound = std::ranges::find(sounds, "events_snl_finish_1");
    ASSERT_NE(finishSound, sounds.end()) << ::testing::PrintToString(sounds);
    EXPECT_EQ(std::ranges::count(sounds, "events_snl_finish_1"), 1);
    EXPECT_EQ(std::ranges::count(sounds.begin(), finishSound, "events_snl_dice_1"), 3)
        << ::testing::PrintToString(sounds);
    EXPECT_EQ(std::ranges::count(finishSound, sounds.end(), "events_snl_dice_1"), 0)
        << ::testing::PrintToString(sounds);
}

// Back on the menu after the race's end, within the two days an ended race
// waits for its player, the menu's popup turn shows the time-up popup with
// the cell where the player stopped beside the last one, and its button
// closes it. Past those two days the race is gone without a popup.
TEST_F(SnakesAndLaddersProgram, AtTheMenuARaceThatTimedOutShowsWhereThePlayerStoppedUntilItIsGone) {
    const std::string popup = "WindowsCanvas/CommonFinishPopup(Clone)/Body/";
    const std::string content = popup + "Content/SnlFinishContentLose(Clone)/";
    Seed();
    const auto outcome = Play("step 60\n" + OpenScreenFirstTime() + Press(Screen + "RollButton", RollFrames) +
                              Press(Screen + "BackButton", 60) + "clock +8d\nstep 120\n" + Tree("late.json") +
                              Shot("late.png") + Press(popup + "Button", 60) + Tree("closed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json late = Read("late.json");
    struct Shown {
        std::string Path;
        const char* Text;
    };
    for (const Shown& shown :
         {Shown{popup + "Title", "Snakes and ladders"}, Shown{popup + "Text", "The race is over."},
          Shown{popup + "TimeOver/TimeOverLine(Clone)/Text", "Time is up"},
          Shown{content + "Finish/Text", "100"}, Shown{popup + "Button/Label", "OK"}}) {
        const nlohmann::json* found = Find(late, shown.Path);
        ASSERT_NE(found, nullptr) << shown.Path << outcome.Out;
        EXPECT_EQ(found->value("text", ""), shown.Text);
    }
    const nlohmann::json* cell = Find(late, content + "Cell/Text");
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->value("text", ""), "1") << "the roll moved the player on";
    // The player's piece as the board draws it (the cell's number below it
    // follows the roll).
    const nlohmann::json* piece = Find(late, content + "Cell/Piece");
    ASSERT_NE(piece, nullptr);
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("late.png"), RegionOf(*piece),
                                                   "tallyrun_snl_time_up_piece.png", 8, 20);
    EXPECT_EQ(Find(Read("closed.json"), popup), nullptr) << "its button closed it";
    EXPECT_NE(Find(Read("closed.json"), MainMenu + "Content/Buttons/Start/StartButton"), nullptr);

    // A fresh race, and the player back only after the two days.
    std::filesystem::remove_all(data);
    SaveProfileAfterTheTutorial(data / "persistent");
    std::filesystem::create_directories(data / "native");
    Seed();
    ASSERT_EQ(Play("step 60\nclock +10d\nstep 120\n" + Tree("gone.json")).ExitCode, 0);
    EXPECT_EQ(Find(Read("gone.json"), popup), nullptr);
    const auto finished = Sent("lo_finish");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_NE(finished[0].find(R"("reason":"time")"), std::string::npos) << finished[0];
}

// The module's first opening: the screen takes no input until its tutorial
// has opened (0.3 s after the opening scroll) and closed; the tutorial pages through
// the seeded bundle's three pages. A later opening has no tutorial, and the
// screen's tutorial button opens it again.
TEST_F(SnakesAndLaddersProgram, TheFirstOpeningShowsTheTutorialAfterAPauseAndALaterOneOnlyOnItsButton) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    const auto first = Play("step 60\n" + Press(Banner + "/Play", 12) + Press(Screen + "RollButton", 2) +
                            Tree("waiting.json") + "step " + std::to_string(FirstOpeningFrames) + "\n" +
                            Tree("tutorial.json") + Press(Tutorial + "Next", 30) + Tree("page2.json") +
                            Press(Tutorial + "Next", 30) + Press(Tutorial + "Next", 30) +
                            Tree("closed.json") + Press(Screen + "RollButton", 30) + Tree("rolled.json"));
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    const auto text = [this](const std::string& file, const std::string& path) {
        const nlohmann::json tree = Read(file.c_str());
        const nlohmann::json* shown = Find(tree, path);
        return shown ? shown->value("text", "") : std::string("(none)");
    };
    EXPECT_EQ(text("waiting.json", Tutorial + "Title"), "(none)")
        << "not before the opening scroll and 0.3 s";
    EXPECT_EQ(text("waiting.json", Screen + "RollButton/Dices/Text"), "5") << "no roll before the tutorial";
    EXPECT_EQ(text("tutorial.json", Tutorial + "Title"), "How to race");
    EXPECT_NE(Read("page2.json").dump().find("Win ordinary games to earn dice"), std::string::npos)
        << "the second page's text";
    EXPECT_EQ(text("closed.json", Tutorial + "Title"), "(none)");
    EXPECT_EQ(text("rolled.json", Screen + "RollButton/Dices/Text"), "4")
        << "the screen takes its input after";

    const auto later = Play("step 60\n" + Press(Banner + "/Play", 60) + Tree("later.json") +
                            Press(Screen + "TutorialButton", 40) + Tree("asked.json"));
    ASSERT_EQ(later.ExitCode, 0) << later.Err;
    EXPECT_EQ(text("later.json", Tutorial + "Title"), "(none)") << "once per install";
    EXPECT_EQ(text("asked.json", Tutorial + "Title"), "How to race");
}

// A roll onto a reward cell: the cell's gift takes off, then the rewards
// popup opens, a page per reward with its amount and the one reward text;
// its button closes it over the screen.
TEST_F(SnakesAndLaddersProgram, ARollOntoARewardCellOpensTheRewardsPopupWithItsAmount) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    // The first roll is a 3: from cell 1 onto cell 4.
    SeedBoard([](nlohmann::json& balance) {
        balance["Movers"] = nlohmann::json::array();
        balance["Rewards"] = nlohmann::json::array({{{"Cell", 4}, {"RewardType", 100}, {"Amount", 2}}});
    });
    const std::string popup = "WindowsCanvas/CommonRewardPopup(Clone)/Body/";
    const std::string gift = Screen + "BoardArea/Content/Board/holder-cell-3/Gift4";
    // The die rolls, the piece walks three cells (the start's pause, two
    // hops and a landing), then the gift takes off.
    const auto outcome =
        Play("step 60\n" + OpenScreenFirstTime() + Press(Screen + "RollButton", 95) + Tree("takeoff.json") +
             "step 80\n" + Tree("reward.json") + Press(popup + "Next", 40) + Tree("closed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json takeoff = Read("takeoff.json");
    EXPECT_NE(Find(takeoff, gift), nullptr) << "the cell's gift takes off first";
    EXPECT_EQ(Find(takeoff, popup + "Title"), nullptr);
    const nlohmann::json reward = Read("reward.json");
    EXPECT_EQ(Find(reward, gift), nullptr) << "the gift is gone";
    const nlohmann::json* title = Find(reward, popup + "Title");
    ASSERT_NE(title, nullptr) << "the rewards popup opened";
    EXPECT_EQ(title->value("text", ""), "Your reward");
    const std::string shown = reward.dump();
    EXPECT_NE(shown.find("You picked up a reward on the board!"), std::string::npos);
    EXPECT_NE(shown.find(R"("text":"+2")"), std::string::npos) << "the page counts the dice";
    EXPECT_NE(Find(reward, Screen + "RollButton"), nullptr) << "over the event's screen";
    EXPECT_EQ(Find(Read("closed.json"), popup + "Title"), nullptr);
    const auto screens = Sent("lo_screen");
    EXPECT_TRUE(std::ranges::any_of(screens, [](const std::string& line) {
        return line.find(R"("type":"snakes_and_ladders_reward")") != std::string::npos;
    })) << "reported by its screen id";
    // The die at the tap, a step a cell, the reward's as the piece comes
    // down onto its cell.
    EXPECT_EQ(RaceSounds(outcome),
              (std::vector<std::string>{"events_snl_dice_1", "events_snl_step_1", "events_snl_step_1",
                                        "events_snl_reward_1", "events_snl_step_1"}));
}

// A bundle whose tutorial asset names no page: the first opening still
// waits its pause, opens no tutorial and hands the screen its input.
TEST_F(SnakesAndLaddersProgram, AFirstOpeningWithoutTutorialPagesStillTakesInput) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedBoard([](nlohmann::json&) {},
              [](const std::filesystem::path& content) {
                  std::ofstream(content / "bundles" / "resources" / "snl_tutorials.json", std::ios::trunc)
                      << R"({"TutorialPages": []})";
              });
    const auto outcome = Play("step 60\n" + Press(Banner + "/Play", FirstOpeningFrames) +
                              Tree("opened.json") + Press(Screen + "RollButton", 30) + Tree("rolled.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(Find(Read("opened.json"), Tutorial + "Title"), nullptr) << "no tutorial to show";
    const nlohmann::json rolled = Read("rolled.json");
    const nlohmann::json* dices = Find(rolled, Screen + "RollButton/Dices/Text");
    ASSERT_NE(dices, nullptr);
    EXPECT_EQ(dices->value("text", ""), "4") << "the roll was taken";
}

} // namespace
} // namespace Corvane::Tallyrun::Testing

namespace Corvane::Tallyrun::Testing {
namespace {

// A board taller than its view: the first opening shows its top, waits,
// then scrolls down to the player on the first cell; a later opening starts
// just below the player's cell and slides to it. The roll button rises into
// place with each opening.
TEST_F(SnakesAndLaddersProgram, ATallBoardOpensAtItsTopThenScrollsToThePlayer) {
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    SeedBoard([](nlohmann::json& balance) {
        balance["Meta"]["BoardSize"] = 400;
        balance["Meta"]["LineSize"] = 8;
        balance["Movers"] = nlohmann::json::array();
        balance["Rewards"] = nlohmann::json::array();
    });
    const std::string content = Screen + "BoardArea/Content";
    const auto outcome =
        Play("step 60\n" + Press(Banner + "/Play", 30) + Tree("top.json") + "step 150\n" +
             Tree("player.json") + OpenScreenFirstTimeTutorial() + Press(Screen + "BackButton", 30) +
             Press(Banner + "/Play", 1) + Tree("later.json") + "step 60\n" + Tree("slid.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto yOf = [&](const char* file, const std::string& path) {
        const nlohmann::json tree = Read(file);
        const nlohmann::json* node = Find(tree, path);
        return node ? (*node)["rect"].value("y", 0.0) : -1.0;
    };
    // Rects stand from their bottom edge up: the content's bottom far below
    // the view's while the board's top shows, on it once the first cell does.
    const double area = yOf("player.json", Screen + "BoardArea");
    EXPECT_LT(yOf("top.json", content), area - 1000) << "the board's top first";
    EXPECT_NEAR(yOf("player.json", content), area, 1) << "then its first cell";
    EXPECT_LT(yOf("later.json", content), area - 20) << "a later opening starts 30 below";
    EXPECT_GE(yOf("later.json", content), area - 30);
    EXPECT_NEAR(yOf("slid.json", content), area, 1) << "and slides to the player";
    // The roll button rises into place: 200 on the first visit, 10 later.
    const std::string roll = Screen + "RollButton";
    EXPECT_NEAR(yOf("top.json", roll), yOf("player.json", roll) - 200, 0.5);
    EXPECT_NEAR(yOf("later.json", roll), yOf("player.json", roll) - 10, 0.5);
    EXPECT_NEAR(yOf("slid.json", roll), yOf("player.json", roll), 0.5);
}

// In Arabic the result window mirrors itself: the race card's body keeps its
// racers from the right, and its numbers (the finish cell, each racer's cell
// and place) mirror back so that they read.
TEST_F(SnakesAndLaddersProgram, TheResultScreensRaceCardsNumbersReadInArabic) {
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    const ArabicDevice arabic;
    const std::string card = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/Card(Clone)";
    const std::string race = card + "/Content/Body/SnakesAndLaddersWinScreenWidget(Clone)/";
    const auto outcome =
        Play("step 30\n" + Press(MainMenu + "Content/Buttons/Start/StartButton", 60) +
             Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 600) +
             Press("WindowsCanvas/WalletsCollect(Clone)/SafeArea/ButtonParent/Collect", 300) +
             // The list pushed up, the card clear of the buttons' fade.
             "drag 187 300 187 600 20\nstep 30\n" + Tree("card.json") + Shot("card.png"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json shown = Read("card.json");
    ASSERT_NE(Find(shown, race + "Finish/Text"), nullptr) << "the race card on the result screen";
    // The last place stands at the right in the mirrored card.
    const auto xOf = [&](int item) {
        const nlohmann::json* node = Find(shown, race + "Item" + std::to_string(item));
        return node ? (*node)["rect"].value("x", 0.0) : -1.0;
    };
    EXPECT_GT(xOf(0), xOf(4)) << "the racers run from the right";
    const nlohmann::json* body = Find(shown, race.substr(0, race.size() - 1));
    ASSERT_NE(body, nullptr);
    const nlohmann::json& at = (*body)["rect"];
    const Corvane::Testing::PngRegion region{
        static_cast<int>(std::lround(at.value("x", 0.0))),
        667 - static_cast<int>(std::lround(at.value("y", 0.0) + at.value("height", 0.0))),
        static_cast<int>(std::lround(at.value("width", 0.0))),
        static_cast<int>(std::lround(at.value("height", 0.0)))};
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("card.png"), region,
                                                   "tallyrun_snl_result_card_ar.png", 8, 20);
}

// The result list scrolled down to the race card: the race opened from the
// card and closed again leaves the list where it stood, not at its top.
TEST_F(SnakesAndLaddersProgram, BackFromTheRaceOpenedFromAResultCardTheListKeepsItsScroll) {
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    ASSERT_EQ(Play("step 30\n").ExitCode, 0);
    Seed();
    const std::string list = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content";
    const auto outcome =
        Play("step 30\n" + Press(MainMenu + "Content/Buttons/Start/StartButton", 60) +
             Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 600) +
             Press("WindowsCanvas/WalletsCollect(Clone)/SafeArea/ButtonParent/Collect", 300) +
             "drag 187 300 187 600 20\nstep 60\n" + Tree("scrolled.json") +
             Press(list + "/Cards/Card(Clone)/Content/Header/Button", FirstOpeningFrames) +
             OpenScreenFirstTimeTutorial() + Press(Screen + "BackButton", 150) + Tree("back.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto listAt = [&](const char* file) -> std::optional<std::pair<double, double>> {
        const nlohmann::json tree = Read(file);
        const nlohmann::json* node = Find(tree, list);
        if (!node) {
            return std::nullopt;
        }
        return std::pair{(*node)["rect"].value("y", 0.0), (*node)["rect"].value("height", 0.0)};
    };
    const auto scrolled = listAt("scrolled.json");
    const auto back = listAt("back.json");
    ASSERT_TRUE(scrolled && back);
    // Rects stand from their bottom: at its top the list's top meets the
    // screen's.
    const double top = 667 - scrolled->second;
    ASSERT_GT(scrolled->first, top + 20) << "the drag scrolled the list";
    EXPECT_NEAR(back->first, scrolled->first, 1) << "the list kept its scroll";
    EXPECT_EQ(back->second, scrolled->second);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
