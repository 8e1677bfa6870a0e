// The croco quest module built into the game: the program starts with it in
// its event-module table, runs an event that tallyrun-events installed as if
// downloaded, shows its banner in the menu, and finishes and closes it when
// the script's clock passes its end; its welcome popup greets the first
// start and leads to the event screen.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "support/GoldenImage.h"
#include "support/Program.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string Banner = "WindowsCanvas/MainMenuView(Clone)/Content/Banners/BannerStrip/Viewport/Content/"
                           "EventBannerHolder/CrocoQuestBanner";
const std::string Screen = "WindowsCanvas/CrocoQuestEventScreen(Clone)";
const std::string Welcome = "WindowsCanvas/CrocoQuestWelcomePopup(Clone)";
const std::string Tutorial = "WindowsCanvas/CommonTutorialPopup(Clone)";
const std::string Win =
    "WindowsCanvas/GameWindowView(Clone)/RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton";
// The race screen's countdown in a 375x667 picture, which the clock moves.
const Corvane::Testing::PngRegion StepCountdown{100, 92, 175, 36};
// The result screen's card's way to the race screen, which opens over it.
const std::string ToRace = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/Card(Clone)/Content/"
                           "Header/Button";

std::string Press(const std::string& path, int frames) {
    return "press " + path + "\nstep " + std::to_string(frames) + "\n";
}

// The tutorial's three pages to their OK, which closes it (the first
// opening of the screen brings it after half a second).
std::string CloseTutorial() {
    return "step 40\n" + Press(Tutorial + "/Body/Next", 30) + Press(Tutorial + "/Body/Next", 30) +
           Press(Tutorial + "/Body/Next", 40);
}

class CrocoProgram : public PlayerProgram {
protected:
    CrocoProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    // Event 7001 (or `id`) with its four packages, as if it had been
    // downloaded; the master config then names that event alone.
    void Install(const std::string& id = "7001") const {
        const auto installed = Corvane::Tests::RunProgram(
            TALLYRUN_EVENTS_TOOL, {"install", TALLYRUN_TEST_DATA "/events/croco/race3", "--data-dir",
                                   data.string(), "--id", id, "--replace"});
        ASSERT_EQ(installed.ExitCode, 0) << installed.Err;
    }
    // The event ids a report of `name` named with `state`, in order.
    std::vector<std::string> IdsIn(const std::string& name, const std::string& state) const {
        std::vector<std::string> ids;
        for (const auto& entry : Events(Log(), name)) {
            const auto& params = entry.value("params", nlohmann::json::object());
            if (params.value("lo_type", "") == "croco-quest" && params.value("state", "") == state) {
                const auto uid = params.value("uid", nlohmann::json());
                ids.push_back(uid.is_string() ? uid.get<std::string>() : uid.dump());
            }
        }
        return ids;
    }
    // (event, its "state" or "reason") of the module's reports, in order.
    std::vector<std::string> Croco(const std::string& name, const std::string& param) const {
        std::vector<std::string> sent;
        for (const auto& entry : Events(Log(), name)) {
            const auto& params = entry.value("params", nlohmann::json::object());
            if (params.value("lo_type", "") == "croco-quest") {
                sent.push_back(params.value(param, ""));
            }
        }
        return sent;
    }
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.events.crocoquest";
    }
};

TEST_F(CrocoProgram, AnInstalledEventStartsAndFinishesWhenItsTimeRunsOut) {
    Install();
    const auto outcome = Play("step 60\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 6 event types"), std::string::npos) << said;
    const auto states = Croco("lo_state", "state");
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states.front(), "new");
    EXPECT_NE(std::ranges::find(states, "wait"), states.end());
    EXPECT_GT(std::filesystem::file_size(ModuleFolder() / "common_data"), 0u) << "written at the first start";
    EXPECT_TRUE(std::filesystem::exists(ModuleFolder() / "progresses" / "7001"));

    // A later run eight days on: the event timed out while the game was
    // closed. Its banner was seen, so it stays for its finish popup.
    Play("step 10\nclock +8d\nstep 30\n");
    EXPECT_EQ(Croco("lo_finish", "reason"), std::vector<std::string>{"time"});
    const auto later = Croco("lo_state", "state");
    EXPECT_EQ(later.back(), "time_out");
    // Two days past its finish it is filed for good.
    Play("step 10\nclock +10d\nstep 30\n");
    const auto filed = Croco("lo_state", "state");
    EXPECT_TRUE(std::filesystem::exists(ModuleFolder() / "finish_data"));
    Play("step 30\n");
    EXPECT_EQ(Croco("lo_state", "state").size(), filed.size()) << "filed for good: the next start skips it";
}

