// The water sort module built into the game: the program starts with it in
// its event-module table, opens the module's files when the remote switch
// lets it run, plays a won game with the module listening, and runs an event
// the content tool seeded as downloaded or one the live-ops service names.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "events/framework/records/CdnResponse.h"
#include "fakes/FakeWebServices.h"
#include "fakes/events/FakeLiveOpsService.h"
#include "support/GoldenImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string GameWindow = "WindowsCanvas/GameWindowView(Clone)/";
const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string Banner =
    MainMenu + "Content/Banners/BannerStrip/Viewport/Content/EventBannerHolder/WaterSortBanner";
const std::string Wallet = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/WalletCard(Clone)";
const std::string CollectBadge =
    "WindowsCanvas/WalletsCollect(Clone)/SafeArea/Items/ItemsParent/RowTemplate(Clone)/RewardBadge(Clone)";

// Frames after the counter's tap to the rewarded tokens' flight: the
// desktop's advert counts down 3 s first.
constexpr int RewardedFlightFrames = 250;

std::string Press(const std::string& path, int frames) {
    return "press " + path + "\nstep " + std::to_string(frames) + "\n";
}

const std::string Screen = "WindowsCanvas/WaterSortEventScreen(Clone)";
const std::string Tutorial = "WindowsCanvas/CommonTutorialPopup(Clone)";

// The presses through the tutorial's three pages; its last one closes it.
std::string CloseTutorial() {
    return Press(Tutorial + "/Body/Next", 30) + Press(Tutorial + "/Body/Next", 30) +
           Press(Tutorial + "/Body/Next", 40);
}

class WaterSortProgram : public PlayerProgram {
protected:
    WaterSortProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    void RemoteConfig(const std::string& json) const {
        std::ofstream(data / "native" / "remote_config.json") << json;
    }
    // The framework's cached config with one downloaded event, as the
    // content tool writes it.
    void Seed() const { SeedFrom(TALLYRUN_WATERSORT_DATA); }
    // The test's content, copied aside for the test to change before
    // seeding it, with its sequence's initial moves set to `initialMoves`
    // when given.
    std::filesystem::path CopiedContent(std::optional<int> initialMoves = std::nullopt) const {
        const std::filesystem::path content = dir.Path() / "content";
        std::filesystem::copy(TALLYRUN_WATERSORT_DATA, content, std::filesystem::copy_options::recursive);
        if (initialMoves) {
            nlohmann::json sequence = ReadJson(content / "Sequence1.json");
            sequence["InitialMoves"] = *initialMoves;
            std::ofstream(content / "Sequence1.json") << sequence.dump();
        }
        return content;
    }
    // The content with two moves to start with, whose bundle uses the
    // rewarded module.
    std::filesystem::path RewardedContent() const {
        const std::filesystem::path content = CopiedContent(2);
        const std::filesystem::path bundlePath =
            content / "bundles" / "resources" / "WaterSortEventBundleData.asset.json";
        nlohmann::json bundle = ReadJson(bundlePath);
        bundle["UseRewardedModule"] = true;
        std::ofstream(bundlePath) << bundle.dump();
        return content;
    }
    // A sequence of copies of the first level, one a stage.
    void SeedFiveStages() const { SeedStages({1, 2, 3, 4, 5}); }
    // A sequence of copies of the first level, the nth in stage `stages[n]`.
    void SeedStages(const std::vector<int>& stages) const {
        const std::filesystem::path content = CopiedContent();
        const nlohmann::json first = ReadJson(content / "Level1.json");
        nlohmann::json sequence = ReadJson(content / "Sequence1.json");
        sequence["Sequence"] = nlohmann::json::array();
        for (int id = 1; id <= static_cast<int>(stages.size()); ++id) {
            nlohmann::json level = first;
            level["Id"] = id;
            std::ofstream(content / ("Level" + std::to_string(id) + ".json")) << level.dump();
            sequence["Sequence"].push_back({{"Id", id}, {"Stage", stages[static_cast<std::size_t>(id - 1)]}});
        }
        std::ofstream(content / "Sequence1.json") << sequence.dump();
        SeedFrom(content);
    }
    void SeedFrom(const std::filesystem::path& content) const {
        const auto seeded = Corvane::Tests::RunProgram(TALLYRUN_WATERSORT_TOOL,
                                                       {"seed", data.string(), "--from", content.string()});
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
    // The event went from new to active and started once.
    void ExpectStartedOnce() const {
        const auto states = Sent("lo_state");
        ASSERT_FALSE(states.empty());
        EXPECT_NE(states.front().find("\"state\":\"new\""), std::string::npos) << states.front();
        EXPECT_NE(states.back().find("\"state\":\"active\""), std::string::npos) << states.back();
        EXPECT_EQ(Sent("lo_start").size(), 1u);
    }
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.events.watersort";
    }
};

TEST_F(WaterSortProgram, TheGameStartsWithTheModuleAndPlaysAWonGame) {
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    const auto outcome = Play(
        "step 30\n" + Press(MainMenu + "Content/Buttons/Start/StartButton", 60) +
        Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 600) + Tree("won.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 6 event types"), std::string::npos)
        << said << "the game's holiday, book, croco quest, snakes and ladders and water sort";
    EXPECT_NE(said.find("events: no live-ops link, offline"), std::string::npos) << said;
    EXPECT_GT(std::filesystem::file_size(ModuleFolder() / "common_data"), 0u) << "written at the first start";
    EXPECT_NE(Read("won.json").dump().find("WinScreen"), std::string::npos) << "the won game reached its end";
}

TEST_F(WaterSortProgram, ASeededEventStartsAndEachWonGameCreditsItsMovesShownInTheWallet) {
    Seed();
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    const std::string win = Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 600);
    // The wallet's collect screen waits for its button before the win
    // screen's new game takes a tap.
    const auto outcome = Play(
        "step 30\n" + Press(MainMenu + "Content/Buttons/Start/StartButton", 60) + win + Tree("win.json") +
        Press("WindowsCanvas/WalletsCollect(Clone)/SafeArea/ButtonParent/Collect", 300) +
        Tree("collected.json") + Press("WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton", 60) + win);
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json won = Read("win.json");
    EXPECT_NE(Find(won, Wallet), nullptr) << "the event's wallet on the win screen";
    const nlohmann::json* badge = Find(won, CollectBadge + "/Amount/Text");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->value("text", ""), "+3") << "the moves this game brought";
    const nlohmann::json collected = Read("collected.json");
    const nlohmann::json* chip =
        Find(collected, Wallet + "/Content/Rows/RowTemplate(Clone)/WalletChip(Clone)/Amount");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->value("text", ""), "23") << "the first 20 moves and this game's 3";
    ExpectStartedOnce();
    const auto credits = Sent("lo_currency_got");
    ASSERT_EQ(credits.size(), 3u) << "the first moves, then one credit per won game";
    EXPECT_NE(credits[0].find("\"source\":\"\",\"uid\":1,\"value\":20"), std::string::npos) << credits[0];
    for (const std::size_t game : {1u, 2u}) {
        EXPECT_NE(credits[game].find("\"source\":\"0\""), std::string::npos) << credits[game];
        EXPECT_NE(credits[game].find("\"value\":3"), std::string::npos) << credits[game];
    }
    EXPECT_NE(credits[2].find("\"currency_count\":26"), std::string::npos) << credits[2];
}

