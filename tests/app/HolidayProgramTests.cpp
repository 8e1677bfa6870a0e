// The holiday module built into the game: the program starts with it first
// in its event-module table, counts the matches of a default game for an
// event installed by tallyrun-events, finishes and closes it as the script's
// clock moves on, and keeps it from its files when the remote switch turns
// it off.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "support/GoldenImage.h"
#include "support/Program.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

// The daily challenge banner's date, first in the strip: the day the test
// runs on, so it is left out of the pictures.
const Corvane::Testing::PngRegion BannerDate{27, 473, 108, 40};
// The result screen's picture of the board's first two rows, while the
// card's gift flies (the list scrolled to the card) and at rest. The rows'
// crossed digits reach a few pixels below them as they fade.
const Corvane::Testing::PngRegion ResultBoardRows{58, 100, 258, 70};
const Corvane::Testing::PngRegion RestingResultBoardRows{58, 154, 258, 60};

const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string Banner =
    MainMenu + "Content/Banners/BannerStrip/Viewport/Content/EventBannerHolder/EventPreparationBanner";
const std::string Screen = "WindowsCanvas/EventPreparationScreen(Clone)";
const std::string ScreenPlay = Screen + "/BottomContent/ActionButton";
const std::string Tutorial = "WindowsCanvas/CommonTutorialPopup(Clone)/Body/";
const std::string Promo = "WindowsCanvas/CommonPromoPopup(Clone)/Body";
const std::string Finish = "WindowsCanvas/CommonFinishPopup(Clone)/Body";
const std::string GameWindow = "WindowsCanvas/GameWindowView(Clone)/";
const std::string Win = GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton";
const std::string MakeMove = GameWindow + "RuntimeDebugMenuContainer/RuntimeDebugMenu/MakeMoveButton";
// After an event's won game its one button goes back to the menu.
const std::string WinScreenMain = "WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton";

std::string Press(const std::string& path, int frames = 30) {
    return "press " + path + "\nstep " + std::to_string(frames) + "\n";
}

// One row of pairs: 1 and 9 side by side, nine wide from x 22 in steps of 41.
// The script's y runs up from the bottom: the board's first row is at 517,
// each next one 41 lower. With the developer menu on, its buttons cover the
// last two columns.
std::string TapPair(int first, int row = 0) {
    const std::string y = " " + std::to_string(517 - 41 * row) + "\n";
    return "tap " + std::to_string(22 + 41 * first) + y + "step 2\ntap " +
           std::to_string(22 + 41 * (first + 1)) + y + "step 30\n";
}

// The same pair pressed through the tree: the board's cells in reading
// order, wherever the window's size puts them.
std::string PressPair(int first, int row = 0) {
    const std::string cells =
        "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/CellView(Clone)[";
    const int cell = 9 * row + first;
    return "press " + cells + std::to_string(cell) + "]\nstep 2\npress " + cells + std::to_string(cell + 1) +
           "]\nstep 30\n";
}

// A window's size, a phone's unless a test says otherwise.
struct WindowSize {
    int Width = 375;
    int Height = 667;
};

class HolidayProgram : public PlayerProgram {
protected:
    HolidayProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    void RemoteConfig(const std::string& json) const {
        std::ofstream(data / "native" / "remote_config.json") << json;
    }
    // The fixture's event 9001 (score points, steps of 3 and 4) as if it
    // had been downloaded.
    void Install(const char* fixture = TALLYRUN_TEST_DATA "/events/holiday/scorepoints") const {
        const auto installed = Corvane::Tests::RunProgram(TALLYRUN_EVENTS_TOOL,
                                                          {"install", fixture, "--data-dir", data.string()});
        ASSERT_EQ(installed.ExitCode, 0) << installed.Err;
    }
    // The install, then a start whose promo popup the player closes.
    void InstallPastThePromo(const char* fixture = TALLYRUN_TEST_DATA "/events/holiday/scorepoints",
                             WindowSize size = {}) {
        Install(fixture);
        Run("step 60\npress " + Promo + "/Buttons/Ok\nstep 30\n", size.Width, size.Height);
    }
    // A run opened with `link`, as a tap on a notification or a web link does.
    Corvane::Tests::ProgramOutcome PlayLinked(const std::string& link, const std::string& script) {
        const std::filesystem::path file = dir.Path() / ("linked" + std::to_string(++runs) + ".txt");
        std::ofstream(file) << script;
        return Corvane::Tests::RunProgram(program,
                                          {"--headless", "--frames", "1", "--data-dir", data.string(),
                                           "--script", file.string(), "--deeplink", link});
    }
    std::vector<std::string> Holiday(const std::string& name) const {
        std::vector<std::string> sent;
        for (const auto& entry : Events(Log(), name)) {
            const auto& params = entry.value("params", nlohmann::json::object());
            sent.push_back(params.value("lo_type", "") + " " + std::to_string(params.value("stage", 0)) +
                           " " + params.value("reason", ""));
        }
        return sent;
    }
    // The "state" of each "lo_state" of the module.
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const auto& entry : Events(Log(), "lo_state")) {
            states.push_back(entry.value("params", nlohmann::json::object()).value("state", ""));
        }
        return states;
    }
    // The screen's first opening, whose tutorial the player reads, and back.
    void OpenTheScreenPastItsTutorial(WindowSize size = {}) {
        const auto opened = Play("step 30\n" + Press(Banner, 60) + Press(Tutorial + "Next", 120) +
                                     Press(Screen + "/BackButton"),
                                 size.Width, size.Height);
        ASSERT_EQ(opened.ExitCode, 0) << opened.Err;
    }
    // Seven matches on a 3-row first-session board win both stages of the
    // score-points event, then the developer Win ends the game; `then` runs
    // on the result screen. The cells are pressed through the tree, so the
    // one script serves every window size.
    Corvane::Tests::ProgramOutcome WinTheWholeEvent(const std::string& then,
                                                    const char* fixture = TALLYRUN_TEST_DATA
                                                    "/events/holiday/scorepoints",
                                                    WindowSize size = {}) {
        PrepareTheWholeEvent(fixture, size);
        return WinThePreparedEvent(then, size);
    }
    // The runs before the winning game: a game left on the board of pairs,
    // the event installed past its promo and its screen's tutorial read.
    void PrepareTheWholeEvent(const char* fixture, WindowSize size = {}) {
        RemoteConfig(nlohmann::json{{"runtime_debug_menu", 1},
                                    {"first_session_enabled", 1},
                                    {"first_session_field", Gameplay::BoardDataSerializer::SerializeToBase64(
                                                                OpenBoard("191919191191919191191919191"),
                                                                Gameplay::BoardDataSerializer::NoAddsCount)}}
                         .dump());
        Run("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 30\n" + PressPair(0) +
                "key escape\nstep 30\n",
            size.Width, size.Height);
        InstallPastThePromo(fixture, size);
        OpenTheScreenPastItsTutorial(size);
    }
    // The game of seven matches and the developer Win, on a prepared event.
    Corvane::Tests::ProgramOutcome WinThePreparedEvent(const std::string& then, WindowSize size = {}) {
        return Play("step 30\npress " + MainMenu +
                        "Content/Buttons/ContinueRestart/ContinueButton\nstep 30\n" + PressPair(2) +
                        PressPair(4) + PressPair(0, 1) + PressPair(2, 1) + PressPair(4, 1) + PressPair(0, 2) +
                        PressPair(2, 2) + Press(Win, 600) + then,
                    size.Width, size.Height);
    }
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.event.preparation";
    }
};