// A master config that stops naming a saved event reports it gone, once.
TEST_F(CrocoProgram, AnEventTheConfigNoLongerNamesIsReportedGone) {
    Install();
    Run("step 60\n");
    EXPECT_TRUE(IdsIn("lo_state", "disappeared").empty());
    Install("7002");
    Run("step 60\n");
    EXPECT_EQ(IdsIn("lo_state", "disappeared"), std::vector<std::string>{"7001"});
    EXPECT_EQ(IdsIn("lo_state", "new"), (std::vector<std::string>{"7001", "7002"}));
    Run("step 30\n");
    EXPECT_EQ(IdsIn("lo_state", "disappeared").size(), 1U) << "reported when it left, not at each start";
}

TEST_F(CrocoProgram, AnInstalledEventPassesItsChecksAndStaysActive) {
    Install();
    Run("step 60\n");
    const auto states = Croco("lo_state", "state");
    EXPECT_NE(std::ranges::find(states, "active"), states.end())
        << "every package passed, the banner's included";
    EXPECT_EQ(Croco("lo_start", "levels_type"), std::vector<std::string>{"sequence"})
        << "the installed balance uses its sequence";
    EXPECT_TRUE(Croco("lo_validation_error", "object").empty()) << "no package is sent back";

    // The next start launches the saved event again; nothing is checked
    // anew or downloaded again.
    Run("step 60\n");
    EXPECT_TRUE(Croco("lo_validation_error", "object").empty());
    EXPECT_EQ(Croco("lo_start", "levels_type").size(), 1U) << "started once";
    const auto later = Croco("lo_state", "state");
    EXPECT_EQ(std::ranges::find(later, "time_out"), later.end());
    EXPECT_EQ(later.back(), "active");
}

// The installed event's banner stands in the menu's banner strip with its
// title and countdown, under the welcome popup until its "continue"; its
// play button reports the click.
TEST_F(CrocoProgram, TheEventsBannerStandsInTheMenuAndItsPlayButtonTakesAPress) {
    Install();
    const auto outcome = Play("step 60\n" + Tree("menu.json") + Press(Welcome + "/Body/Continue", 60) +
                              "press " + Banner + "/Play\nstep 30\n" + Tree("pressed.json"));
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
        {"/Active/Title", "Croco quest", "the banner package's texts"},
        {"/Active/Timer/Text", "6d 23h", "the countdown to the event's end"},
        {"/Play/Label", "Play", "the banner package's texts"},
    };
    for (const Shown& part : parts) {
        const nlohmann::json* shown = Find(menu, Banner + part.Part);
        ASSERT_NE(shown, nullptr) << part.Part;
        EXPECT_EQ(shown->value("text", ""), part.Text) << part.Why;
    }
    EXPECT_EQ(Croco("lo_banner_click", "lo_type"), std::vector<std::string>{"croco-quest"});
    EXPECT_NE(Find(Read("pressed.json"), Screen), nullptr) << "the press opened the event screen";
}