// The seeded event's card stands in the main menu's banner strip with its
// texts, the package's first moves, a countdown and a play button a player
// can press.
TEST_F(WaterSortProgram, TheSeededEventsBannerStandsInTheMenuStripAndItsPlayButtonTakesAPress) {
    Seed();
    const auto outcome =
        Play("step 60\n" + Tree("menu.json") + Press(Banner + "/Default/Play", 30) + Tree("pressed.json"));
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
        {"/TopContent/Moves/Text", "20", "the sequence's first moves"},
        {"/TopContent/Timer/Text", "6d 23h", "the countdown to the event's end, in the banner's units"},
        {"/Title", "Water sort", "the banner bundle's texts"},
        {"/Default/Play/Label", "Play", "the banner bundle's texts"},
    };
    for (const Shown& part : parts) {
        const nlohmann::json* shown = Find(menu, Banner + part.Part);
        ASSERT_NE(shown, nullptr) << part.Part;
        EXPECT_EQ(shown->value("text", ""), part.Text) << part.Why;
    }
    EXPECT_EQ(Find(menu, Banner + "/Completed"), nullptr)
        << "the running event's completed content is hidden";
    // The press is heard (the banner's click is reported) and the event's
    // screen opens over the menu.
    EXPECT_NE(Find(Read("pressed.json"), "WindowsCanvas/WaterSortEventScreen(Clone)/Field"), nullptr);
    const auto clicks = Sent("lo_banner_click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_NE(clicks[0].find("ws_banner"), std::string::npos) << clicks[0];
    const auto onboarding = Sent("lo_onboarding");
    EXPECT_TRUE(std::ranges::any_of(onboarding, [](const std::string& line) {
        return line.find("\"1a\"") != std::string::npos;
    })) << "a first contact from the banner";
}