TEST_F(HolidayProgram, TheGameStartsWithTheModuleAndPlaysADefaultGame) {
    const auto outcome = Play("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 60\n" +
                              Tree("game.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 6 event types"), std::string::npos) << said;
    EXPECT_EQ(said.find("holiday: no packages or timers"), std::string::npos) << said;
    EXPECT_NE(Read("game.json").dump().find("GameWindowView"), std::string::npos) << "Start opened a game";
}

TEST_F(HolidayProgram, AnInstalledEventCountsTheMatchesOfADefaultGame) {
    std::ofstream(data / "native" / "remote_config.json") << nlohmann::json{
        {"first_session_enabled", 1},
        {"first_session_field",
         Gameplay::BoardDataSerializer::SerializeToBase64(
             OpenBoard("191919191191919191"),
             Gameplay::BoardDataSerializer::NoAddsCount)}}.dump();
    // A first start, before the event exists, leaves a game in progress on
    // the board of pairs.
    Run("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 30\n" + TapPair(0) +
        "key escape\nstep 30\n");
    InstallPastThePromo();
    const auto outcome =
        Play("step 30\npress " + MainMenu + "Content/Buttons/ContinueRestart/ContinueButton\nstep 30\n" +
             TapPair(2) + TapPair(4) + "step 30\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_TRUE(Holiday("lo_stage_finish").empty()) << "two matches are short of the first step";
    Play("step 30\npress " + MainMenu + "Content/Buttons/ContinueRestart/ContinueButton\nstep 30\n" +
         TapPair(6) + "step 30\n");
    EXPECT_EQ(Holiday("lo_stage_finish"), (std::vector<std::string>{"holiday 1 "})) << "the third match";
    // The clock is the run's own, so both steps go in one run: the finish,
    // then two days on the close.
    Play("step 10\nclock +8d\nstep 30\nclock +2d\nstep 30\n");
    const auto states = States();
    EXPECT_NE(std::find(states.begin(), states.end(), "finished"), states.end());
    EXPECT_EQ(Holiday("lo_finish"), (std::vector<std::string>{"holiday 1 time"}));
}

TEST_F(HolidayProgram, AnEventInstalledBeforeTheFirstStartRunsAtIt) {
    Install();
    const auto outcome = Play("step 30\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto states = States();
    EXPECT_NE(std::find(states.begin(), states.end(), "active"), states.end())
        << "no module's first start drops the installed config";
    EXPECT_TRUE(std::filesystem::exists(data / "CorvaneData" / "resources" / "ops" /
                                        "com.corvane.events.core" / "master_config"));
}

TEST_F(HolidayProgram, TheRemoteSwitchKeepsTheModuleFromItsFiles) {
    for (const char* value : {"0", "2"}) {
        SCOPED_TRACE(value);
        std::filesystem::remove_all(ModuleFolder());
        RemoteConfig(std::string(R"({"events_preparation_enabled": )") + value + "}");
        const auto outcome = Play("step 60\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_FALSE(std::filesystem::exists(ModuleFolder())) << "a disabled module opens no file";
    }
}

// The installed event's card stands in the menu strip with its texts and
// countdown; a press opens the event's screen, whose tutorial comes first
// at the first visit, whose help opens it again, whose play starts a game
// and whose back leads to the menu again.
TEST_F(HolidayProgram, TheBannerOpensTheEventScreenWhosePlayAndBackButtonsWork) {
    InstallPastThePromo();
    const auto backed = Play("step 60\n" + Tree("menu.json") + Shot("menu.png") + Press(Banner, 60) +
                             Tree("first.json") + Press(Tutorial + "Next", 120) + Tree("screen.json") +
                             Press(Screen + "/HelpButton") + Tree("help.json") + Press(Tutorial + "Next") +
                             Press(Screen + "/BackButton") + Tree("back.json"));
    ASSERT_EQ(backed.ExitCode, 0) << backed.Err;
    const nlohmann::json menu = Read("menu.json");
    ASSERT_NE(Find(menu, Banner), nullptr) << backed.Out;
    const nlohmann::json* title = Find(menu, Banner + "/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->value("text", ""), "Winter Holiday") << "the Banner package's texts";
    const nlohmann::json* timer = Find(menu, Banner + "/Timer/Text");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->value("text", ""), "6d 23h") << "the countdown to the event's end";
    Corvane::Testing::ExpectPngMatchesGoldenOutside(Picture("menu.png"), {BannerDate},
                                                    "tallyrun_holiday_banner_phone.png", 8, 60);

    EXPECT_NE(Find(Read("first.json"), Tutorial + "Next"), nullptr) << "the first visit opens the tutorial";
    const nlohmann::json screen = Read("screen.json");
    const nlohmann::json* heading = Find(screen, Screen + "/Title");
    ASSERT_NE(heading, nullptr) << "the banner opened the event's screen";
    EXPECT_EQ(heading->value("text", ""), "Winter Holiday");
    EXPECT_EQ(Find(screen, Tutorial + "Next"), nullptr) << "its button closed the tutorial";
    const nlohmann::json* play = Find(screen, ScreenPlay + "/Label");
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->value("text", "").empty()) << "the action button's text";
    EXPECT_NE(Find(Read("help.json"), Tutorial + "Next"), nullptr) << "help opens the tutorial";
    EXPECT_EQ(Find(Read("back.json"), Screen), nullptr) << "back closed it";
    EXPECT_NE(Find(Read("back.json"), Banner), nullptr) << "the menu is there again";
    EXPECT_EQ(Events(Log(), "lo_banner_click").size(), 1U);

    const auto played = Play("step 60\n" + Press(Banner, 120) + Press(ScreenPlay, 60) + Tree("game.json"));
    ASSERT_EQ(played.ExitCode, 0) << played.Err;
    EXPECT_NE(Read("game.json").dump().find("GameWindowView"), std::string::npos) << "play started a game";
}

// An event level played from the event's screen comes back to it: after the
// win screen's button, which says so, the menu scene reopens the
// placeholder, not the menu.
TEST_F(HolidayProgram, AWonLevelFromTheEventScreenReturnsToIt) {
    InstallPastThePromo(TALLYRUN_TEST_DATA "/events/holiday/levels");
    RemoteConfig(R"({"runtime_debug_menu": 1})");
    const auto outcome =
        Play("step 60\n" + Press(Banner, 60) + Press(Tutorial + "Next", 120) + Press(ScreenPlay, 400) +
             Press(Win, 600) + Tree("result.json") + Press(WinScreenMain, 120) + Tree("returned.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json result = Read("result.json");
    ASSERT_NE(Find(result, "WindowsCanvas/WinScreen(Clone)"), nullptr) << outcome.Out;
    for (const auto& [path, text] :
         {std::pair<std::string, const char*>{"Scroll/Viewport/Content/Title", "Level completed!"},
          {"Buttons/OpaqueButton/Label", "To the event"}}) {
        const nlohmann::json* shown = Find(result, "WindowsCanvas/WinScreen(Clone)/" + path);
        ASSERT_NE(shown, nullptr) << path;
        EXPECT_EQ(shown->value("text", ""), text) << path;
    }
    EXPECT_NE(Find(Read("returned.json"), Screen), nullptr) << outcome.Out;
    EXPECT_EQ(Find(Read("returned.json"), "WindowsCanvas/GameWindowView(Clone)"), nullptr);
}

// The score-points event's first steps and counted games as they reach the
// analytics log: the banner, the tutorial's page, a default game won after
// two matches (its report with the score it earned), and a game given up
// through the menu's restart, which counts as lost and starts the next.
TEST_F(HolidayProgram, TheOnboardingAndTheCountedGamesReachTheAnalyticsLog) {
    RemoteConfig(nlohmann::json{{"runtime_debug_menu", 1},
                                {"first_session_enabled", 1},
                                {"first_session_field", Gameplay::BoardDataSerializer::SerializeToBase64(
                                                            OpenBoard("191919191191919191"),
                                                            Gameplay::BoardDataSerializer::NoAddsCount)}}
                     .dump());
    // A game on the board of pairs, left before the event came.
    const std::string start = "step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 30\n";
    Run(start + TapPair(0) + "key escape\nstep 30\n");
    InstallPastThePromo();
    OpenTheScreenPastItsTutorial();
    const auto won =
        Play("step 30\npress " + MainMenu + "Content/Buttons/ContinueRestart/ContinueButton\nstep 30\n" +
             TapPair(2) + TapPair(4) + PressThenWait(Win, WinScreenMain));
    ASSERT_EQ(won.ExitCode, 0) << won.Err;
    const auto lost = Play(start + Press(MakeMove) + "key escape\nstep 30\n" +
                           Press(MainMenu + "Content/Buttons/ContinueRestart/RestartButton") +
                           Press("WindowsCanvas/GameRestart(Clone)/Card/Restart", 60));
    ASSERT_EQ(lost.ExitCode, 0) << lost.Err;

    std::vector<std::string> steps;
    for (const auto& entry : Events(Log(), "lo_onboarding")) {
        steps.push_back(entry.value("params", nlohmann::json::object()).value("step", ""));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"1.1", "2", "3", "3.1", "4", "5"}));
    const auto params = [this](const char* name) {
        std::vector<nlohmann::json> sent;
        for (const auto& entry : Events(Log(), name)) {
            sent.push_back(entry.value("params", nlohmann::json::object()));
            EXPECT_EQ(sent.back().value("lo_type", ""), "holiday") << name;
            EXPECT_EQ(sent.back().value("lo_progress_source", ""), "cross_levels_score") << name;
        }
        return sent;
    };
    // The continued game, the new one, and the one the restart starts.
    EXPECT_EQ(params("lo_level_start").size(), 3U);
    const auto finished = params("lo_level_finish");
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_GT(finished[0].value("score_earned", 0), 0) << finished[0].dump();
    const auto given = params("lo_level_lose");
    ASSERT_EQ(given.size(), 1U);
    EXPECT_EQ(given[0].value("score_earned", -1), 0) << given[0].dump();
}

// A link naming the event opens its screen at the start.
TEST_F(HolidayProgram, ALinkToTheEventOpensItsScreen) {
    InstallPastThePromo();
    const auto outcome = PlayLinked("game://preparation?eventid=9001", "step 90\n" + Tree("linked.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(Find(Read("linked.json"), Screen), nullptr) << outcome.Out;
    const auto links = Events(Log(), "lo_deeplink");
    ASSERT_EQ(links.size(), 1U);
    EXPECT_EQ(links[0].value("params", nlohmann::json::object()).value("result", -1), 1);
}

// With notifications on, going to the background plans the event's
// reminders with the Banner package's texts.
TEST_F(HolidayProgram, TheBackgroundPlansTheEventsReminders) {
    InstallPastThePromo();
    std::ofstream(data / "native" / "host.json") << R"({"notifications": true})";
    Run("step 10\nnative CLApplicationStateChanged {\"state\":\"background\"}\nstep 2\n"
        "native CLApplicationStateChanged {\"state\":\"foreground\"}\nstep 2\n");
    const nlohmann::json saved = ReadJson(data / "native" / "notifications.json");
    ASSERT_TRUE(saved.is_object());
    std::vector<std::string> titles;
    for (const nlohmann::json& reminder : saved.value("notifications", nlohmann::json::array())) {
        const std::string title = reminder.value("title", "");
        if (title == "The winter town waits" || title == "Three days left" || title == "Five days left" ||
            title == "Last day of the holiday" || title == "The winter holiday has begun") {
            titles.push_back(title);
        }
    }
    EXPECT_GE(titles.size(), 3U) << saved.dump();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Last day of the holiday"), titles.end())
        << saved.dump();
}

// The promo popup comes once, at the first start screen after the install,
// with the event's texts and countdown; its play opens the event's screen.
TEST_F(HolidayProgram, ThePromoPopupShowsOnceAndItsPlayOpensTheEventScreen) {
    Install();
    const auto outcome = Play("step 60\n" + Tree("promo.json") + Shot("promo.png") +
                              Press(Promo + "/Buttons/Play") + Tree("screen.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json promo = Read("promo.json");
    struct Shown {
        const char* Part;
        const char* Text;
    };
    for (const Shown& part : {Shown{"/Title", "Winter Holiday"}, Shown{"/Countdown/Chip/Text", "6d 23h"},
                              Shown{"/Buttons/Play/Label", "Play"}, Shown{"/Buttons/Ok/Label", "OK"}}) {
        const nlohmann::json* shown = Find(promo, Promo + part.Part);
        ASSERT_NE(shown, nullptr) << part.Part;
        EXPECT_EQ(shown->value("text", ""), part.Text) << part.Part;
    }
    Corvane::Testing::ExpectPngMatchesGolden(Picture("promo.png"), "tallyrun_holiday_promo_phone.png", 8, 60);
    EXPECT_NE(Find(Read("screen.json"), Screen), nullptr) << "play opened the event's screen";
    std::vector<std::string> steps;
    for (const auto& entry : Events(Log(), "lo_onboarding")) {
        steps.push_back(entry.value("params", nlohmann::json::object()).value("step", ""));
    }
    EXPECT_NE(std::find(steps.begin(), steps.end(), "1.3"), steps.end());

    Run("step 60\n" + Tree("again.json"));
    EXPECT_EQ(Find(Read("again.json"), Promo), nullptr) << "once";
}

// A week on, the lost event's popup tells the player the time is up over
// its picture; its button closes it and the event with it.
TEST_F(HolidayProgram, AWeekOnTheLosePopupsButtonClosesTheEvent) {
    InstallPastThePromo();
    const auto outcome = Play("step 30\nclock +8d\nstep 90\n" + Tree("lost.json") + Shot("lost.png") +
                              Press(Finish + "/Button") + Tree("closed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json lost = Read("lost.json");
    const nlohmann::json* text = Find(lost, Finish + "/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->value("text", ""), "Time is up!");
    EXPECT_NE(Find(lost, Finish + "/Content/EventPreparationTimeUpContent(Clone)/Picture/Gift"), nullptr)
        << "the time-up popup's own middle";
    Corvane::Testing::ExpectPngMatchesGoldenOutside(Picture("lost.png"), {BannerDate},
                                                    "tallyrun_holiday_lose_phone.png", 8, 60);
    EXPECT_EQ(Find(Read("closed.json"), Finish), nullptr);
    EXPECT_EQ(Holiday("lo_finish"), (std::vector<std::string>{"holiday 0 time"}));
}

// A default game won from the developer menu: the result screen shows the
// holiday's card, its counter of the stage under way.
TEST_F(HolidayProgram, AWonDefaultGameShowsTheHolidayCardOnTheResultScreen) {
    // A game in progress on a board of pairs, from before the event came.
    RemoteConfig(nlohmann::json{{"runtime_debug_menu", 1},
                                {"first_session_enabled", 1},
                                {"first_session_field", Gameplay::BoardDataSerializer::SerializeToBase64(
                                                            OpenBoard("191919191191919191"),
                                                            Gameplay::BoardDataSerializer::NoAddsCount)}}
                     .dump());
    Run("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 30\n" + TapPair(0) +
        "key escape\nstep 30\n");
    InstallPastThePromo();
    // Two matches count for the event, then the developer menu wins the game.
    const auto outcome =
        Play("step 30\npress " + MainMenu + "Content/Buttons/ContinueRestart/ContinueButton\nstep 30\n" +
             TapPair(2) + TapPair(4) + Press(Win, 600) + Tree("won.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string tree = Read("won.json").dump();
    const auto card = tree.find("HolidayCard");
    ASSERT_NE(card, std::string::npos) << outcome.Err;
    const std::string body = tree.substr(card);
    EXPECT_NE(body.find("HolidayCardBody"), std::string::npos);
    EXPECT_NE(body.find("\"2/3\""), std::string::npos)
        << "two points of the first stage's three: " << body.substr(0, 3000);
    EXPECT_NE(body.find("\"Gifts 0 of 2\""), std::string::npos)
        << "the card's texts are the event's: " << body.substr(0, 3000);
}

// Three matches of a default game win the first stage; the screen opened
// again flies the stage's gift to the street, puts up its decoration and
// moves the panel on to the next stage's "0/4".
TEST_F(HolidayProgram, AStageWonInAGamePlaysItsGiftAndDecorationWhenTheScreenOpensAgain) {
    RemoteConfig(nlohmann::json{{"first_session_enabled", 1},
                                {"first_session_field", Gameplay::BoardDataSerializer::SerializeToBase64(
                                                            OpenBoard("191919191191919191"),
                                                            Gameplay::BoardDataSerializer::NoAddsCount)}}
                     .dump());
    Run("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 30\n" + TapPair(0) +
        "key escape\nstep 30\n");
    InstallPastThePromo();
    const std::string panel = Screen + "/BottomContent/Steps/Viewport/Content";
    const auto opened =
        Play("step 30\n" + Press(Banner, 60) + Press(Tutorial + "Next", 120) + Tree("before.json") +
             Shot("screen_opening.png") + Press(Screen + "/BackButton"));
    ASSERT_EQ(opened.ExitCode, 0) << opened.Err;
    EXPECT_NE(Read("before.json").dump().find("\"0/3\""), std::string::npos) << "the first stage under way";
    const auto played =
        Play("step 30\npress " + MainMenu + "Content/Buttons/ContinueRestart/ContinueButton\nstep 30\n" +
             TapPair(2) + TapPair(4) + TapPair(6) + "key escape\nstep 60\n" + Press(Banner, 73) +
             Shot("screen_flight.png") + "step 400\n" + Tree("after.json") + Shot("screen_after.png"));
    ASSERT_EQ(played.ExitCode, 0) << played.Err;
    EXPECT_EQ(Holiday("lo_stage_finish"), (std::vector<std::string>{"holiday 1 "}));
    const std::string after = Read("after.json").dump();
    EXPECT_NE(after.find("\"0/4\""), std::string::npos) << "the panel moved on to the next stage";
    for (const char* shot : {"screen_opening", "screen_flight", "screen_after"}) {
        Corvane::Testing::ExpectPngMatchesGolden(Picture((std::string(shot) + ".png").c_str()),
                                                 std::string("tallyrun_holiday_") + shot + "_phone.png", 8,
                                                 60);
    }
}

// With "pfh_tost_enabled" the match that completes the first stage shows
// the holiday's bubble and then its card, its bar full, in the game window.
TEST_F(HolidayProgram, TheMatchThatCompletesAStageShowsTheBubbleAndCardInTheGameWindowWhenSwitchedOn) {
    RemoteConfig(nlohmann::json{{"pfh_tost_enabled", 1},
                                {"first_session_enabled", 1},
                                {"first_session_field", Gameplay::BoardDataSerializer::SerializeToBase64(
                                                            OpenBoard("191919191191919191"),
                                                            Gameplay::BoardDataSerializer::NoAddsCount)}}
                     .dump());
    Run("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 30\n" + TapPair(0) +
        "key escape\nstep 30\n");
    InstallPastThePromo();
    const auto played =
        Play("step 30\npress " + MainMenu + "Content/Buttons/ContinueRestart/ContinueButton\nstep 30\n" +
             TapPair(2) + TapPair(4) + "step 20\n" + Tree("before.json") + TapPair(6) + "step 20\n" +
             Tree("bubble.json") + Shot("widget_bubble.png") + "step 100\n" + Tree("card.json") +
             Shot("widget_card.png"));
    ASSERT_EQ(played.ExitCode, 0) << played.Err;
    const std::string widget = GameWindow + "WidgetContainer/";
    EXPECT_EQ(Find(Read("before.json"), widget + "HolidayGameScreenMessage"), nullptr)
        << "two points end no stage";
    EXPECT_NE(Find(Read("bubble.json"), widget + "HolidayGameScreenMessage"), nullptr) << played.Err;
    const nlohmann::json card = Read("card.json");
    ASSERT_NE(Find(card, widget + "HolidayGameScreenCard"), nullptr);
    const nlohmann::json* fill = Find(card, widget + "HolidayGameScreenCard/Body/Progress/Bar/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->at("rect").value("width", 0.0), 180.0) << "the completed stage's bar is full";
    // The texts come from the event's Resources texts.
    const auto text = [](const nlohmann::json& tree, const std::string& path) {
        const nlohmann::json* node = Find(tree, path);
        return node ? node->value("text", "<no text>") : "<missing>";
    };
    EXPECT_EQ(text(Read("bubble.json"), widget + "HolidayGameScreenMessage/Title"),
              "<alpha=#CC>+<alpha=#FF>3<alpha=#CC> points");
    EXPECT_EQ(text(card, widget + "HolidayGameScreenCard/Body/Progress/Title"), "3/3");
    EXPECT_EQ(text(card, widget + "HolidayGameScreenCard/Body/Progress/Text"), "Gifts 0 of 2");
    for (const char* shot : {"widget_bubble", "widget_card"}) {
        Corvane::Testing::ExpectPngMatchesGolden(Picture((std::string(shot) + ".png").c_str()),
                                                 std::string("tallyrun_holiday_") + shot + "_phone.png", 8,
                                                 60);
    }
}

// The screen on a tablet in landscape shows the field's side pictures.
TEST_F(HolidayProgram, TheScreenOnATabletShowsTheFieldsSides) {
    InstallPastThePromo();
    const std::string script = "step 30\n" + Press(Banner, 60) + Press(Tutorial + "Next", 120) +
                               Tree("screen.json") + Shot("screen.png");
    const auto tablet = Play(script, 1024, 768);
    ASSERT_EQ(tablet.ExitCode, 0) << tablet.Err;
    ASSERT_NE(Find(Read("screen.json"), Screen + "/Field/Left"), nullptr);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("screen.png"), "tallyrun_holiday_screen_tablet.png", 8,
                                             60);
}

// The levels event's package holds its tablet sides as the score-points
// one does: on a tablet its screen opens with them.
TEST_F(HolidayProgram, TheLevelsEventsScreenOnATabletShowsTheFieldsSides) {
    InstallPastThePromo(TALLYRUN_TEST_DATA "/events/holiday/levels", {1024, 768});
    const auto tablet = Play(
        "step 30\n" + Press(Banner, 60) + Press(Tutorial + "Next", 120) + Tree("screen.json"), 1024, 768);
    ASSERT_EQ(tablet.ExitCode, 0) << tablet.Err;
    const nlohmann::json screen = Read("screen.json");
    ASSERT_NE(Find(screen, Screen), nullptr) << "the screen opened\n" << tablet.Out;
    for (const char* side : {"/Field/Left", "/Field/Right"}) {
        EXPECT_NE(Find(screen, Screen + side), nullptr) << side;
    }
}

// A game that completes the first stage (two matches and the developer
// menu's move) and is then won: the result screen's card ends the stage,
// flies its gift to its button and shows the next stage.
TEST_F(HolidayProgram, TheResultScreensCardFliesTheGiftOfAStageWonInTheGame) {
    RemoteConfig(nlohmann::json{{"runtime_debug_menu", 1},
                                {"first_session_enabled", 1},
                                {"first_session_field", Gameplay::BoardDataSerializer::SerializeToBase64(
                                                            OpenBoard("191919191191919191"),
                                                            Gameplay::BoardDataSerializer::NoAddsCount)}}
                     .dump());
    Run("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 30\n" + TapPair(0) +
        "key escape\nstep 30\n");
    InstallPastThePromo();
    // The picture is taken a fixed count of frames after the flying gift
    // shows, each step waiting for what it presses: how long the machine
    // takes to get there never moves it.
    const std::string cells =
        "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/CellView(Clone)[";
    const std::string flyingGift =
        "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/HolidayCard(Clone)/"
        "Content/Body/HolidayCardBody(Clone)/Gift(Clone)";
    const auto outcome =
        Play("wait " + MainMenu + "Content/Buttons/ContinueRestart/ContinueButton\n" +
             PressThenWait(MainMenu + "Content/Buttons/ContinueRestart/ContinueButton", cells + "5]") +
             PressPair(2) + PressPair(4) + "wait " + MakeMove + "\n" + Press(MakeMove, 30) + "wait " + Win +
             "\n" + PressThenWait(Win, flyingGift) + "step 37\n" + Shot("card_flight.png") + "step 286\n" +
             Tree("won.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string tree = Read("won.json").dump();
    EXPECT_NE(tree.find("\"0/4\""), std::string::npos) << "the next stage's counter";
    // The gift half way to the card's button, under the result screen's
    // confetti (which falls the same way every time); the board's crossed
    // cells fade on the real clock, so their rows are left out.
    Corvane::Testing::ExpectPngMatchesGoldenOutside(Picture("card_flight.png"), {ResultBoardRows},
                                                    "tallyrun_holiday_card_flight_phone.png", 8, 60);
}
// Seven matches win both stages of the event and the game is then won from
// the developer menu: the result screen's card turns to its completed look,
// and the menu shows the event's finish popup.
TEST_F(HolidayProgram, SevenMatchesWinTheWholeEventOnTheResultCardAndTheMenu) {
    const auto won = WinTheWholeEvent(Tree("won.json") + Shot("card_completed.png"));
    ASSERT_EQ(won.ExitCode, 0) << won.Err;
    const nlohmann::json shown = Read("won.json");
    ASSERT_NE(shown.dump().find("HolidayCard"), std::string::npos) << won.Err;
    // The gift, bar, title and counter give way to the completed mark, its
    // line and its check box.
    const std::string body =
        "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/HolidayCard(Clone)/Content/Body/"
        "HolidayCardBody(Clone)/";
    EXPECT_NE(Find(shown, body + "Completed/Mark"), nullptr);
    EXPECT_NE(Find(shown, body + "Checkbox"), nullptr);
    const nlohmann::json* line = Find(shown, body + "Completed/Text");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->value("text", ""), "The town is ready");
    for (const char* gone : {"Title", "Text", "Gift", "Progress"}) {
        EXPECT_EQ(Find(shown, body + gone), nullptr) << gone;
    }
    Corvane::Testing::ExpectPngMatchesGoldenOutside(Picture("card_completed.png"), {RestingResultBoardRows},
                                                    "tallyrun_holiday_card_completed_phone.png", 8, 60);
    const auto menu = Play("step 400\n" + Tree("menu.json") + Shot("finish_won.png"));
    ASSERT_EQ(menu.ExitCode, 0) << menu.Err;
    ASSERT_NE(Find(Read("menu.json"), Finish), nullptr) << menu.Err;
    Corvane::Testing::ExpectPngMatchesGolden(Picture("finish_won.png"),
                                             "tallyrun_holiday_finish_won_phone.png", 8, 60);
    EXPECT_EQ(Holiday("lo_stage_finish"), (std::vector<std::string>{"holiday 1 ", "holiday 2 "}));
}

// The result card's completed look as a player sees it on a tablet upright
// and sideways, and on a phone in Arabic: the mark, its line and the check
// box on the card, which lies on the screen.
TEST_F(HolidayProgram, TheCompletedCardIsDrawnOnTabletsAndInArabic) {
    struct Case {
        WindowSize At;
        bool Arabic;
        const char* Golden;
    };
    const std::string card =
        "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/HolidayCard(Clone)";
    // The runs before the winning game leave the same files at any size and
    // in any language: they run once, and each case wins from a copy.
    PrepareTheWholeEvent(TALLYRUN_TEST_DATA "/events/holiday/scorepoints");
    const std::filesystem::path prepared = dir.Path() / "prepared";
    std::filesystem::copy(data, prepared, std::filesystem::copy_options::recursive);
    for (const Case& c : {Case{{768, 1024}, false, "tallyrun_holiday_card_completed_tablet.png"},
                          Case{{1024, 768}, false, "tallyrun_holiday_card_completed_landscape.png"},
                          Case{{375, 667}, true, "tallyrun_holiday_card_completed_ar.png"}}) {
        SCOPED_TRACE(c.Golden);
        std::filesystem::remove_all(data);
        std::filesystem::copy(prepared, data, std::filesystem::copy_options::recursive);
        std::optional<ArabicDevice> arabic;
        if (c.Arabic) {
            arabic.emplace();
        }
        const auto won = WinThePreparedEvent(Tree("won.json") + Shot("card.png"), c.At);
        ASSERT_EQ(won.ExitCode, 0) << won.Err;
        const nlohmann::json shown = Read("won.json");
        const std::string body = card + "/Content/Body/HolidayCardBody(Clone)/";
        ASSERT_NE(Find(shown, body + "Completed/Mark"), nullptr) << won.Err;
        EXPECT_NE(Find(shown, body + "Checkbox"), nullptr);
        const nlohmann::json* line = Find(shown, body + "Completed/Text");
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(line->value("text", "").empty());
        if (!c.Arabic) {
            EXPECT_EQ(line->value("text", ""), "The town is ready");
        }
        EXPECT_EQ(Find(shown, body + "Gift"), nullptr) << "the gift gave way to the mark";
        EXPECT_EQ(Holiday("lo_stage_finish"), (std::vector<std::string>{"holiday 1 ", "holiday 2 "}));
        const nlohmann::json* at = Find(shown, card);
        ASSERT_NE(at, nullptr);
        const auto& rect = (*at)["rect"];
        const int top =
            c.At.Height - static_cast<int>(std::lround(rect.value("y", 0.0) + rect.value("height", 0.0)));
        ASSERT_GE(top, 0) << "the card is on the screen";
        const int height = static_cast<int>(std::lround(rect.value("height", 0.0)));
        ASSERT_LE(top + height, c.At.Height);
        // The phone's width, centred, as the board and the buttons stand.
        EXPECT_NEAR(rect.value("width", 0.0), 375, 1);
        EXPECT_NEAR(rect.value("x", 0.0) + rect.value("width", 0.0) / 2, c.At.Width / 2.0, 1);
        Corvane::Testing::ExpectPngRegionMatchesGolden(
            Picture("card.png"),
            {static_cast<int>(std::lround(rect.value("x", 0.0))), top,
             static_cast<int>(std::lround(rect.value("width", 0.0))), height},
            c.Golden, 8, 20);
    }
}

// The first stage won on a phone; the screen opened on a tablet flies its
// gift over the wide field.
TEST_F(HolidayProgram, OnATabletTheScreenFliesTheGiftOfAStageWonInTheGame) {
    RemoteConfig(nlohmann::json{{"first_session_enabled", 1},
                                {"first_session_field", Gameplay::BoardDataSerializer::SerializeToBase64(
                                                            OpenBoard("191919191191919191"),
                                                            Gameplay::BoardDataSerializer::NoAddsCount)}}
                     .dump());
    Run("step 30\npress " + MainMenu + "Content/Buttons/Start/StartButton\nstep 30\n" + TapPair(0) +
        "key escape\nstep 30\n");
    InstallPastThePromo();
    OpenTheScreenPastItsTutorial();
    const auto played =
        Play("step 30\npress " + MainMenu + "Content/Buttons/ContinueRestart/ContinueButton\nstep 30\n" +
             TapPair(2) + TapPair(4) + TapPair(6) + "key escape\nstep 60\n");
    ASSERT_EQ(played.ExitCode, 0) << played.Err;
    const auto tablet = Play("step 30\n" + Press(Banner, 73) + Shot("screen_flight.png"), 1024, 768);
    ASSERT_EQ(tablet.ExitCode, 0) << tablet.Err;
    Corvane::Testing::ExpectPngMatchesGolden(Picture("screen_flight.png"),
                                             "tallyrun_holiday_screen_flight_tablet.png", 8, 60);
}
// An event that ends with its time keeps its banner after the finish popup
// of its win. The banner's first opening after the win plays the stages won
// in the game under the completed title, then fades the steps panel out; the
// next opening is the completed screen itself: the completed title, no steps
// panel and a button that leads to the menu.
TEST_F(HolidayProgram, AfterTheFinishPopupTheBannerOpensTheCompletedScreenWhoseButtonLeadsToTheMenu) {
    const std::filesystem::path byTime = dir.Path() / "bytime";
    std::filesystem::copy(TALLYRUN_TEST_DATA "/events/holiday/scorepoints", byTime,
                          std::filesystem::copy_options::recursive);
    std::ofstream(byTime / "levels" / "balance.json") << R"({"levelsMode": 2, "finishEventMode": 1})";
    const auto won = WinTheWholeEvent("", byTime.c_str());
    ASSERT_EQ(won.ExitCode, 0) << won.Err;
    const auto reopened =
        Play("step 400\n" + Press(Finish + "/Button", 120) + Tree("menu.json") + Press(Banner, 120) +
             Tree("replay.json") + "step 1200\n" + Shot("played.png") + Press(Screen + "/BackButton", 60) +
             Press(Banner, 120) + Tree("completed.json") + Shot("screen_completed.png") +
             Press(ScreenPlay, 120) + Tree("left.json"));
    ASSERT_EQ(reopened.ExitCode, 0) << reopened.Err;
    const nlohmann::json menu = Read("menu.json");
    EXPECT_EQ(Find(menu, Finish), nullptr) << "its button closed the finish popup";
    ASSERT_NE(Find(menu, Banner), nullptr) << "the won event keeps its banner";
    const std::string steps = Screen + "/BottomContent/Steps";
    const nlohmann::json replay = Read("replay.json");
    EXPECT_NE(Find(replay, Screen + "/TitleCompleted"), nullptr);
    EXPECT_NE(Find(replay, steps), nullptr) << "the stages won in the game play first";
    // Then the panel fades out: the screen looks as the completed one does.
    Corvane::Testing::ExpectPngMatchesGolden(Picture("played.png"),
                                             "tallyrun_holiday_screen_played_phone.png", 8, 60);

    const nlohmann::json completed = Read("completed.json");
    const nlohmann::json* title = Find(completed, Screen + "/TitleCompleted");
    ASSERT_NE(title, nullptr) << "the banner opened the completed screen";
    EXPECT_EQ(title->value("text", ""), "The town is ready");
    EXPECT_EQ(Find(completed, Screen + "/Title"), nullptr);
    EXPECT_EQ(Find(completed, steps), nullptr) << "no steps panel";
    EXPECT_EQ(Find(completed, Finish), nullptr) << "its finish popup was shown already";
    const nlohmann::json* action = Find(completed, ScreenPlay + "/Label");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->value("text", ""), "To the menu");
    Corvane::Testing::ExpectPngMatchesGolden(Picture("screen_completed.png"),
                                             "tallyrun_holiday_screen_completed_phone.png", 8, 60);
    const nlohmann::json left = Read("left.json");
    EXPECT_EQ(Find(left, Screen), nullptr);
    EXPECT_NE(Find(left, Banner), nullptr) << "the button led to the menu";
    // On a tablet the completed field shows its sides.
    const auto tablet =
        Play("step 30\n" + Press(Banner, 120) + Shot("screen_completed_tablet.png"), 1024, 768);
    ASSERT_EQ(tablet.ExitCode, 0) << tablet.Err;
    Corvane::Testing::ExpectPngMatchesGolden(Picture("screen_completed_tablet.png"),
                                             "tallyrun_holiday_screen_completed_tablet.png", 8, 60);
    std::vector<std::string> actions;
    for (const auto& entry : Events(Log(), "lo_screen_action")) {
        const auto& params = entry.value("params", nlohmann::json::object());
        if (params.value("type", "") == "ge_screen") {
            actions.push_back(params.value("action", ""));
        }
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"back", "back", "main"}));
}
} // namespace
} // namespace Corvane::Tallyrun::Testing