// The event screen shows the event's title, countdown and levels; its play
// starts a game that races the event, and its back returns to the menu.
TEST_F(CrocoProgram, TheEventScreensPlayStartsAGameThatRacesTheEvent) {
    Install();
    Run("step 60\n" + Press(Welcome + "/Body/Continue", 60) + Press(Banner + "/Play", 30) +
        Tree("screen.json") + "step 10\n" + Tree("tutorial.json") + CloseTutorial() +
        Press(Screen + "/Body/Close", 30) + Tree("closed.json") + Press(Banner + "/Play", 40) +
        Tree("again.json") + Press(Screen + "/Body/Info", 30) + Tree("info.json") + CloseTutorial() +
        Press(Screen + "/Body/Play", 400) + Tree("game.json"));
    const nlohmann::json screen = Read("screen.json");
    struct Shown {
        const char* Part;
        const char* Text;
    };
    for (const Shown& part :
         {Shown{"/Body/Title", "Croco quest"}, Shown{"/Body/Timer/Text", "6d 23h"},
          Shown{"/Body/Progress/Levels/Label", "Levels"}, Shown{"/Body/Progress/Levels/Text", "0 of 3"},
          Shown{"/Body/Progress/Players/Label", "Players"}, Shown{"/Body/Progress/Players/Text", "21 of 21"},
          Shown{"/Body/Play/Label", "Play"}}) {
        const nlohmann::json* shown = Find(screen, Screen + part.Part);
        ASSERT_NE(shown, nullptr) << part.Part;
        EXPECT_EQ(shown->value("text", ""), part.Text) << part.Part;
    }
    const nlohmann::json tutorial = Read("tutorial.json");
    const nlohmann::json* page =
        Find(tutorial, Tutorial + "/Body/Viewer/Row/croco_quest.tutorial_race(Clone)/Description");
    ASSERT_NE(page, nullptr) << "the first opening brings the tutorial";
    EXPECT_EQ(page->value("text", ""), "Win levels to jump from crocodile to crocodile.");
    EXPECT_EQ(Find(Read("again.json"), Tutorial), nullptr) << "once";
    EXPECT_NE(Find(Read("info.json"), Tutorial), nullptr) << "info opens it again";
    EXPECT_EQ(Croco("lo_screen", "type"),
              (std::vector<std::string>{"g_event_welcome", "ge_screen", "croco_quest_tutorial", "ge_screen",
                                        "croco_quest_tutorial"}));
    // Paging the tutorial moves the onboarding on slide by slide, once.
    const auto steps = Croco("lo_onboarding", "step");
    for (const char* slide : {"3.1", "3.2", "3.3"}) {
        EXPECT_EQ(std::ranges::count(steps, slide), 1) << slide;
    }
    const auto third = std::ranges::find(steps, "3.3");
    EXPECT_TRUE(third != steps.end() && std::ranges::find(steps, "3.1") < third) << "in page order";
    // The welcome's continue, the tutorial's pages, then the screen's own.
    EXPECT_EQ(Croco("lo_screen_action", "action"),
              (std::vector<std::string>{"continue", "continue", "continue", "ok", "back", "tutorial",
                                        "continue", "continue", "ok", "play"}));
    EXPECT_EQ(Find(Read("closed.json"), Screen), nullptr) << "back closes the screen";
    EXPECT_NE(Find(Read("closed.json"), Banner), nullptr) << "on the menu";
    EXPECT_NE(Read("game.json").dump().find("GameWindowView"), std::string::npos)
        << "the event's game opened";
    EXPECT_EQ(Croco("lo_level_start", "level_id"), std::vector<std::string>{"a1"})
        << "the sequence's first level";
    // Prepared as every game is, with the level's score target: not won
    // before a single match.
    EXPECT_TRUE(Croco("lo_level_finish", "level_id").empty());
    const auto started = Events(Log(), "g_game_start");
    ASSERT_FALSE(started.empty());
    EXPECT_NE(started.back().value("params", nlohmann::json::object()).value("target_score", 0), 0);
}