// A won game shows the event's stage card beside its wallet, starting above
// the result's buttons and their fade, its stage line readable on the card; the card's button opens the
// event's screen over the result screen, and the screen's back returns there. From the result's way home,
// once the event has timed out, the main menu's popup turn shows the time-over popup, whose button closes it.
TEST_F(WaterSortProgram,
       TheResultScreensStageCardOpensTheEventOverItAndAtTheMenuATimedOutEventShowsItsPopup) {
    Seed();
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    const std::string card =
        "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/Card(Clone)/Content";
    const std::string& screen = Screen;
    const std::string popup = "WindowsCanvas/CommonFinishPopup(Clone)/Body";
    const auto outcome =
        Play("step 30\n" + Press(MainMenu + "Content/Buttons/Start/StartButton", 60) +
             Press(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", 600) +
             Press("WindowsCanvas/WalletsCollect(Clone)/SafeArea/ButtonParent/Collect", 300) +
             Tree("shown.json") + "drag 187 300 187 600 20\nstep 30\n" + Tree("win.json") + Shot("win.png") +
             Press(card + "/Header/Button", 200) + Tree("pressed.json") + CloseTutorial() +
             Press(screen + "/Header/BackButton", 120) + Tree("back.json") +
             Press("WindowsCanvas/WinScreen(Clone)/Buttons/TransparentButton", 200) + Tree("menu.json") +
             "clock +8d\nstep 120\n" + Tree("late.json") + Shot("late.png") + Press(popup + "/Button", 120) +
             Tree("closed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json won = Read("win.json");
    struct Shown {
        std::string Path;
        const char* Text;
    };
    for (const Shown& shown : {Shown{card + "/Body/WaterSortWinScreenWidget(Clone)/Progress", "Stage 1 of 5"},
                               Shown{card + "/Header/Button/Label", "To the event"},
                               Shown{card + "/Header/Timer/Text", "6d 23h"}}) {
        const nlohmann::json* found = Find(won, shown.Path);
        ASSERT_NE(found, nullptr) << shown.Path;
        EXPECT_EQ(found->value("text", ""), shown.Text);
    }
    // As the result shows, before any scroll, the card starts above the
    // buttons' fade on a phone.
    const nlohmann::json first = Read("shown.json");
    const nlohmann::json* shownCard =
        Find(first, "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/Card(Clone)");
    const nlohmann::json* fade = Find(first, "WindowsCanvas/WinScreen(Clone)/OverlayBottomGradient");
    ASSERT_TRUE(shownCard && fade);
    const auto top = [](const nlohmann::json& e) {
        return e["rect"].value("y", 0.0) + e["rect"].value("height", 0.0);
    };
    EXPECT_GE(top(*shownCard), top(*fade) + 24) << "the card's header and stage line clear of the fade";
    const nlohmann::json* stage = Find(won, card + "/Body/WaterSortWinScreenWidget(Clone)");
    ASSERT_NE(stage, nullptr);
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("win.png"), RegionOf(*stage),
                                                   "tallyrun_watersort_result_card_stage.png", 8, 20);
    const nlohmann::json pressed = Read("pressed.json");
    EXPECT_NE(Find(pressed, screen + "/Field"), nullptr) << "the event's screen";
    EXPECT_EQ(Find(pressed, MainMenu + "Content"), nullptr) << "not the menu";
    const nlohmann::json back = Read("back.json");
    EXPECT_EQ(Find(back, screen + "/Field"), nullptr) << "the screen closed";
    EXPECT_NE(Find(back, card + "/Header/Button"), nullptr) << "back on the result screen";
    EXPECT_NE(Find(Read("menu.json"), MainMenu + "Content"), nullptr) << "the result's way home";
    const auto actions = Sent("lo_widget_action");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_NE(actions[0].find("\"type\":\"progress\""), std::string::npos) << actions[0];

    const nlohmann::json late = Read("late.json");
    for (const Shown& shown :
         {Shown{popup + "/Title", "Water sort"}, Shown{popup + "/Text", "The water sort event is over."},
          Shown{popup + "/TimeOver/TimeOverLine(Clone)/Text", "Time is up"},
          Shown{popup + "/Button/Label", "OK"}}) {
        const nlohmann::json* found = Find(late, shown.Path);
        ASSERT_NE(found, nullptr) << shown.Path;
        EXPECT_EQ(found->value("text", ""), shown.Text);
    }
    const nlohmann::json* picture = Find(late, popup + "/Content/TimeOverContent(Clone)/Picture");
    ASSERT_NE(picture, nullptr) << "the bundle's content";
    // The sample's package names no picture: the game's flask on the block.
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("late.png"), RegionOf(*picture),
                                                   "tallyrun_watersort_time_up_flask.png", 8, 20);
    EXPECT_EQ(Find(Read("closed.json"), popup), nullptr) << "its button closed it";
    const auto screens = Sent("lo_screen");
    ASSERT_FALSE(screens.empty());
    EXPECT_NE(screens.back().find("\"type\":\"g_event_time_over\""), std::string::npos) << screens.back();
    EXPECT_NE(screens.back().find("\"placement\":\"g_startscreen\""), std::string::npos) << screens.back();
}

// A saved levels package damaged between two runs: the start drops it (to
// be asked for again), keeps the event's progress and tells the player once
// that the event comes back online; the next start has nothing to drop and
// tells nothing.
TEST_F(WaterSortProgram, ADamagedPackageDroppedAtStartIsToldOnceAndNotAtTheNextStart) {
    Seed();
    const auto saved =
        data / "CorvaneData" / "resources" / "ops" / "com.corvane.events.core" / "packages-save";
    const auto levels = saved / "4_4";
    ASSERT_TRUE(std::filesystem::is_regular_file(levels));
    {
        std::ifstream in(levels, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GT(bytes.size(), 64u);
        for (std::size_t at = 16; at < bytes.size(); at += 7) {
            bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        }
        std::ofstream(levels, std::ios::binary | std::ios::trunc) << bytes;
    }
    const auto toasts = [](const nlohmann::json& tree) {
        int told = 0;
        for (const auto& entry : tree) {
            told += entry.value("text", "") == "An event will be back" ? 1 : 0;
        }
        return told;
    };
    const auto first = Play("step 120\n" + Tree("first.json"));
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    EXPECT_EQ(toasts(Read("first.json")), 1) << "told once at the start that dropped it";
    EXPECT_FALSE(std::filesystem::exists(levels)) << "dropped, to be asked for again";
    const auto second = Play("step 120\n" + Tree("second.json"));
    ASSERT_EQ(second.ExitCode, 0) << second.Err;
    EXPECT_EQ(toasts(Read("second.json")), 0) << "nothing dropped, nothing told";
}

// The result screen's stage card as a player sees it on a tablet upright and
// sideways and on a phone in Arabic: its header, button and stage line on
// the card, clear of the buttons' fade once the list is pushed up.
TEST_F(WaterSortProgram, TheResultScreensStageCardIsDrawnOnTabletsAndInArabic) {
    struct Case {
        int Width, Height;
        bool Arabic;
        const char* Golden;
    };
    for (const Case& c : {Case{768, 1024, false, "tallyrun_watersort_result_card_tablet.png"},
                          Case{1024, 768, false, "tallyrun_watersort_result_card_landscape.png"},
                          Case{375, 667, true, "tallyrun_watersort_result_card_ar.png"}}) {
        SCOPED_TRACE(c.Golden);
        std::filesystem::remove_all(data);
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
        Seed();
        RemoteConfig(R"({"runtime_debug_menu": 1})");
        std::optional<ArabicDevice> arabic;
        if (c.Arabic) {
            arabic.emplace();
        }
        const std::string x = std::to_string(c.Width / 2);
        const std::string collect = "WindowsCanvas/WalletsCollect(Clone)/SafeArea/ButtonParent/Collect";
        const auto outcome = Play(
            "step 30\n" + Press(MainMenu + "Content/Buttons/Start/StartButton", 60) +
                PressThenWait(GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton", collect) +
                Press(collect, 300) + "drag " + x + " " + std::to_string(c.Height * 45 / 100) + " " + x +
                " " + std::to_string(c.Height * 90 / 100) + " 20\nstep 30\n" + Tree("win.json") +
                Shot("win.png"),
            c.Width, c.Height);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const nlohmann::json won = Read("win.json");
        const std::string card = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/Card(Clone)";
        const nlohmann::json* stage =
            Find(won, card + "/Content/Body/WaterSortWinScreenWidget(Clone)/Progress");
        ASSERT_NE(stage, nullptr) << outcome.Out;
        EXPECT_FALSE(stage->value("text", "").empty());
        if (!c.Arabic) {
            EXPECT_EQ(stage->value("text", ""), "Stage 1 of 5");
        }
        const nlohmann::json* shown = Find(won, card);
        ASSERT_NE(shown, nullptr);
        const auto& at = (*shown)["rect"];
        const int top =
            c.Height - static_cast<int>(std::lround(at.value("y", 0.0) + at.value("height", 0.0)));
        ASSERT_GE(top, 0) << "the card is on the screen";
        ASSERT_LE(top + static_cast<int>(std::lround(at.value("height", 0.0))), c.Height);
        // The phone's width, centred, as the board and the buttons stand.
        EXPECT_NEAR(at.value("width", 0.0), 375, 1);
        EXPECT_NEAR(at.value("x", 0.0) + at.value("width", 0.0) / 2, c.Width / 2.0, 1);
        Corvane::Testing::ExpectPngRegionMatchesGolden(
            Picture("win.png"),
            {static_cast<int>(std::lround(at.value("x", 0.0))), top,
             static_cast<int>(std::lround(at.value("width", 0.0))),
             static_cast<int>(std::lround(at.value("height", 0.0)))},
            c.Golden, 8, 20);
    }
}

TEST_F(WaterSortProgram, TheRemoteSwitchKeepsTheModuleFromItsFiles) {
    RemoteConfig(R"({"events_watersort_enabled": 2})");
    const auto outcome = Play("step 60\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_FALSE(std::filesystem::exists(ModuleFolder())) << "a disabled module opens no file";
}

TEST_F(WaterSortProgram, ALaunchLinkOfTheModuleReachesItAndIsReported) {
    const std::filesystem::path script = dir.Path() / "link.txt";
    std::ofstream(script) << "step 60\n";
    const auto outcome =
        Corvane::Tests::RunProgram(program, {"--headless", "--frames", "1", "--data-dir", data.string(),
                                             "--script", script.string(), "--deeplink", "watersort://open"});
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
    EXPECT_NE(links[0].find("watersort://open"), std::string::npos) << links[0];
    EXPECT_NE(links[0].find("\"result\":0"), std::string::npos) << links[0];
}

// A link into the seeded event opens its screen over the level in play,
// whose back button returns to the menu once the tutorial is closed.
TEST_F(WaterSortProgram, ALinkIntoTheSeededEventOpensItsScreenAndBackReturnsToTheMenu) {
    Seed();
    const std::string screen = "WindowsCanvas/WaterSortEventScreen(Clone)";
    const std::filesystem::path script = dir.Path() / "link.txt";
    // The first visit's tutorial comes first; its last page's button closes it.
    const std::string tutorial = "WindowsCanvas/CommonTutorialPopup(Clone)/Body/Next";
    std::ofstream(script) << "step 90\n"
                          << Tree("screen.json") << "step 30\n"
                          << Press(tutorial, 30) << Press(tutorial, 30) << Press(tutorial, 40)
                          << Press(screen + "/Header/BackButton", 60) << Tree("back.json");
    const auto outcome =
        Corvane::Tests::RunProgram(program, {"--headless", "--frames", "1", "--data-dir", data.string(),
                                             "--script", script.string(), "--deeplink", "watersort://open"});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto links = Sent("lo_deeplink");
    ASSERT_EQ(links.size(), 1u) << outcome.Err;
    EXPECT_NE(links[0].find("\"result\":1"), std::string::npos) << links[0];
    const nlohmann::json shown = Read("screen.json");
    const nlohmann::json* title = Find(shown, screen + "/Header/Title");
    ASSERT_NE(title, nullptr) << outcome.Out;
    EXPECT_EQ(title->value("text", ""), "Water sort");
    const nlohmann::json* moves = Find(shown, screen + "/Moves/Text");
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(moves->value("text", ""), "20") << "the sequence's first moves";
    int flasks = 0;
    const std::string field = screen + "/Field/";
    for (const auto& entry : shown) {
        const std::string path = entry.value("path", "");
        flasks += path.starts_with(field + "Flask") && path.find('/', field.size()) == std::string::npos;
    }
    EXPECT_EQ(flasks, 3) << "the first level's three flasks";
    const auto onboarding = Sent("lo_onboarding");
    EXPECT_TRUE(std::ranges::any_of(onboarding, [](const std::string& line) {
        return line.find("\"1d\"") != std::string::npos;
    })) << "a first contact from a link";
    const nlohmann::json back = Read("back.json");
    EXPECT_EQ(Find(back, screen), nullptr);
    EXPECT_NE(Find(back, Banner), nullptr) << "the menu again";
}

// The event screen played in the game: the banner's Play opens it, the first
// visit's tutorial follows half a second later and its buttons close it,
// taps on the flasks pour (each pour spends a move) and the level's third
// pour wins it, after which the next level stands on the field. A second
// visit opens no tutorial.
// Taps on two flasks: a lift, then the pour into the second, waited out
// with the stars and stopper of a flask it completes.
std::string Pour(int from, int to) {
    return Press(Screen + "/Field/Flask" + std::to_string(from), 20) +
           Press(Screen + "/Field/Flask" + std::to_string(to), 150);
}

// The layers a flask shows, from the tree ("Layer", or "Layer[i]" among
// several).
int LayersOf(const nlohmann::json& tree, int flask) {
    const std::string layer = Screen + "/Field/Flask" + std::to_string(flask) + "/Inside/Liquid/Layer";
    return static_cast<int>(std::ranges::count_if(tree, [&](const nlohmann::json& e) {
        const std::string path = e.value("path", "");
        return path == layer || path.starts_with(layer + "[");
    }));
}

std::string MovesOf(const nlohmann::json& tree) {
    const nlohmann::json* moves = Find(tree, Screen + "/Moves/Text");
    return moves ? moves->value("text", "") : "none";
}

TEST_F(WaterSortProgram, TheScreenOpensItsTutorialOnTheFirstVisitAndPlaysTheLevelByTapsOnItsFlasks) {
    Seed();
    const auto outcome =
        Play("step 60\n" + Press(Banner + "/Default/Play", 10) + Tree("opened.json") + "step 30\n" +
             Tree("tutorial.json") + "step 30\n" + CloseTutorial() + Tree("closed.json") + Pour(0, 2) +
             Tree("poured.json") + Pour(1, 0) + Pour(1, 2) + "step 150\n" + Tree("filling.json") +
             "step 180\n" + Tree("won.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json opened = Read("opened.json");
    ASSERT_NE(Find(opened, Screen), nullptr) << outcome.Out;
    EXPECT_EQ(Find(opened, Tutorial), nullptr) << "the tutorial waits half a second";
    EXPECT_EQ((std::vector<int>{LayersOf(opened, 0), LayersOf(opened, 1), LayersOf(opened, 2)}),
              (std::vector<int>{4, 4, 0}))
        << "the first level's flasks";
    EXPECT_NE(Find(Read("tutorial.json"), Tutorial), nullptr);
    EXPECT_EQ(Find(Read("closed.json"), Tutorial), nullptr) << "its last page's button closes it";
    const nlohmann::json poured = Read("poured.json");
    EXPECT_EQ(MovesOf(poured), "19") << "a pour spends a move";
    EXPECT_EQ((std::vector<int>{LayersOf(poured, 0), LayersOf(poured, 1), LayersOf(poured, 2)}),
              (std::vector<int>{2, 4, 2}));
    // The watering can's gauge fills for the won level before the next one
    // swaps in.
    const nlohmann::json filling = Read("filling.json");
    EXPECT_EQ(Find(filling, Screen + "/Field/Flask4"), nullptr) << "not while the can fills its gauge";
    const nlohmann::json* levels = Find(filling, Screen + "/Garden/Gauge/Levels");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->value("text", ""), "1/2") << "one level of the stage's two";
    const nlohmann::json won = Read("won.json");
    EXPECT_EQ(MovesOf(won), "17");
    EXPECT_EQ(Sent("lo_level_start").size(), 1u);
    EXPECT_EQ(Sent("lo_level_finish").size(), 1u) << "the third pour won the level";
    const nlohmann::json* overlay = Find(won, Screen + "/Field/Overlay");
    EXPECT_TRUE(!overlay || !overlay->value("active", true)) << "the refresh is over";
    EXPECT_NE(Find(won, Screen + "/Field/Flask4"), nullptr)
        << "the second level's five flasks stand on the field";

    const auto again = Play("step 60\n" + Press(Banner + "/Default/Play", 60) + Tree("again.json"));
    ASSERT_EQ(again.ExitCode, 0) << again.Err;
    const nlohmann::json second = Read("again.json");
    EXPECT_NE(Find(second, Screen), nullptr);
    EXPECT_EQ(Find(second, Tutorial), nullptr) << "the tutorial was shown once";
    EXPECT_EQ(MovesOf(second), "17") << "the spent moves were saved";
}

// The level's played time runs on the game's clock while the screen shows
// (the first line fixes that clock, so frames add nothing): a level won 90
// seconds on reports them, and the next level starts from none.
TEST_F(WaterSortProgram, ALevelWonNinetySecondsOfGameClockLaterReportsThemAsItsTime) {
    Seed();
    const auto outcome =
        Play("clock +1s\nstep 60\n" + Press(Banner + "/Default/Play", 10) + "step 60\n" + CloseTutorial() +
             Pour(0, 2) + "clock +90s\nstep 2\n" + Pour(1, 0) + Pour(1, 2) + "step 330\n" + Tree("won.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    ASSERT_NE(Find(Read("won.json"), Screen + "/Field/Flask4"), nullptr) << "the second level stands";
    const auto finished = Sent("lo_level_finish");
    ASSERT_EQ(finished.size(), 1u) << outcome.Out;
    const std::string key = "\"time_1s\":";
    const std::size_t at = finished[0].find(key);
    ASSERT_NE(at, std::string::npos) << finished[0];
    const std::size_t digits = finished[0].find_first_of("0123456789", at + key.size());
    EXPECT_EQ(std::stoi(finished[0].substr(digits)), 90) << finished[0];
}

// The seeded event's sounds come from its resources bundle, and the
// module's buttons click with the sound its settings file names: the
// headless game prints each sound that starts to play.
TEST_F(WaterSortProgram, TheEventsSoundsAndTheButtonsClickAreHeardInTheGame) {
    Seed();
    const auto outcome = Play("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() +
                              Pour(0, 2) + Press(Screen + "/Header/BackButton", 60));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    std::vector<std::string> sounds;
    std::istringstream lines(outcome.Out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("sound ")) {
            sounds.push_back(line.substr(6));
        }
    }
    const std::string click = "UISecondaryButtonsPressed";
    // The banner's play, the tutorial's three pages, the flask lifted and
    // poured, the back button.
    EXPECT_EQ(sounds, (std::vector<std::string>{click, click, click, click, "WaterSortSelectFlask_1",
                                                "WaterSortPour_1", click}));
}

// With two moves to start with, the level's second pour spends the last
// one; a tap on a flask then opens the get-more-moves popup, whose cancel
// closes it over the screen. The info button opens the tutorial again.
TEST_F(WaterSortProgram, OutOfMovesAFlaskTapOpensTheGetMoreMovesPopupAndTheInfoButtonTheTutorial) {
    const std::filesystem::path content = CopiedContent(2);
    SeedFrom(content);
    const std::string popup = "WindowsCanvas/WaterSortGetMoreMovesPopup(Clone)";
    const auto outcome = Play(
        "step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + Pour(0, 2) + Pour(1, 0) +
        Tree("spent.json") + Press(Screen + "/Moves", 30) + Tree("counter.json") +
        Press(Screen + "/Field/Flask1", 40) + Tree("popup.json") + Press(popup + "/Body/CancelButton", 40) +
        Tree("cancelled.json") + Press(Screen + "/Header/InfoButton", 40) + Tree("info.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(MovesOf(Read("spent.json")), "0");
    EXPECT_EQ(Find(Read("counter.json"), popup), nullptr)
        << "without the rewarded module the counter offers nothing";
    const nlohmann::json shown = Read("popup.json");
    EXPECT_NE(Find(shown, popup), nullptr) << outcome.Out;
    EXPECT_NE(Find(shown, Screen), nullptr) << "the popup stands over the screen";
    const nlohmann::json cancelled = Read("cancelled.json");
    EXPECT_EQ(Find(cancelled, popup), nullptr);
    EXPECT_NE(Find(cancelled, Screen), nullptr);
    EXPECT_NE(Find(Read("info.json"), Tutorial), nullptr);
    const auto actions = Sent("g_event_screen");
    EXPECT_TRUE(std::ranges::any_of(actions, [](const std::string& line) {
        return line.find("g_event_get_more_moves") != std::string::npos;
    })) << "the offer is reported as the screen's action";
}

// An event whose bundle uses the rewarded module, on a device whose adverts
// complete: at 0 moves the counter shows its advert badge, and its tap
// plays the advert straight away, which brings the sequence's rewarded
// moves: they fly into the counter, one token a move, each landing with the
// coin sound, and their stack is gone once they are all in.
TEST_F(WaterSortProgram, AtNoMovesTheCounterOfARewardedEventPlaysTheAdvertForTheSequencesMoves) {
    const std::filesystem::path content = RewardedContent();
    SeedFrom(content);
    std::ofstream(data / "native" / "host.json") << R"({"rewarded": "complete"})";
    const auto outcome =
        Play("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + Pour(0, 2) + Pour(1, 0) +
             Tree("spent.json") + Press(Screen + "/Moves", 300) + Tree("rewarded.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json spent = Read("spent.json");
    EXPECT_EQ(MovesOf(spent), "0");
    EXPECT_NE(Find(spent, Screen + "/Moves/AdBadge"), nullptr) << "the counter offers the advert";
    const nlohmann::json rewarded = Read("rewarded.json");
    EXPECT_EQ(MovesOf(rewarded), "5") << "the sequence's MovesForRewarded";
    EXPECT_EQ(Find(rewarded, Screen + "/Moves/AdBadge"), nullptr);
    const nlohmann::json* stack = Find(rewarded, Screen + "/MovesIncome");
    EXPECT_TRUE(!stack || !stack->value("active", true)) << "the stack has flown";
    std::istringstream lines(outcome.Out);
    int coins = 0;
    for (std::string line; std::getline(lines, line);) {
        coins += line.starts_with("sound WaterSortCoin") ? 1 : 0;
    }
    EXPECT_EQ(coins, 5) << "a coin a landing token";
}

// The rewarded moves mid-flight from the counter's advert into it, on a
// phone, a tablet either way up and, mirrored, in Arabic; each a fresh
// player whose two moves are spent.
TEST_F(WaterSortProgram, TheRewardedMovesAreDrawnMidFlightAtEachSizeAndInArabic) {
    const std::filesystem::path content = RewardedContent();
    struct Case {
        int Width;
        int Height;
        bool Arabic;
        const char* Golden;
    };
    for (const Case& c : {Case{375, 667, false, "tallyrun_watersort_rewarded_flight_phone.png"},
                          Case{768, 1024, false, "tallyrun_watersort_rewarded_flight_tablet_portrait.png"},
                          Case{1024, 768, false, "tallyrun_watersort_rewarded_flight_tablet.png"},
                          Case{375, 667, true, "tallyrun_watersort_rewarded_flight_ar.png"}}) {
        SCOPED_TRACE(c.Golden);
        std::filesystem::remove_all(data);
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
        std::ofstream(data / "native" / "host.json") << R"({"rewarded": "complete"})";
        SeedFrom(content);
        std::optional<ArabicDevice> arabic;
        if (c.Arabic) {
            arabic.emplace();
        }
        const auto outcome = Play(
            "step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + Pour(0, 2) + Pour(1, 0) +
                Press(Screen + "/Moves", RewardedFlightFrames) + Tree("flight.json") + Shot("flight.png"),
            c.Width, c.Height);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const nlohmann::json flight = Read("flight.json");
        const nlohmann::json* stack = Find(flight, Screen + "/MovesIncome");
        ASSERT_NE(stack, nullptr);
        EXPECT_TRUE(stack->value("active", true)) << "the tokens are on their way";
        Corvane::Testing::ExpectPngMatchesGolden(Picture("flight.png"), c.Golden, 8, 300);
    }
}

// A sequence of five copies of the first level, one a stage: the last win
// completes the event, and after its pauses the reward popup opens over the
// screen; its button closes it and leads to the start screen.
TEST_F(WaterSortProgram, TheLastLevelsWinOpensTheRewardPopupAfterItsPausesAndItsCloseLeadsToTheStartScreen) {
    SeedFiveStages();
    const std::string reward = "WindowsCanvas/CommonRewardPopup(Clone)";
    const std::string win = Pour(0, 2) + Pour(1, 0) + Pour(1, 2);
    // Each win completes a stage: the can waters the flower before the next
    // level swaps in.
    const std::string watered = "step 600\n";
    const auto outcome =
        Play("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + win + watered + win +
             watered + win + watered + win + watered + win + "step 300\n" + Tree("paused.json") +
             "step 300\n" + Tree("reward.json") + Press(reward + "/Body/Next", 60) + Tree("closed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(Sent("lo_level_finish").size(), 5u);
    EXPECT_EQ(Find(Read("paused.json"), reward), nullptr) << "not before the pauses of the last level";
    const nlohmann::json shown = Read("reward.json");
    EXPECT_NE(Find(shown, reward), nullptr) << outcome.Out;
    EXPECT_EQ(MovesOf(shown), "5") << "fifteen pours spent";
    // The package names no picture for the award's page: the award itself
    // (offline, the game's drawn award) stands on its block, not a bare block.
    const auto award = std::ranges::find_if(shown, [&](const nlohmann::json& entry) {
        const std::string path = entry.value("path", "");
        return path.starts_with(reward) && path.ends_with("/Picture/Award");
    });
    EXPECT_NE(award, shown.end()) << "the award page's picture";
    const nlohmann::json closed = Read("closed.json");
    EXPECT_EQ(Find(closed, reward), nullptr);
    EXPECT_EQ(Find(closed, Screen), nullptr) << "the start screen follows";
}

// The checked-in screen script a developer runs on a freshly seeded folder:
// each of its presses is seen in the tree that follows it.
TEST_F(WaterSortProgram, TheScreenScriptPlaysTheFirstLevelAndReachesTheSecond) {
    // A folder of the seed alone: the game opens on its own tutorial.
    const std::filesystem::path fresh = dir.Path() / "fresh";
    const auto seeded = Corvane::Tests::RunProgram(
        TALLYRUN_WATERSORT_TOOL, {"seed", fresh.string(), "--from", TALLYRUN_WATERSORT_DATA});
    ASSERT_EQ(seeded.ExitCode, 0) << seeded.Err;
    const auto run =
        Corvane::Tests::RunProgram(program,
                                   {"--headless", "--frames", "1", "--data-dir", fresh.string(), "--script",
                                    std::string(TALLYRUN_TEST_DATA) + "/ws_screen.script"},
                                   dir.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto gauge = [](const nlohmann::json& tree) {
        const nlohmann::json* levels = Find(tree, Screen + "/Garden/Gauge/Levels");
        return levels ? levels->value("text", "") : "none";
    };
    EXPECT_NE(Find(Read("ws_screen_menu.json"), Banner), nullptr) << "the menu's strip holds the banner";
    EXPECT_NE(Find(Read("ws_screen_tutorial.json"), Tutorial), nullptr)
        << "its play opened the screen's tutorial";
    const nlohmann::json level1 = Read("ws_screen_level1.json");
    EXPECT_EQ(Find(level1, Tutorial), nullptr) << "its last page's button closed it";
    EXPECT_EQ(MovesOf(level1), "20");
    EXPECT_EQ(gauge(level1), "0/2");
    EXPECT_EQ(MovesOf(Read("ws_screen_poured.json")), "19");
    const nlohmann::json filling = Read("ws_screen_filling.json");
    EXPECT_EQ(gauge(filling), "1/2") << "the can fills its gauge for the won level";
    EXPECT_EQ(Find(filling, Screen + "/Field/Flask4"), nullptr);
    EXPECT_NE(Find(Read("ws_screen_level2.json"), Screen + "/Field/Flask4"), nullptr) << "the second level";
    EXPECT_NE(Find(Read("ws_screen_info.json"), Tutorial), nullptr) << "the info button's tutorial";
    EXPECT_EQ(Find(Read("ws_screen_back.json"), Screen), nullptr) << "back closed the screen";
}

// With interstitials filled and the event's switch on, a win inside a stage
// asks for the advert once: after the watering can has filled its gauge,
// before the next level swaps in.
TEST_F(WaterSortProgram, AWinInsideAStageShowsTheAdvertOnceAfterTheGaugeAndBeforeTheNextLevel) {
    Seed();
    RemoteConfig(R"({"ws_inter_enabled": 1})");
    std::ofstream(data / "native" / "host.json") << R"({"interstitial": true})";
    const std::string win = Pour(0, 2) + Pour(1, 0) + Pour(1, 2);
    const auto outcome = Play("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + win +
                              "step 120\n" + Tree("filling.json") + "step 200\n" + Tree("advert.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string advert = "DesktopAdvert";
    EXPECT_EQ(Find(Read("filling.json"), advert), nullptr) << "not while the gauge fills";
    EXPECT_NE(Find(Read("advert.json"), advert), nullptr);
    std::ifstream log(data / "native" / "services.log");
    const std::string services((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    const std::string call = R"("args":["watersort_win"],"call":"ShowInterstitial")";
    const auto first = services.find(call);
    ASSERT_NE(first, std::string::npos) << services;
    EXPECT_EQ(services.find(call, first + 1), std::string::npos) << "once";
}

// Five stages of one level each: the first win waters the flower into its
// second stage and moves the ruler to stage 2 of 5, drawn on a phone and,
// reopened, on a tablet in landscape.
TEST_F(WaterSortProgram, TheFirstStagesWinGrowsTheFlowerAndMovesTheRulerToStageTwoOfFive) {
    SeedFiveStages();
    const std::string win = Pour(0, 2) + Pour(1, 0) + Pour(1, 2);
    // The pours and the stoppers (2.4 s), the can's fill and watering with
    // the flower's grow and the ruler's move (6.4 s), the field's refresh.
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + Tree("stage1.json") + win +
        "step 600\n" + Tree("stage2.json") + Shot("stage2.png"));
    const auto label = [](const nlohmann::json& tree) {
        const nlohmann::json* text = Find(tree, Screen + "/Garden/Ruler/Stage/Text");
        return text ? text->value("text", "") : "none";
    };
    EXPECT_EQ(label(Read("stage1.json")), "Stage 1/5");
    const nlohmann::json stage2 = Read("stage2.json");
    EXPECT_EQ(label(stage2), "Stage 2/5");
    EXPECT_NE(Find(stage2, Screen + "/Field/Flask2"), nullptr) << "the next level stands on the field";
    Corvane::Testing::ExpectPngMatchesGolden(Picture("stage2.png"), "tallyrun_watersort_phone_stage2.png", 8,
                                             300);
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + "step 60\n" + Shot("tablet2.png"), 1024, 768);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("tablet2.png"), "tallyrun_watersort_tablet_stage2.png",
                                             8, 300);
}

// A first stage of two levels and four of one: the ruler's marks are numbered
// by stage as its label counts, and the can's gauge counts the levels of the
// stage it fills, starting again at each stage.
TEST_F(WaterSortProgram, TheRulersMarksNumberTheStagesAndTheCanCountsTheLevelsOfItsStage) {
    SeedStages({1, 1, 2, 3, 4, 5});
    const std::string win = Pour(0, 2) + Pour(1, 0) + Pour(1, 2) + "step 600\n";
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + Tree("first.json") + win +
        Tree("second.json") + win + Tree("stage2.json"));
    const auto text = [](const nlohmann::json& tree, const std::string& part) {
        const nlohmann::json* found = Find(tree, Screen + "/Garden/" + part);
        return found ? found->value("text", "") : "none";
    };
    const struct {
        const char* Tree;
        const char* Stage;
        const char* Gauge;
    } seen[] = {{"first.json", "Stage 1/5", "0/2"},
                {"second.json", "Stage 1/5", "1/2"},
                {"stage2.json", "Stage 2/5", "0/1"}};
    for (const auto& at : seen) {
        SCOPED_TRACE(at.Tree);
        const nlohmann::json tree = Read(at.Tree);
        EXPECT_EQ(text(tree, "Ruler/Stage/Text"), at.Stage);
        EXPECT_EQ(text(tree, "Gauge/Levels"), at.Gauge);
        for (int mark = 0; mark < 5; ++mark) {
            EXPECT_EQ(text(tree, "Ruler/Scale/Mark[" + std::to_string(mark) + "]/Number"),
                      std::to_string(mark + 1));
        }
    }
}

// Turning the device mid-pour finishes the pour at once, lays the level out
// across the new width and leaves the flasks answering taps.
TEST_F(WaterSortProgram, ARotationMidPourFinishesItAndTheFieldAnswersTapsAcrossTheNewWidth) {
    Seed();
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() +
        Press(Screen + "/Field/Flask0", 20) + Press(Screen + "/Field/Flask2", 8) +
        "resize 667 375\nstep 30\n" + Tree("turned.json") + Pour(1, 0) + Tree("poured.json"));
    const nlohmann::json turned = Read("turned.json");
    EXPECT_EQ((std::vector<int>{LayersOf(turned, 0), LayersOf(turned, 1), LayersOf(turned, 2)}),
              (std::vector<int>{2, 4, 2}))
        << "the pour is over";
    const nlohmann::json* middle = Find(turned, Screen + "/Field/Flask1");
    ASSERT_NE(middle, nullptr);
    const nlohmann::json& rect = (*middle)["rect"];
    EXPECT_NEAR(rect["x"].get<double>() + rect["width"].get<double>() / 2, 667 / 2.0, 2)
        << "the middle flask stands in the middle of the wider screen";
    const nlohmann::json poured = Read("poured.json");
    EXPECT_EQ(MovesOf(poured), "18") << "the taps still pour";
    EXPECT_EQ((std::vector<int>{LayersOf(poured, 0), LayersOf(poured, 1), LayersOf(poured, 2)}),
              (std::vector<int>{4, 2, 2}));
}

// The header counts down to the event's end under the title, in days and
// hours a week before it; once the end has passed the countdown is gone.
TEST_F(WaterSortProgram, TheHeaderCountsDownToTheEventsEndAndHidesItOnceItHasPassed) {
    Seed();
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + Tree("running.json") +
        "clock +8d\nstep 30\n" + Tree("ended.json"));
    const nlohmann::json running = Read("running.json");
    const nlohmann::json* countdown = Find(running, Screen + "/Header/Timer/Text");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->value("text", "").substr(0, 2), "6d") << countdown->value("text", "");
    const nlohmann::json ended = Read("ended.json");
    EXPECT_NE(Find(ended, Screen + "/Header/Title"), nullptr) << "the screen stays";
    EXPECT_EQ(Find(ended, Screen + "/Header/Timer"), nullptr);
}

// The event goes two days after its end: a screen still open on it closes
// to the start screen, and the banner is gone.
TEST_F(WaterSortProgram, AnEventThatGoesWhileItsScreenIsOpenClosesTheScreen) {
    Seed();
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + Tree("open.json") +
        "clock +10d\nstep 120\n" + Tree("gone.json"));
    ASSERT_NE(Find(Read("open.json"), Screen + "/Header/Title"), nullptr);
    const nlohmann::json gone = Read("gone.json");
    EXPECT_EQ(Find(gone, Screen + "/Header/Title"), nullptr) << "the screen closed";
    EXPECT_NE(Find(gone, MainMenu + "Content/Buttons/Start/StartButton"), nullptr) << "the start screen";
    EXPECT_EQ(Find(gone, Banner), nullptr);
}

// Turned into a short landscape window, the screen lays itself out again
// from its height: every flask whole on the screen below the garden and
// answering taps; turned back, the field stands as before.
TEST_F(WaterSortProgram, AShortLandscapeWindowKeepsEveryFlaskOnScreenBelowTheGardenAndTurnedBackAsBefore) {
    Seed();
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + "step 10\n" +
        Tree("tall.json") + "resize 667 375\nstep 30\n" + Tree("short.json") + Pour(0, 2) +
        Tree("poured.json") + "resize 375 667\nstep 30\n" + Tree("back.json"));
    const auto height = [](const nlohmann::json& tree, const std::string& path) {
        const nlohmann::json* found = Find(tree, path);
        return found ? (*found)["rect"]["height"].get<double>() : 0.0;
    };
    const nlohmann::json shorter = Read("short.json");
    const nlohmann::json* garden = Find(shorter, Screen + "/Garden");
    ASSERT_NE(garden, nullptr);
    // The tree's rectangles stand on their lower edge, y upwards.
    const double gardenBottom = (*garden)["rect"]["y"].get<double>();
    for (int flask = 0; flask < 3; ++flask) {
        SCOPED_TRACE(flask);
        const nlohmann::json* view = Find(shorter, Screen + "/Field/Flask" + std::to_string(flask));
        ASSERT_NE(view, nullptr);
        const nlohmann::json& rect = (*view)["rect"];
        EXPECT_LE(rect["y"].get<double>() + rect["height"].get<double>(), gardenBottom + 1)
            << "below the garden";
        EXPECT_GE(rect["y"].get<double>(), 0) << "above the bottom";
        EXPECT_TRUE(view->value("reachable", false));
    }
    EXPECT_EQ(MovesOf(Read("poured.json")), "19") << "the shrunk flasks still pour";
    EXPECT_NEAR(height(Read("back.json"), Screen + "/Field/Flask0"),
                height(Read("tall.json"), Screen + "/Field/Flask0"), 1)
        << "full size again";
}

// Turning the device while the watering can fills its gauge ends the
// animation at rest: the next level is laid out at once, the gauge shows
// the won level and the taps pour again.
TEST_F(WaterSortProgram, ARotationDuringTheCansFillLaysOutTheNextLevelAndTheTapsPourAgain) {
    Seed();
    const std::string win = Pour(0, 2) + Pour(1, 0) + Pour(1, 2);
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + win + "step 60\n" +
        Tree("filling.json") + "resize 667 375\nstep 30\n" + Tree("turned.json") + Pour(0, 3) +
        Tree("poured.json"));
    EXPECT_EQ(Find(Read("filling.json"), Screen + "/Field/Flask4"), nullptr) << "still the first level";
    const nlohmann::json turned = Read("turned.json");
    EXPECT_NE(Find(turned, Screen + "/Field/Flask4"), nullptr)
        << "the second level, laid out for the new width";
    const nlohmann::json* levels = Find(turned, Screen + "/Garden/Gauge/Levels");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->value("text", ""), "1/2");
    EXPECT_EQ(MovesOf(turned), "17");
    EXPECT_EQ(MovesOf(Read("poured.json")), "16") << "the taps pour again";
}

// The services log's lines of adverts `call`, in order.
std::vector<std::string> AdvertCalls(const std::filesystem::path& data, const std::string& call) {
    std::ifstream log(data / "native" / "services.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        if (line.find("\"call\":\"" + call + "\"") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

// With a banner filled, the screen shows the event's bottom banner once it
// takes taps, in the strip its layout keeps under the field; the banner
// gives way while the watering can fills its gauge for a won level, comes
// back after it, and back hides it with the screen.
TEST_F(WaterSortProgram, TheScreenShowsTheEventsBottomBannerUnderTheFieldWhileItTakesTaps) {
    Seed();
    std::ofstream(data / "native" / "host.json") << R"({"banner": true})";
    const std::string win = Pour(0, 2) + Pour(1, 0) + Pour(1, 2);
    const auto outcome =
        Play("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + Tree("shown.json") + win +
             "step 60\n" + Tree("filling.json") + "step 400\n" + Tree("next.json") +
             Press(Screen + "/Header/BackButton", 60) + Tree("back.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string strip = "DesktopBanner/Strip";
    const nlohmann::json shown = Read("shown.json");
    const nlohmann::json* banner = Find(shown, strip);
    ASSERT_NE(banner, nullptr) << "the event's banner over the screen";
    const double top = (*banner)["rect"]["y"].get<double>() + (*banner)["rect"]["height"].get<double>();
    for (int flask = 0; flask < 3; ++flask) {
        const nlohmann::json* view = Find(shown, Screen + "/Field/Flask" + std::to_string(flask));
        ASSERT_NE(view, nullptr);
        EXPECT_GE((*view)["rect"]["y"].get<double>(), top) << "flask " << flask << " above the banner";
    }
    const auto shows = AdvertCalls(data, "ShowBanner");
    ASSERT_FALSE(shows.empty());
    EXPECT_NE(shows.front().find("watersort_bottom"), std::string::npos) << shows.front();
    EXPECT_EQ(Find(Read("filling.json"), strip), nullptr) << "not while the can fills";
    EXPECT_NE(Find(Read("next.json"), strip), nullptr) << "back for the next level";
    EXPECT_EQ(Find(Read("back.json"), Screen), nullptr);
    EXPECT_GE(AdvertCalls(data, "HideBanner").size(), 2u) << "for the can, then with the screen";
}

// The screen comes out from under its overlay and goes back under it: just
// after the banner's press the overlay covers it and fades away before the
// screen takes taps; back covers it again before the menu returns.
TEST_F(WaterSortProgram, TheScreenOpensFromUnderItsOverlayAndClosesUnderIt) {
    Seed();
    // The tree lists the objects that are active.
    const std::string fade = Screen + "/Fade/Image";
    const auto outcome =
        Play("step 60\n" + Press(Banner + "/Default/Play", 3) + Tree("opening.json") + "step 60\n" +
             Tree("open.json") + CloseTutorial() + Press(Screen + "/Header/BackButton", 3) +
             Tree("closing.json") + "step 60\n" + Tree("closed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json opening = Read("opening.json");
    ASSERT_NE(Find(opening, Screen), nullptr) << outcome.Out;
    EXPECT_NE(Find(opening, fade), nullptr) << "the overlay over the opening screen";
    EXPECT_EQ(Find(Read("open.json"), fade), nullptr) << "faded away";
    const nlohmann::json closing = Read("closing.json");
    ASSERT_NE(Find(closing, Screen), nullptr) << "the screen waits for its overlay";
    EXPECT_NE(Find(closing, fade), nullptr) << "the overlay covers it";
    EXPECT_EQ(Find(Read("closed.json"), Screen), nullptr);
}

// A turn while the watering can fills its gauge: over the frames that
// follow, the screen is laid out again for the new size and the can stands
// back at its place in the resized garden.
TEST_F(WaterSortProgram, AfterATurnTheCanStandsAtItsPlaceInTheGardenLaidOutForTheNewSize) {
    Seed();
    const std::string win = Pour(0, 2) + Pour(1, 0) + Pour(1, 2);
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + win + "step 20\n" +
        "resize 667 375\nstep 4\n" + Tree("turned.json"));
    const nlohmann::json turned = Read("turned.json");
    const auto middle = [&turned](const std::string& path) {
        const nlohmann::json* found = Find(turned, path);
        EXPECT_NE(found, nullptr) << path;
        if (!found) {
            return std::pair{0.0, 0.0};
        }
        const nlohmann::json& r = (*found)["rect"];
        return std::pair{r["x"].get<double>() + r["width"].get<double>() / 2,
                         r["y"].get<double>() + r["height"].get<double>() / 2};
    };
    const auto place = middle(Screen + "/Garden/Can");
    const auto can = middle(Screen + "/Garden/Can/WateringCan");
    EXPECT_NEAR(can.first, place.first, 1);
    EXPECT_NEAR(can.second, place.second, 1);
    const nlohmann::json* garden = Find(turned, Screen + "/Garden");
    ASSERT_NE(garden, nullptr);
    EXPECT_NEAR((*garden)["rect"]["width"].get<double>(), 667, 1) << "the garden across the new width";
}

// In Arabic (the device's language, from the environment) the screen is
// mirrored: the can on the right, the ruler left of the pot; the garden's
// labels and the title still read forward.
TEST_F(WaterSortProgram, InArabicTheMirroredGardenKeepsItsLabelsReadingForward) {
    SeedFiveStages();
    const char* lang = std::getenv("LANG");
    const std::string previous = lang ? lang : "";
    ::setenv("LANG", "ar_EG.UTF-8", 1);
    const auto outcome = Play("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() +
                              "step 30\n" + Tree("ar.json") + Shot("ar.png"));
    if (lang) {
        ::setenv("LANG", previous.c_str(), 1);
    } else {
        ::unsetenv("LANG");
    }
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json tree = Read("ar.json");
    const nlohmann::json* can = Find(tree, Screen + "/Garden/Can");
    const nlohmann::json* pot = Find(tree, Screen + "/Garden/Pot");
    ASSERT_NE(can, nullptr);
    ASSERT_NE(pot, nullptr);
    EXPECT_GT((*can)["rect"]["x"].get<double>(), (*pot)["rect"]["x"].get<double>()) << "mirrored";
    Corvane::Testing::ExpectPngMatchesGolden(Picture("ar.png"), "tallyrun_watersort_phone_ar.png", 8, 300);
}

// The field as a player sees it: the first level's flasks in the palette,
// and the pouring flask turned over its target with its liquid level and
// clipped to the glass (phone); on a tablet in landscape, the level as that
// pour left it (the data folder is kept between runs).
TEST_F(WaterSortProgram, TheFieldIsDrawnAtRestAndMidPourOnAPhoneAndAtRestOnATablet) {
    Seed();
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + CloseTutorial() + "step 30\n" + Shot("rest.png") +
        Press(Screen + "/Field/Flask0", 20) + Press(Screen + "/Field/Flask2", 24) + Shot("pour.png"));
    Corvane::Testing::ExpectPngMatchesGolden(Picture("rest.png"), "tallyrun_watersort_phone_field.png", 8,
                                             200);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("pour.png"), "tallyrun_watersort_phone_pour.png", 8,
                                             300);
    Run("step 60\n" + Press(Banner + "/Default/Play", 80) + "step 30\n" + Shot("tablet.png"), 1024, 768);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("tablet.png"), "tallyrun_watersort_tablet_field.png", 8,
                                             300);
}

// The field takes the values of the device kind: a phone's follows its
// width, a tablet's has its own size in each orientation, with more slots
// in a row in landscape.
TEST_F(WaterSortProgram, TheFieldTakesTheValuesOfThePhoneOrTheTabletsOrientation) {
    Seed();
    struct Case {
        int Width;
        int Height;
        double FieldWidth;
        double FieldHeight;
        double FlaskWidth;
    };
    for (const Case& c :
         {Case{375, 667, 374, 361, (374 - 5 * 20) / 6.0}, Case{768, 1024, 440, 430, (440 - 5 * 24) / 6.0},
          Case{1024, 768, 480, 360, (480 - 6 * 20) / 7.0}}) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        // The tutorial shows on the first opening only: the data folder is kept.
        Run("step 60\n" + Press(Banner + "/Default/Play", 80) + (c.Width == 375 ? CloseTutorial() : "") +
                "step 30\n" + Tree("field.json"),
            c.Width, c.Height);
        const nlohmann::json tree = Read("field.json");
        const nlohmann::json* field = Find(tree, Screen + "/Field");
        const nlohmann::json* flask = Find(tree, Screen + "/Field/Flask0");
        ASSERT_NE(field, nullptr);
        ASSERT_NE(flask, nullptr);
        EXPECT_NEAR((*field)["rect"]["width"].get<double>(), c.FieldWidth, 0.01);
        EXPECT_NEAR((*field)["rect"]["height"].get<double>(), c.FieldHeight, 0.01);
        EXPECT_NEAR((*flask)["rect"]["width"].get<double>(), c.FlaskWidth, 0.01);
    }
}

// The game on the live-ops service over loopback: its master config names
// the content tool's event, and the content host sends the four packages.
class LiveOpsWaterSortProgram : public WaterSortProgram {
protected:
    using FakeLiveOpsService = Events::Core::Testing::FakeLiveOpsService;

    LiveOpsWaterSortProgram() {
        std::ofstream(data / "native" / "server_settings.json")
            << R"({"links": [{"moduleName": "events.core", "link": ")" << server.Url("") << R"("}]})";
        Events::Core::Records::CdnResponse hosts{
            .Success = true, .Content = std::make_shared<Events::Core::Records::CdnContent>(), .Errors = {}};
        hosts.Content->Api = {server.Url("/cdn/")};
        liveOps.AnswerCdn({FakeLiveOpsService::Container(hosts)});
    }
    ~LiveOpsWaterSortProgram() override { server.Release(); }

    // The seeded folder's master config and packages become the service's
    // answers; the player's folder keeps none of them.
    void Serve() {
        const std::filesystem::path seeded = dir.Path() / "seeded";
        const auto outcome = Corvane::Tests::RunProgram(
            TALLYRUN_WATERSORT_TOOL, {"seed", seeded.string(), "--from", TALLYRUN_WATERSORT_DATA});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(seeded)) {
            const std::filesystem::path& path = entry.path();
            if (path.filename() == "master_config") {
                liveOps.AnswerConfig({FakeLiveOpsService::Raw(Bytes(path))});
            } else if (path.parent_path().filename() == "packages-save") {
                // "<type>_<id>", sent from "watersort/<type>.cvr".
                const std::string name = path.filename().string();
                const std::string url = "/cdn/watersort/" + name.substr(0, name.find('_')) + ".cvr";
                server.Route("GET", url, {FakeLiveOpsService::Raw(Bytes(path))});
                packageUrls.push_back(url);
            }
        }
        ASSERT_EQ(packageUrls.size(), 4u) << "banner, resources, texts and levels";
    }
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Corvane::Tests::FakeWebServices server;
    FakeLiveOpsService liveOps{server};
    std::vector<std::string> packageUrls;
};

TEST_F(LiveOpsWaterSortProgram, TheServicesEventDownloadsItsPackagesAndStarts) {
    Serve();
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    // The first run takes the master config; the event downloads its
    // packages beside the frames, so on a loaded machine a later run may be
    // the one that finishes them.
    for (int run = 0; run < 5 && Sent("lo_start").empty(); ++run) {
        const auto outcome = Play("step 600\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    }
    EXPECT_GE(liveOps.ConfigCount(), 1u);
    for (const std::string& url : packageUrls) {
        EXPECT_GE(server.RequestCount(url), 1u) << url << " comes from the content host";
    }
    EXPECT_TRUE(Sent("lo_validation_error").empty()) << "the four packages pass their checks";
    ExpectStartedOnce();
    const auto credits = Sent("lo_currency_got");
    ASSERT_EQ(credits.size(), 1u) << "the first moves";
    EXPECT_NE(credits[0].find("\"source\":\"\",\"uid\":1,\"value\":20"), std::string::npos) << credits[0];
}

// A link into the running event while its levels package is coming in
// again (its saved copy is gone) shows the framework's loading screen
// instead of nothing, and no event screen.
TEST_F(LiveOpsWaterSortProgram, ALinkIntoAnEventWhosePackageIsStillComingShowsTheLoadingScreen) {
    Serve();
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    for (int run = 0; run < 5 && Sent("lo_start").empty(); ++run) {
        ASSERT_EQ(Play("step 600\n").ExitCode, 0);
    }
    ExpectStartedOnce();
    std::size_t removed = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.path().parent_path().filename() == "packages-save" &&
            entry.path().filename().string().starts_with("4_")) {
            removed += std::filesystem::remove(entry.path()) ? 1 : 0;
        }
    }
    ASSERT_EQ(removed, 1u) << "the saved levels package";
    Corvane::Tests::FakeWebServices::Reply silent;
    silent.mode = Corvane::Tests::FakeWebServices::Mode::Silent;
    for (const std::string& url : packageUrls) {
        if (url.ends_with("/4.cvr")) {
            server.Route("GET", url, {silent});
        }
    }
    const std::string loading = "WindowsCanvas/EventsLoadingPopup(Clone)";
    const std::filesystem::path script = dir.Path() / "link.txt";
    std::ofstream(script) << "await " << loading << "\nstep 30\n" << Tree("loading.json");
    const auto outcome =
        Corvane::Tests::RunProgram(program, {"--headless", "--frames", "1", "--data-dir", data.string(),
                                             "--script", script.string(), "--deeplink", "watersort://open"});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json shown = Read("loading.json");
    EXPECT_NE(Find(shown, loading), nullptr);
    EXPECT_EQ(Find(shown, Screen), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