// A won game of the event's race: the result screen shows the croco card,
// whose bar has moved to the won level; its button opens the race screen
// over the result screen, and the screen's close returns there.
TEST_F(CrocoProgram, AWonRaceGamesCardOpensTheRaceOverTheResultScreenAndCloseReturnsThere) {
    Install();
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    // The result screen's one card.
    const std::string card =
        "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/Card(Clone)/Content/";
    const std::string body = card + "Body/CrocoQuestWinScreenWidget(Clone)/";
    Run("step 60\n" + Press(Welcome + "/Body/Continue", 60) + Press(Banner + "/Play", 30) + CloseTutorial() +
        Press(Screen + "/Body/Play", 400) + Press(Win, 600) + Tree("won.json") +
        Press(card + "Header/Button", 200) + Tree("pressed.json") + Press(Screen + "/Body/Close", 60) +
        Tree("back.json"));
    const nlohmann::json won = Read("won.json");
    const nlohmann::json* bar = Find(won, body + "Active/Bar/Levels");
    ASSERT_NE(bar, nullptr) << "the croco card on the result screen";
    EXPECT_EQ(bar->value("text", ""), "1/3 levels") << "the bar moved to the won level";
    const nlohmann::json* title = Find(won, body + "Active/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->value("text", ""), "Croco quest");
    const nlohmann::json* label = Find(won, card + "Header/Button/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->value("text", ""), "To the race");
    EXPECT_EQ(Croco("lo_widget_action", "type"), std::vector<std::string>{"progress"});

    const nlohmann::json pressed = Read("pressed.json");
    EXPECT_NE(Find(pressed, Screen + "/Body/Close"), nullptr) << "the race screen";
    EXPECT_EQ(Find(pressed, Banner), nullptr) << "not the menu";
    const nlohmann::json* progress = Find(pressed, Screen + "/Body/Progress/Levels/Text");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->value("text", ""), "1 of 3") << "the won level stepped";
    const nlohmann::json back = Read("back.json");
    EXPECT_EQ(Find(back, Screen + "/Body/Close"), nullptr) << "the race screen closed";
    EXPECT_NE(Find(back, card + "Header/Button"), nullptr) << "back on the result screen";
    EXPECT_EQ(Find(back, Banner), nullptr) << "not the menu";
}

// The race opened from a result card stands over the result screen, which
// stays drawn beneath the race's shade (not on plain black); its close
// returns to it.
TEST_F(CrocoProgram, TheRaceOpenedFromAResultCardStandsOverTheDimmedResultScreen) {
    Install();
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    const std::string result = "WindowsCanvas/WinScreen(Clone)/";
    Run("step 60\n" + Press(Welcome + "/Body/Continue", 60) + Press(Banner + "/Play", 30) + CloseTutorial() +
        Press(Screen + "/Body/Play", 400) + Press(Win, 600) + Press(ToRace, 200) + Tree("over.json") +
        Shot("over.png") + Press(Screen + "/Body/Close", 60) + Tree("back.json"));
    const nlohmann::json over = Read("over.json");
    ASSERT_NE(Find(over, Screen + "/Body/Close"), nullptr) << "the race screen";
    for (const char* beneath : {"BackgroundTop", "Scroll/Viewport/Content", "Buttons/OpaqueButton"}) {
        EXPECT_NE(Find(over, result + beneath), nullptr) << beneath << " drawn beneath the race";
    }
    // The result screen's gradient and card show dimmed around the race's
    // frame, which is left out: its race draws its rivals and their falls
    // at random.
    const Corvane::Testing::PngRegion frame{24, 23, 327, 620};
    Corvane::Testing::ExpectPngMatchesGoldenOutside(Picture("over.png"), {frame},
                                                    "tallyrun_croco_race_over_result_phone.png", 8, 60);
    const nlohmann::json back = Read("back.json");
    EXPECT_EQ(Find(back, Screen + "/Body/Close"), nullptr);
    EXPECT_NE(Find(back, ToRace), nullptr) << "back on the result screen";
}

// Opened from the menu's banner, or from the result screen's way to the
// event (which closes the result screen), the race stands on its own
// backdrop, the river under the frame's shade, not on plain black; over
// the result card's way it does not, as the result screen stays beneath.
TEST_F(CrocoProgram, TheRaceOpenedFromTheMenuOrTheResultsWayToTheEventStandsOnItsBackdrop) {
    Install();
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    Run("step 60\n" + Press(Welcome + "/Body/Continue", 60) + Press(Banner + "/Play", 30) + CloseTutorial() +
        Tree("menu.json") + Shot("menu.png") + Press(Screen + "/Body/Play", 400) + Press(Win, 600) +
        Press("WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton", 200) + Tree("result.json") +
        Shot("result.png") + Press(Screen + "/Body/Close", 60) + Press(Banner + "/Play", 30) +
        Press(Screen + "/Body/Play", 400) + Press(Win, 600) + Press(ToRace, 200) + Tree("card.json"));
    const auto backdrop = [](const nlohmann::json& tree) {
        const nlohmann::json* found = Find(tree, Screen + "/Backdrop");
        return found && found->value("active", true);
    };
    // The race's frame is left out: its rivals and their falls are drawn
    // at random.
    const Corvane::Testing::PngRegion frame{24, 23, 327, 620};
    for (const char* name : {"menu", "result"}) {
        SCOPED_TRACE(name);
        const nlohmann::json tree = Read((std::string(name) + ".json").c_str());
        ASSERT_NE(Find(tree, Screen + "/Body/Close"), nullptr) << "the race screen";
        EXPECT_EQ(Find(tree, "WindowsCanvas/WinScreen(Clone)/Scroll"), nullptr) << "no screen beneath";
        EXPECT_TRUE(backdrop(tree)) << "the race stands on its backdrop";
        Corvane::Testing::ExpectPngMatchesGoldenOutside(Picture((std::string(name) + ".png").c_str()),
                                                        {frame}, "tallyrun_croco_race_on_backdrop_phone.png",
                                                        8, 60);
    }
    const nlohmann::json card = Read("card.json");
    ASSERT_NE(Find(card, Screen + "/Body/Close"), nullptr) << "the race over the result screen";
    EXPECT_FALSE(backdrop(card)) << "the result screen shows beneath";
}

// The tutorial's three pages, each with its drawing over its text, at
// phone size in English at the first opening and in Arabic from the race's
// info (the race's draws follow --seed; its countdown is left out).
TEST_F(CrocoProgram, TheTutorialsPagesShowTheirDrawingsInEnglishAndInArabic) {
    Install();
    arguments = {"--seed", "5"};
    const auto pages = [this](const std::string& language) {
        std::string shots;
        for (int page = 1; page <= 3; ++page) {
            const std::string name = "tutorial_" + language + std::to_string(page);
            shots += Tree((name + ".json").c_str()) + Shot((name + ".png").c_str());
            if (page < 3) {
                shots += Press(Tutorial + "/Body/Next", 40);
            }
        }
        return shots;
    };
    Run("step 60\n" + Press(Welcome + "/Body/Continue", 60) + Press(Banner + "/Play", 30) + "step 60\n" +
        pages("en"));
    {
        const ArabicDevice arabic;
        Run("step 60\n" + Press(Banner + "/Play", 30) + Press(Screen + "/Body/Info", 60) + pages("ar"));
    }
    const char* const templates[] = {"croco_quest.tutorial_race", "croco_quest.tutorial_jump",
                                     "croco_quest.tutorial_prize"};
    for (const char* language : {"en", "ar"}) {
        for (int page = 1; page <= 3; ++page) {
            const std::string name = std::string("tutorial_") + language + std::to_string(page);
            SCOPED_TRACE(name);
            const nlohmann::json tree = Read((name + ".json").c_str());
            const std::string shown = Tutorial + "/Body/Viewer/Row/" + templates[page - 1] + "(Clone)";
            ASSERT_NE(Find(tree, shown + "/Description"), nullptr) << "the event's page " << page;
            Corvane::Testing::ExpectPngMatchesGoldenOutside(Picture((name + ".png").c_str()), {StepCountdown},
                                                            "tallyrun_croco_" + name + ".png", 8, 60);
        }
    }
}

// The race's last level won: the result's button to the event shows the
// race's last step, which ends in the finish popup; the won race offers no
// Play, and the popup, once closed, does not come again on the menu.
TEST_F(CrocoProgram, TheLastWinShowsTheFinishPopupOnceAndTheWonRaceOffersNoPlay) {
    Install();
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    const std::string rewards = "WindowsCanvas/CommonRewardPopup(Clone)/Body/";
    std::string script = "step 60\n" + Press(Welcome + "/Body/Continue", 60) + Press(Banner + "/Play", 30) +
                         CloseTutorial() + Press(Screen + "/Body/Play", 400) + Press(Win, 600);
    for (int level = 2; level <= 3; ++level) {
        script += Press(ToRace, 200) + Press(Screen + "/Body/Play", 400) + Press(Win, 600);
    }
    script += "step 240\n" + Tree("result.json") +
              Press("WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton", 100) + Tree("race.json") +
              "step 300\n" + Tree("finish.json") + Press(rewards + "Next", 60) + Press(rewards + "Next", 60) +
              Press(rewards + "Next", 60) + Tree("closed.json") + Press(Screen + "/Body/Close", 200) +
              Tree("menu.json");
    Run(script);
    EXPECT_EQ(Find(Read("result.json"), rewards + "Title"), nullptr);
    const nlohmann::json finish = Read("finish.json");
    const nlohmann::json* title = Find(finish, rewards + "Title");
    ASSERT_NE(title, nullptr) << "the finish popup after the race's last step";
    EXPECT_EQ(title->value("text", ""), "You crossed the river!");
    for (const char* name : {"race.json", "finish.json", "closed.json"}) {
        SCOPED_TRACE(name);
        const nlohmann::json race = Read(name);
        EXPECT_NE(Find(race, Screen + "/Body/Close"), nullptr) << "the race";
        EXPECT_EQ(Find(race, Screen + "/Body/Play"), nullptr) << "a won race offers no Play";
    }
    EXPECT_EQ(Find(Read("closed.json"), rewards + "Title"), nullptr);
    const nlohmann::json menu = Read("menu.json");
    EXPECT_NE(Find(menu, "WindowsCanvas/MainMenuView(Clone)"), nullptr) << "the race's close led to the menu";
    EXPECT_EQ(Find(menu, rewards + "Title"), nullptr) << "the finish popup shows once";
    EXPECT_EQ(Events(Log(), "lo_reward_claim").size(), 1U);
}

// A lost game of the race: the result screen's card rests, its way back
// shows the player falling on the race and then the menu, where the banner
// shows its pause view; its tap opens the pause popup, whose OK
// closes it; once the retry's timer ends the banner is active again.
TEST_F(CrocoProgram, ALostRaceGamePausesTheBannerWhosePopupOkCloses) {
    Install();
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    const std::string lose =
        "WindowsCanvas/GameWindowView(Clone)/RuntimeDebugMenuContainer/RuntimeDebugMenu/LoseButton";
    const std::string result = "WindowsCanvas/WinScreen(Clone)/";
    const std::string pause = "WindowsCanvas/CrocoQuestPausePopup(Clone)";
    Run("step 60\n" + Press(Welcome + "/Body/Continue", 60) + Press(Banner + "/Play", 30) + CloseTutorial() +
        Press(Screen + "/Body/Play", 400) + Press(lose, 600) + Tree("lost.json") +
        Press(result + "Buttons/TransparentButton", 40) + Tree("race.json") + "step 160\n" +
        Tree("menu.json") + Press(Banner + "/Play", 30) + Tree("popup.json") + Press(pause + "/Body/Ok", 60) +
        Tree("closed.json") + "clock +11m\nstep 60\n" + Tree("again.json"));
    EXPECT_EQ(Croco("lo_progress", "state"), std::vector<std::string>{"lose"});
    const auto boosters = Croco("lo_level_lose", "boosters");
    ASSERT_EQ(boosters.size(), 1U) << "the lost sequence level is reported";
    EXPECT_NE(boosters[0].find("hints"), std::string::npos) << "with the game's boosters: " << boosters[0];
    const nlohmann::json lost = Read("lost.json");
    const nlohmann::json* resting =
        Find(lost, result + "Scroll/Viewport/Content/Cards/Card(Clone)/Content/Body/"
                            "CrocoQuestWinScreenWidget(Clone)/Pause/Title");
    ASSERT_NE(resting, nullptr) << "the croco card in its pause look";
    EXPECT_EQ(resting->value("text", ""), "The croco is resting");

    const auto shown = [](const nlohmann::json& tree, const std::string& path) {
        const nlohmann::json* found = Find(tree, path);
        return found && found->value("active", true);
    };
    // The result screen's way back shows the lost step on the race first.
    const nlohmann::json race = Read("race.json");
    const nlohmann::json* play = Find(race, Screen + "/Body/Play");
    ASSERT_NE(play, nullptr) << "the race screen shows the loss";
    EXPECT_FALSE(play->value("interactable", true)) << "no play during the step";
    const nlohmann::json menu = Read("menu.json");
    EXPECT_EQ(Find(menu, Screen), nullptr) << "after the loss's step the start screen opens";
    ASSERT_NE(Find(menu, Banner), nullptr) << "back on the menu";
    EXPECT_TRUE(shown(menu, Banner + "/Pause")) << "the banner rests";
    EXPECT_FALSE(shown(menu, Banner + "/Active"));
    const nlohmann::json popup = Read("popup.json");
    EXPECT_NE(Find(popup, pause), nullptr) << "the banner's tap opened the pause popup";
    EXPECT_EQ(Find(popup, Screen), nullptr) << "and not the race";
    const nlohmann::json* title = Find(popup, pause + "/Body/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->value("text", ""), "The croco is resting");
    EXPECT_EQ(Find(Read("closed.json"), pause), nullptr) << "OK closed it";
    const auto actions = Croco("lo_screen_action", "action");
    EXPECT_NE(std::ranges::find(actions, "ok"), actions.end());
    const nlohmann::json again = Read("again.json");
    EXPECT_TRUE(shown(again, Banner + "/Active")) << "the retry ended";
    EXPECT_FALSE(shown(again, Banner + "/Pause"));
}

// The race screen over the water: the group waits on the start point, and
// after a won game the opening from the result screen's card jumps it onto
// the first crocodile, with the levels' text moved on and play pressable
// again.
TEST_F(CrocoProgram, TheRaceScreenJumpsTheGroupOntoTheFirstCrocodileAfterAWin) {
    Install();
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    Run("step 60\n" + Press(Welcome + "/Body/Continue", 60) + Press(Banner + "/Play", 30) +
        Tree("start.json") + CloseTutorial() + Press(Screen + "/Body/Play", 400) + Press(Win, 600) +
        Press(ToRace, 20) + Tree("waiting.json") + "step 120\n" + Tree("landed.json"));
    const std::string picture = Screen + "/Body/Race/Picture/";
    struct Box {
        float X = 0, Y = 0, W = 0, H = 0;
    };
    const auto box = [&picture](const nlohmann::json& tree, const std::string& part) -> std::optional<Box> {
        const nlohmann::json* found = Find(tree, picture + part);
        if (!found) {
            return std::nullopt;
        }
        const auto& r = (*found)["rect"];
        return Box{r.value("x", 0.0f), r.value("y", 0.0f), r.value("width", 0.0f), r.value("height", 0.0f)};
    };
    // Over the crocodile's body and past its middle on the way from the
    // start to the finish (whichever way the tree's y runs).
    const auto onCrocodile = [&box](const nlohmann::json& tree) {
        const Box player = *box(tree, "Group/Player");
        const Box crocodile = *box(tree, "Crocodile1");
        const float up = box(tree, "Finish")->Y > box(tree, "Start")->Y ? 1.0f : -1.0f;
        const float x = player.X + player.W / 2;
        const float past = (player.Y + player.H / 2 - (crocodile.Y + crocodile.H / 2)) * up;
        return x > crocodile.X && x < crocodile.X + crocodile.W && past > 0;
    };
    for (const char* name : {"start.json", "waiting.json", "landed.json"}) {
        SCOPED_TRACE(name);
        const nlohmann::json tree = Read(name);
        for (const char* part : {"Start", "Crocodile1", "Crocodile2", "Finish", "Group/Player"}) {
            EXPECT_TRUE(box(tree, part)) << part;
        }
    }
    const nlohmann::json start = Read("start.json");
    const nlohmann::json waiting = Read("waiting.json");
    const nlohmann::json landed = Read("landed.json");
    for (const nlohmann::json* tree : {&start, &waiting, &landed}) {
        ASSERT_TRUE(box(*tree, "Group/Player") && box(*tree, "Crocodile1") && box(*tree, "Start") &&
                    box(*tree, "Finish"));
    }
    EXPECT_FALSE(onCrocodile(start)) << "nothing won yet";
    EXPECT_FALSE(onCrocodile(waiting)) << "the step waits";
    EXPECT_TRUE(onCrocodile(landed)) << "and lands";
    const nlohmann::json* progress = Find(landed, Screen + "/Body/Progress/Levels/Text");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->value("text", ""), "1 of 3");
    // The players' line: some rivals fell in the step, the player raced on.
    const auto players = [&](const nlohmann::json& tree) {
        const nlohmann::json* line = Find(tree, Screen + "/Body/Progress/Players/Text");
        return line ? line->value("text", "") : std::string();
    };
    EXPECT_EQ(players(waiting), "21 of 21") << "before the step";
    const std::string left = players(landed);
    ASSERT_TRUE(left.ends_with(" of 21")) << left;
    const int alive = std::stoi(left);
    EXPECT_GT(alive, 1);
    EXPECT_LT(alive, 21) << "rivals fell";
    const nlohmann::json* play = Find(landed, Screen + "/Body/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->value("interactable", false));
}

// In Arabic the game's race screen turns over: mid-step after a counted
// win the group is in the air from the start point to the first crocodile,
// the shown rivals out and their stand-ins jumping off into the water, the
// numbers and letters reading forward. The race's draws follow --seed, so
// the picture repeats (the countdown is left out of the comparison).
TEST_F(CrocoProgram, TheRaceScreensStepInArabicTurnsOverAndMatchesItsGolden) {
    Install();
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    const ArabicDevice arabic;
    const std::filesystem::path script = dir.Path() / "arabic.txt";
    std::ofstream(script) << "step 60\n" + Press(Welcome + "/Body/Continue", 60) +
                                 Press(Banner + "/Play", 30) + CloseTutorial() +
                                 Press(Screen + "/Body/Play", 400) + Press(Win, 600) + Press(ToRace, 56) +
                                 Shot("step.png") + Tree("step.json");
    const auto outcome =
        Corvane::Tests::RunProgram(program, {"--headless", "--frames", "1", "--seed", "5", "--data-dir",
                                             data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json tree = Read("step.json");
    const std::string picture = Screen + "/Body/Race/Picture/";
    ASSERT_NE(Find(tree, picture + "Group/Player"), nullptr);
    EXPECT_NE(Find(tree, picture + "Fall1"), nullptr) << "the fallen jump off mid-step";
    Corvane::Testing::ExpectPngMatchesGoldenOutside(Picture("step.png"), {StepCountdown},
                                                    "tallyrun_croco_step_ar.png", 8, 60);
}

// The first start greets the player with the event's welcome popup, once:
// its "to event" opens the event screen, and the next start shows none.
TEST_F(CrocoProgram, TheWelcomePopupGreetsTheFirstStartOnceAndLeadsToTheScreen) {
    Install();
    const auto outcome =
        Play("step 60\n" + Tree("menu.json") + Press(Welcome + "/Body/ToEvent", 60) + Tree("screen.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json menu = Read("menu.json");
    struct Shown {
        const char* Part;
        const char* Text;
    };
    for (const Shown& part :
         {Shown{"/Body/Title", "Croco quest"}, Shown{"/Body/ToEvent/Label", "To the race"},
          Shown{"/Body/Continue/Label", "Continue"}}) {
        const nlohmann::json* shown = Find(menu, Welcome + part.Part);
        ASSERT_NE(shown, nullptr) << part.Part << "\n" << outcome.Out;
        EXPECT_EQ(shown->value("text", ""), part.Text) << part.Part;
    }
    const nlohmann::json* timer = Find(menu, Welcome + "/Body/Timer/Text");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->value("text", ""), "6d 23h") << "the countdown to the event's end";
    const nlohmann::json screen = Read("screen.json");
    EXPECT_NE(Find(screen, Screen), nullptr) << "to event opened the event screen";
    EXPECT_EQ(Find(screen, Welcome), nullptr);
    EXPECT_EQ(Croco("lo_screen_action", "action"), std::vector<std::string>{"to_event"});

    Run("step 60\n" + Tree("again.json"));
    EXPECT_EQ(Find(Read("again.json"), Welcome), nullptr) << "once per player";
}

// A croco link the game is opened with opens the named event's screen.
TEST_F(CrocoProgram, ALinkToTheEventOpensItsScreen) {
    Install();
    Run("step 60\n");
    const std::filesystem::path script = dir.Path() / "linked.txt";
    std::ofstream(script) << "step 60\n" + Tree("linked.json");
    const auto linked = Corvane::Tests::RunProgram(
        program, {"--headless", "--frames", "1", "--width", "375", "--height", "667", "--data-dir",
                  data.string(), "--script", script.string(), "--deeplink", "game://croco?eventid=7001"});
    ASSERT_EQ(linked.ExitCode, 0) << linked.Err;
    EXPECT_NE(Find(Read("linked.json"), Screen), nullptr) << linked.Out;
    EXPECT_EQ(Croco("lo_deeplink", "url"), std::vector<std::string>{"game://croco?eventid=7001"});
}

// With notifications on, going to the background plans the event's
// reminders with its texts: the last day's at least (the start day's
// depends on the hour the run starts).
TEST_F(CrocoProgram, TheBackgroundPlansTheEventsRemindersWithItsTexts) {
    Install();
    std::ofstream(data / "native" / "host.json") << R"({"notifications": true})";
    Run("step 60\nnative CLApplicationStateChanged {\"state\":\"background\"}\nstep 2\n"
        "native CLApplicationStateChanged {\"state\":\"foreground\"}\nstep 2\n");
    const nlohmann::json saved = ReadJson(data / "native" / "notifications.json");
    ASSERT_TRUE(saved.is_object());
    std::vector<std::pair<std::string, std::string>> croco;
    for (const nlohmann::json& reminder : saved.value("notifications", nlohmann::json::array())) {
        const std::string title = reminder.value("title", "");
        if (title.find("croco") != std::string::npos) {
            croco.emplace_back(title, reminder.value("text", reminder.value("body", "")));
        }
    }
    EXPECT_NE(std::ranges::find(
                  croco, std::pair<std::string, std::string>{"Last day of the croco race",
                                                             "Reach the far bank before the race ends."}),
              croco.end())
        << saved.dump();
    EXPECT_LE(croco.size(), 2U) << "one a day: the start day's and the last day's at most";
}

TEST_F(CrocoProgram, TheRemoteSwitchKeepsTheModuleFromItsFiles) {
    for (const char* value : {"0", "2"}) {
        SCOPED_TRACE(value);
        std::filesystem::remove_all(ModuleFolder());
        std::ofstream(data / "native" / "remote_config.json")
            << std::string(R"({"events_croco_quest_enabled": )") + value + "}";
        const auto outcome = Play("step 60\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_FALSE(std::filesystem::exists(ModuleFolder())) << "a disabled module opens no file";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
