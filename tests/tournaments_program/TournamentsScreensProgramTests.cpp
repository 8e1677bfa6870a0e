// The tournament on screen in the running game, headless: the menu strip's
// banner over a seeded tournament, the calibration screen it opens, the
// tutorial on the first visit, the link that opens the same screen and the
// medals popup of a tournament that ended.

#include "app/PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "avatars/protocol/AvatarsCatalogModels.h"
#include "core/data/CrcCalculator.h"
#include "engine/image/TextureLoader.h"
#include "fakes/FakeWebServices.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Corvane::Tallyrun::Testing::Events;
using Corvane::Tallyrun::Testing::Find;

const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string Banner = MainMenu + "Content/Banners/BannerStrip/Viewport/Content/TournamentBanner/"
                                      "TournamentsBanner/TournamentsBannerView(Clone)";
const std::string Calibration = "WindowsCanvas/TournamentsCalibrationScreen(Clone)/";
const std::string Tutorial = "WindowsCanvas/TournamentsTutorialPopUp(Clone)/";
const std::string Boards = "WindowsCanvas/TournamentsLeaderboards(Clone)/";
const std::string Medals = "WindowsCanvas/TournamentsFinishedWithMedals(Clone)/Card/";
const std::string Promotion = "WindowsCanvas/TournamentsAvatarsPromotionPopUp(Clone)/Card/";

std::string Press(const std::string& path, int frames = 30) {
    return "press " + path + "\nstep " + std::to_string(frames) + "\n";
}

class TournamentsScreensProgram : public Corvane::Tallyrun::Testing::PlayerProgram {
protected:
    TournamentsScreensProgram() {
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    void Seed(const std::vector<std::string>& options) const {
        std::vector<std::string> args = {"seed", data.string()};
        args.insert(args.end(), options.begin(), options.end());
        const auto seeded = Corvane::Tests::RunProgram(TALLYRUN_TOURNAMENTS_TOOL, args);
        ASSERT_EQ(seeded.ExitCode, 0) << seeded.Err;
    }
    // The text of the object at `path` in the tree `name`; "(not shown)" when absent.
    std::string Text(const char* name, const std::string& path) const {
        const nlohmann::json tree = Read(name);
        const nlohmann::json* entry = Find(tree, path);
        return entry ? entry->value("text", "") : "(not shown)";
    }
    // Where the object at `path` was drawn in a picture `height` pixels tall.
    Corvane::Testing::PngRegion Region(const char* tree, const std::string& path, int height) const {
        const nlohmann::json shown = Read(tree);
        const nlohmann::json* entry = Find(shown, path);
        if (!entry) {
            ADD_FAILURE() << path << " is not in " << tree;
            return {0, 0, 1, 1};
        }
        const auto& r = (*entry)["rect"];
        const int top = height - static_cast<int>(r["y"].get<float>() + r["height"].get<float>());
        return {static_cast<int>(r["x"].get<float>()), top, static_cast<int>(r["width"].get<float>()),
                static_cast<int>(r["height"].get<float>())};
    }
    // The game run with the language of `locale`.
    void RunIn(const char* locale, const std::string& script) {
        const std::filesystem::path file = dir.Path() / ("script" + std::to_string(++runs) + ".txt");
        std::ofstream(file) << script;
        const auto outcome = Corvane::Tests::RunProgram(
            "/usr/bin/env", {std::string("LC_ALL=") + locale, program, "--headless", "--frames", "1",
                             "--data-dir", data.string(), "--script", file.string()});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    }
    // "place name score" of the row under `content` whose name is `name`.
    std::string RowTexts(const char* tree, const std::string& content, const std::string& name) const {
        const nlohmann::json rows = Read(tree);
        for (const auto& entry : rows) {
            const std::string path = entry.value("path", "");
            if (path.starts_with(content) && path.ends_with("/Name") && entry.value("text", "") == name) {
                const std::string row = path.substr(0, path.size() - 5);
                return Text(tree, row + "/Rank/Place") + " " + name + " " + Text(tree, row + "/Score");
            }
        }
        return "(no row of " + name + ")";
    }
    // "action screen" of each screen action sent whose screen starts with `screen`, in order.
    std::vector<std::string> Actions(const std::string& screen) const {
        std::vector<std::string> actions;
        for (const auto& e : Events(Log(), "tournaments_screen_action")) {
            const nlohmann::json params = e.value("params", nlohmann::json::object());
            const std::string shown = params.value("screen", "");
            if (shown.starts_with(screen)) {
                actions.push_back(params.value("action", "") + " " + shown);
            }
        }
        return actions;
    }
};

TEST_F(TournamentsScreensProgram, TheBannerShowsTheCountdownAndOpensTheCalibrationScreenWithItsTutorialOnce) {
    Seed({"--ends-in", "3030m", "--calibration", "3"});
    // Two starts: the first downloads nothing (the bundle is cached) and
    // loads it; the banner shows from the stored reply.
    Run("step 120\n" + Tree("menu.json") + Shot("menu.png") + Press(Banner, 2) + Tree("calibration.json") +
        "step 30\n" + Tree("tutorial.json") + Press(Tutorial + "Card/Button") +
        Press(Tutorial + "Card/Button") + Tree("last_page.json") + Press(Tutorial + "Card/Button") +
        Tree("closed.json") + Press(Calibration + "HelpButton") + Tree("help.json") +
        Press(Tutorial + "Card/Button") + Press(Tutorial + "Card/Button") + Press(Tutorial + "Card/Button") +
        Press(Calibration + "BackButton") + Tree("back.json"));

    // Ending in 50 h 30 min (far from a unit's edge, whatever seconds pass):
    // two units, truncated.
    EXPECT_EQ(Text("menu.json", Banner + "/Timer"), "2d 02h");
    EXPECT_EQ(Text("menu.json", Banner + "/Score"), "Score: 1,500");
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("menu.png"), Region("menu.json", Banner, 667),
                                                   "tallyrun_tournaments_banner_phone.png", 8, 20);
    ASSERT_NE(Find(Read("calibration.json"), Calibration + "Description"), nullptr);
    EXPECT_NE(Text("calibration.json", Calibration + "Description").find("3 games"), std::string::npos)
        << Text("calibration.json", Calibration + "Description");
    // The tutorial came over the screen by itself; its button pages through
    // and closes it on the last page.
    EXPECT_NE(Find(Read("tutorial.json"), Tutorial + "Card"), nullptr);
    EXPECT_NE(Find(Read("last_page.json"), Tutorial + "Card/Button/Ok"), nullptr);
    EXPECT_EQ(Find(Read("closed.json"), Tutorial + "Card"), nullptr);
    EXPECT_NE(Find(Read("closed.json"), Calibration + "PlayButton"), nullptr);
    // Help opens it again; back closes the screen and the menu is on top.
    EXPECT_NE(Find(Read("help.json"), Tutorial + "Card"), nullptr);
    EXPECT_EQ(Find(Read("back.json"), Calibration + "PlayButton"), nullptr);
    EXPECT_NE(Find(Read("back.json"), Banner), nullptr);
    // Each page turn names the page it left; the ok the number of pages.
    const std::vector<std::string> onboarding = {"continue tr_onboarding1", "continue tr_onboarding2",
                                                 "ok tr_onboarding3"};
    std::vector<std::string> twice = onboarding;
    twice.insert(twice.end(), onboarding.begin(), onboarding.end());
    EXPECT_EQ(Actions("tr_onboarding"), twice);
    EXPECT_EQ(Actions("tr_calibration"),
              (std::vector<std::string>{"info tr_calibration", "back tr_calibration"}));
    EXPECT_EQ(Actions("tr_banner"), (std::vector<std::string>{"play tr_banner"}));
    EXPECT_EQ(Events(Log(), "tournaments_show_banner_first").size(), 1u);

    // The next start: the tutorial is not opened by itself again.
    Run("step 120\n" + Press(Banner, 30) + Tree("second.json"));
    EXPECT_NE(Find(Read("second.json"), Calibration + "PlayButton"), nullptr);
    EXPECT_EQ(Find(Read("second.json"), Tutorial + "Card"), nullptr);
    EXPECT_EQ(Events(Log(), "tournaments_show_banner_first").size(), 1u);

    // The banner in a landscape window and in Arabic (its digits and the
    // countdown's units right to left).
    Run("step 120\n" + Tree("wide.json") + Shot("wide.png"), 1024, 768);
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("wide.png"), Region("wide.json", Banner, 768),
                                                   "tallyrun_tournaments_banner_landscape.png", 8, 20);
    RunIn("ar_EG.UTF-8", "step 120\n" + Tree("arabic.json") + Shot("arabic.png"));
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("arabic.png"), Region("arabic.json", Banner, 667),
                                                   "tallyrun_tournaments_banner_arabic.png", 8, 20);
}

// Offline, a tournament whose end passes while the menu shows turns to the
// finished look that waits for its results, with no countdown at zero.
TEST_F(TournamentsScreensProgram, OfflineATournamentPastItsEndWaitsForItsResultsWithoutACountdown) {
    // The seed and the run at one time: the countdown starts from the whole
    // two minutes however long the game takes to start.
    Seed({"--ends-in", "2m", "--calibration", "0", "--place", "5", "--now", "2026-03-02T12:00"});
    arguments = {"--clock", "2026-03-02T12:00"};
    Run("step 120\n" + Tree("running.json") + "clock +3m\nstep 200\n" + Tree("over.json"));
    EXPECT_EQ(Text("running.json", Banner + "/Timer"), "2m 00s") << "the countdown while it runs";
    EXPECT_EQ(Find(Read("running.json"), Banner + "/FinishedState"), nullptr);
    EXPECT_EQ(Text("over.json", Banner + "/Timer"), "(not shown)") << "no countdown at zero";
    EXPECT_EQ(Text("over.json", Banner + "/FinishedState/WaitingResults"), "Waiting for the results");
}

// Without a network a tournament never opened before says so instead of
// opening: the message popup's OK closes it, the back key too, and nothing
// of the tournament opens; with the network back the banner opens it.
TEST_F(TournamentsScreensProgram, OfflineATournamentNeverOpenedShowsTheNoConnectionPopupWhoseOkAndBackClose) {
    Seed({"--ends-in", "3030m", "--calibration", "3"});
    std::ofstream(data / "native" / "host.json") << R"({"network_reachable": false})";
    const std::string alert = "WindowsCanvas/EventsAlertPopup(Clone)/Parent/Card/";
    Run("step 120\n" + Press(Banner) + Tree("alert.json") + Press(alert + "Button1") + Tree("ok.json") +
        Press(Banner) + "key back\nstep 30\n" + Tree("back.json"));
    EXPECT_EQ(Text("alert.json", alert + "Title"), "No connection");
    EXPECT_EQ(Text("alert.json", alert + "Text"), "Connect to the internet to see the tournament.");
    EXPECT_EQ(Find(Read("alert.json"), Calibration + "PlayButton"), nullptr);
    EXPECT_EQ(Find(Read("ok.json"), alert + "Button1"), nullptr);
    EXPECT_NE(Find(Read("ok.json"), Banner), nullptr);
    EXPECT_EQ(Find(Read("back.json"), alert + "Button1"), nullptr) << "the back key closes it as its OK does";
    EXPECT_NE(Find(Read("back.json"), Banner), nullptr);

    std::filesystem::remove(data / "native" / "host.json");
    Run("step 120\n" + Press(Banner) + Tree("online.json"));
    EXPECT_NE(Find(Read("online.json"), Calibration + "PlayButton"), nullptr);
}

TEST_F(TournamentsScreensProgram, AWonGamesResultCardShowsThePlacesAndItsSeeAllOpensTheBoardsSheet) {
    Seed({"--ends-in", "3030m", "--calibration", "0", "--place", "5"});
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    const std::string ok = Press(Tutorial + "Card/Button");
    const std::string win =
        "WindowsCanvas/GameWindowView(Clone)/RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton";
    const std::string card =
        "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/TournamentsWidget(Clone)/";
    const std::string sheet = "WindowsCanvas/TournamentsLeaderboardsModal(Clone)/";
    // The boards' play starts a game; the developer menu wins it; the card
    // lies below the result's first screen, so the result scrolls up first.
    Run("step 120\n" + Press(Banner, 40) + ok + ok + ok + Press(Boards + "PlayButton", 400) +
        Press(win, 600) + "drag 187 300 187 600 20\nstep 30\n" + Tree("result.json") + Shot("result.png") +
        Press(card + "SeeAllButton", 60) + Tree("sheet.json") + Shot("sheet.png") +
        Press(sheet + "Sheet/BackButton", 8) + Tree("closing.json") + "step 52\n" + Tree("closed.json"));
    // Offline the won game's score waits for the server: the places show
    // their offline mark, and the game's score stands as waiting.
    const auto status = Corvane::Tests::RunProgram(TALLYRUN_TOURNAMENTS_TOOL, {"status", data.string()});
    const auto at = status.Out.find("pending score ");
    ASSERT_NE(at, std::string::npos) << status.Out;
    const int pending = std::stoi(status.Out.substr(at + 14));
    const auto grouped = [](int value) {
        std::string digits = std::to_string(value);
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
            digits.insert(static_cast<std::size_t>(i), ",");
        }
        return digits;
    };
    EXPECT_EQ(Text("result.json", card + "Title"), "Your places");
    EXPECT_EQ(Text("result.json", card + "Faces/Places/Row1/Name"), "Total score");
    EXPECT_EQ(Text("result.json", card + "Faces/Places/Row1/Position"),
              grouped(1200 + pending) + " (waiting)");
    EXPECT_EQ(Text("result.json", card + "Faces/Places/ScoreRow/Name"), "Waiting for the server");
    EXPECT_EQ(Text("result.json", card + "Faces/Places/ScoreRow/Score"), grouped(pending));
    // The sheet: the boards with the player's row, no play button.
    const std::string content =
        sheet + "Sheet/Body/Leaderboards/Pages/Strip/LeaderboardPage/Viewport/Content/";
    EXPECT_EQ(RowTexts("sheet.json", content, "You"), "5 You " + grouped(1200 + pending) + " (waiting)");
    EXPECT_EQ(Find(Read("sheet.json"), sheet + "Sheet/PlayButton"), nullptr);
    // On a phone the sheet slides down off the screen, then it is gone.
    const nlohmann::json sheetTree = Read("sheet.json");
    const nlohmann::json closingTree = Read("closing.json");
    const nlohmann::json* open = Find(sheetTree, sheet + "Sheet");
    const nlohmann::json* closing = Find(closingTree, sheet + "Sheet");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(closing, nullptr) << "still on the way out";
    EXPECT_LT((*closing)["rect"]["y"].get<float>(), (*open)["rect"]["y"].get<float>() - 100);
    EXPECT_EQ(Find(Read("closed.json"), sheet + "Sheet"), nullptr);
    EXPECT_NE(Find(Read("closed.json"), card + "SeeAllButton"), nullptr);
    EXPECT_EQ(Actions("tr_screen"),
              (std::vector<std::string>{"play tr_screen_sum_tab", "done tr_screen_sum_tab"}));
    const std::string cardRoot = card.substr(0, card.size() - 1);
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("result.png"),
                                                   Region("result.json", cardRoot, 667),
                                                   "tallyrun_tournaments_result_card.png", 8, 20);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("sheet.png"), "tallyrun_tournaments_sheet_phone.png", 8,
                                             60);

    // The sheet on a tablet standing and lying and in Arabic, each after a
    // game won in a tournament seeded anew (the tutorial seen already).
    const struct {
        const char* Golden;
        const char* Locale;
        int Width;
        int Height;
    } looks[] = {{"tallyrun_tournaments_sheet_tablet.png", nullptr, 768, 1024},
                 {"tallyrun_tournaments_sheet_landscape.png", nullptr, 1024, 768},
                 {"tallyrun_tournaments_sheet_arabic.png", "ar_EG.UTF-8", 375, 667}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.Golden);
        Seed({"--ends-in", "3030m", "--calibration", "0", "--place", "5"});
        const std::string script = "step 120\n" + Press(Banner, 40) + Press(Boards + "PlayButton", 400) +
                                   Press(win, 600) + "drag 187 300 187 600 20\nstep 30\n" +
                                   Press(card + "SeeAllButton", 60) + Tree("look.json") + Shot("look.png");
        if (look.Locale) {
            RunIn(look.Locale, script);
        } else {
            Run(script, look.Width, look.Height);
        }
        EXPECT_NE(Find(Read("look.json"), sheet + "Sheet/BackButton"), nullptr);
        Corvane::Testing::ExpectPngMatchesGolden(Picture("look.png"), look.Golden, 8, 60);
    }
}

// A board whose top places win an avatar tells of it once, after the
// tutorial, with the player's avatars switched on: its button closes it,
// and so does the back key in a tournament seeded anew.
TEST_F(TournamentsScreensProgram, TheTotalScoresAvatarPrizeIsPromotedOnceAndItsButtonOrTheBackKeyClosesIt) {
    Seed({"--ends-in", "3030m", "--calibration", "0", "--place", "5", "--avatar-prize", "2"});
    std::ofstream(data / "native" / "remote_config.json") << R"({"avatars_enabled": 1})";
    const std::string ok = Press(Tutorial + "Card/Button");
    Run("step 120\n" + Press(Banner, 40) + ok + ok + ok + Tree("promotion.json") + Shot("promotion.png") +
        Press(Promotion + "OkButton") + Tree("closed.json") + "step 240\n" + Tree("landed.json") +
        Press(Boards + "BackButton") + Press(Banner, 40) + Tree("again.json"));
    EXPECT_NE(Text("promotion.json", Promotion + "Description").find("top 3"), std::string::npos)
        << Text("promotion.json", Promotion + "Description");
    EXPECT_EQ(Find(Read("closed.json"), Promotion + "OkButton"), nullptr);
    EXPECT_NE(Find(Read("closed.json"), Boards + "PlayButton"), nullptr);
    // The top three rows carry their prize gifts. The gifts fly in only once
    // each holds its prize picture, which only the avatars' catalogue
    // service gives (none here): nothing flies, and the gifts show where they
    // are (the flight with the catalogue served is the test below).
    // The screen's objects whose path ends as `tail` says.
    const auto count = [this](const char* tree, const std::string& tail) {
        const std::regex ending(".*" + tail);
        int found = 0;
        for (const auto& entry : Read(tree)) {
            const std::string path = entry.value("path", "");
            found += path.starts_with(Boards) && std::regex_match(path, ending) ? 1 : 0;
        }
        return found;
    };
    const std::string gifts = R"(/Row(\[\d+\])?/Gift)";
    const std::string flying = R"(/FlyGifts/FlyGift(\[\d+\])?)";
    EXPECT_EQ(count("promotion.json", gifts), 3) << "on the three prize rows";
    EXPECT_EQ(count("closed.json", gifts), 3);
    EXPECT_EQ(count("closed.json", flying), 0) << "no picture, no flight";
    EXPECT_EQ(count("landed.json", flying), 0);
    EXPECT_EQ(count("landed.json", gifts), 3);
    EXPECT_EQ(Find(Read("again.json"), Promotion + "OkButton"), nullptr) << "once per board kind";
    EXPECT_NE(Find(Read("again.json"), Boards + "PlayButton"), nullptr);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("promotion.png"),
                                             "tallyrun_tournaments_promotion_phone.png", 8, 60);

    Seed({"--ends-in", "3030m", "--calibration", "0", "--place", "5", "--avatar-prize", "2"});
    Run("step 120\n" + Press(Banner, 60) + Tree("seeded.json") + "key back\nstep 30\n" + Tree("back.json"));
    EXPECT_NE(Find(Read("seeded.json"), Promotion + "OkButton"), nullptr) << "the tutorial was seen already";
    EXPECT_EQ(Find(Read("back.json"), Promotion + "OkButton"), nullptr);
    EXPECT_NE(Find(Read("back.json"), Boards + "PlayButton"), nullptr)
        << "the back key closes only the popup";
    EXPECT_EQ(count("back.json", gifts), 3) << "and shows the gifts as the button does";
    EXPECT_EQ(count("back.json", flying), 0);
    std::vector<std::string> promoted;
    for (const auto& e : Events(Log(), "tournaments_screen")) {
        const nlohmann::json params = e.value("params", nlohmann::json::object());
        if (params.value("screen", "") == "tr_avatar_prom") {
            promoted.push_back(params.value("placement", ""));
        }
    }
    EXPECT_EQ(promoted, (std::vector<std::string>{"total_score", "total_score"}))
        << "once in each tournament";

    // The popup on a tablet standing and lying and in Arabic, each in a
    // tournament seeded anew.
    const struct {
        const char* Golden;
        const char* Locale;
        int Width;
        int Height;
    } looks[] = {{"tallyrun_tournaments_promotion_tablet.png", nullptr, 768, 1024},
                 {"tallyrun_tournaments_promotion_landscape.png", nullptr, 1024, 768},
                 {"tallyrun_tournaments_promotion_arabic.png", "ar_EG.UTF-8", 375, 667}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.Golden);
        Seed({"--ends-in", "3030m", "--calibration", "0", "--place", "5", "--avatar-prize", "2"});
        const std::string script = "step 120\n" + Press(Banner, 60) + Tree("look.json") + Shot("look.png");
        if (look.Locale) {
            RunIn(look.Locale, script);
        } else {
            Run(script, look.Width, look.Height);
        }
        EXPECT_NE(Find(Read("look.json"), Promotion + "OkButton"), nullptr);
        Corvane::Testing::ExpectPngMatchesGolden(Picture("look.png"), look.Golden, 8, 60);
    }
}

// In calibration, the result card's face says what is left of it; offline
// the won game waits for the server, so its one line asks for the internet.
// The calibration screen's play starts the game the developer menu wins.
TEST_F(TournamentsScreensProgram, AWonCalibrationGamesResultCardAsksForTheInternetWhileTheGameWaits) {
    Seed({"--ends-in", "3030m", "--calibration", "3"});
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    const std::string ok = Press(Tutorial + "Card/Button");
    const std::string win =
        "WindowsCanvas/GameWindowView(Clone)/RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton";
    const std::string card =
        "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/Cards/TournamentsWidget(Clone)";
    Run("step 120\n" + Press(Banner, 40) + ok + ok + ok + Press(Calibration + "PlayButton", 400) +
        Press(win, 600) + "drag 187 300 187 600 20\nstep 30\n" + Tree("result.json") + Shot("result.png"));

    EXPECT_EQ(Find(Read("result.json"), card + "/Faces/Places"), nullptr);
    EXPECT_EQ(Text("result.json", card + "/Faces/Calibration"),
              "Connect to the internet to see your progress");
    EXPECT_EQ(Find(Read("result.json"), card + "/Faces/Calibration/NoInternet"), nullptr);
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("result.png"), Region("result.json", card, 667),
                                                   "tallyrun_tournaments_result_card_calibration.png", 8, 20);
}

TEST_F(TournamentsScreensProgram, ALinkOpensTheScreenOfTheRunningTournament) {
    Seed({"--calibration", "1"});
    const auto outcome =
        Corvane::Tests::RunProgram(program, {"--headless", "--frames", "150", "--data-dir", data.string(),
                                             "--deeplink", "anyapp://tournaments"});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto links = Events(Log(), "tournaments_deeplink");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]["params"]["result"].dump(), "1") << links[0].dump();
    // The link's screen: calibration, with the link as where it came from.
    const auto screens = Events(Log(), "tournaments_screen");
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens[0]["params"].value("screen", ""), "tr_calibration") << screens[0].dump();
    EXPECT_EQ(screens[0]["params"].value("placement", ""), "deeplink") << screens[0].dump();
}

TEST_F(TournamentsScreensProgram,
       ACalibratedTournamentsBannerOpensItsLeaderboardsWhoseTabsHelpBackAndPlayArePressed) {
    // Ending in 50 h 30 min: the countdown in the pictures reads "2d 02h"
    // whatever seconds pass.
    Seed({"--ends-in", "3030m", "--calibration", "0", "--place", "5"});
    const std::string tabs = Boards + "Top/Tabs/Panel/Items/Tab(Clone)";
    const std::string ok = Press(Tutorial + "Card/Button");
    Run("step 120\n" + Press(Banner, 2) + "step 30\n" + Tree("tutorial.json") + ok + ok + ok + "step 60\n" +
        Tree("total.json") + "screenshot " + Picture("total.png") + "\n" + Press(tabs + "[1]", 60) +
        Tree("best.json") + Press(tabs + "[1]") + Press(Boards + "HelpButton") + Tree("help.json") + ok + ok +
        ok + Press(Boards + "BackButton") + Tree("back.json") + Press(Banner, 60) + Tree("again.json") +
        "resize 1024 768\nstep 30\nscreenshot " + Picture("landscape.png") + "\n" + Tree("landscape.json") +
        "resize 768 1024\nstep 30\n" + Shot("portrait.png") + "resize 375 667\nstep 30\n" +
        Press(Boards + "PlayButton", 60) + Tree("played.json"));

    // The tutorial came over the boards on the first visit.
    EXPECT_NE(Find(Read("tutorial.json"), Tutorial + "Card"), nullptr);
    // One name for the tournament, its bundle's, on the banner and as the
    // boards' title (the banner said "Weekly tournament", the title
    // "Tournament").
    EXPECT_EQ(Text("total.json", Boards + "Title"), "Weekly tournament");
    EXPECT_EQ(Text("back.json", Banner + "/Title"), "Weekly tournament");
    // Two boards, two tabs; the total score's board first, the player's row
    // (place 5) shown as "You" with its score.
    EXPECT_EQ(Text("total.json", tabs + "[0]/On"), "Total score");
    EXPECT_EQ(Text("total.json", tabs + "[1]/Off"), "Best score");
    const std::string total = Boards + "Body/Leaderboards/Pages/Strip/LeaderboardPage/Viewport/Content/";
    EXPECT_EQ(RowTexts("total.json", total, "You"), "5 You 1,200");
    // The second tab opens the best score's board beside it.
    const std::string best = Boards + "Body/Leaderboards/Pages/Strip/LeaderboardPage[1]/Viewport/Content/";
    EXPECT_EQ(Text("best.json", tabs + "[1]/On"), "Best score");
    EXPECT_EQ(RowTexts("best.json", best, "You"), "5 You 320");
    // The prize strip over the boards shows the open board's first three.
    const std::string gold = Boards + "Top/Prizes/Gold/";
    EXPECT_EQ(Text("total.json", gold + "Name"), "Player 1") << "a name that fits stays on one line";
    EXPECT_EQ(Text("total.json", gold + "Score"), "1,800");
    EXPECT_EQ(Text("best.json", gold + "Score"), "480");
    EXPECT_NE(Find(Read("help.json"), Tutorial + "Card"), nullptr);
    // The boards drawn on a phone and, with its tabs laid out again, in a
    // landscape window.
    Corvane::Testing::ExpectPngMatchesGolden(Picture("total.png"),
                                             "tallyrun_tournaments_leaderboards_phone.png", 8, 60);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("landscape.png"),
                                             "tallyrun_tournaments_leaderboards_landscape.png", 8, 60);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("portrait.png"),
                                             "tallyrun_tournaments_leaderboards_tablet.png", 8, 60);
    // Back goes to the menu; a second visit opens no tutorial, and play
    // leaves for a game.
    EXPECT_NE(Find(Read("back.json"), Banner), nullptr);
    EXPECT_EQ(Find(Read("back.json"), Boards + "PlayButton"), nullptr);
    EXPECT_NE(Find(Read("again.json"), Boards + "PlayButton"), nullptr);
    EXPECT_EQ(Find(Read("again.json"), Tutorial + "Card"), nullptr);
    EXPECT_EQ(Find(Read("played.json"), Banner), nullptr);
    EXPECT_EQ(Actions("tr_screen"),
              (std::vector<std::string>{"info tr_screen_best_tab", "back tr_screen_best_tab",
                                        "play tr_screen_sum_tab"}));
    std::vector<std::string> screens;
    for (const auto& e : Events(Log(), "tournaments_screen")) {
        if (const std::string shown = e["params"].value("screen", ""); shown.starts_with("tr_screen")) {
            screens.push_back(shown);
        }
    }
    // Opened on the total's tab, the best's clicked, opened again.
    EXPECT_EQ(screens,
              (std::vector<std::string>{"tr_screen_sum_tab", "tr_screen_best_tab", "tr_screen_sum_tab"}));

    // In Arabic the boards read right to left: places on the right, scores
    // on the left.
    RunIn("ar_EG.UTF-8", "step 120\n" + Press(Banner, 90) + Tree("arabic.json") + Shot("arabic.png"));
    const nlohmann::json arabic = Read("arabic.json");
    const std::string row = total + "Row[4]/";
    ASSERT_NE(Find(arabic, row + "Rank/Place"), nullptr);
    EXPECT_GT((*Find(arabic, row + "Rank/Place"))["rect"]["x"].get<float>(),
              (*Find(arabic, row + "Score"))["rect"]["x"].get<float>());
    Corvane::Testing::ExpectPngMatchesGolden(Picture("arabic.png"),
                                             "tallyrun_tournaments_leaderboards_arabic.png", 8, 60);
}

// `reply` as the tournaments server sends it, its clock at `now`.
Corvane::Tests::FakeWebServices::Reply Answer(const TournamentsResponseData& reply, std::int64_t now) {
    const auto bytes = TournamentsSerializerFacade::Serialize(reply);
    Corvane::Tests::FakeWebServices::Reply answer;
    answer.body.assign(bytes.begin(), bytes.end());
    answer.headers = {{"X-Vane-Time", std::to_string(now)}};
    return answer;
}

// The seeded tournament's result as its server answers once it has ended:
// the player first on both boards, with a medal of each when `medals` and
// the `avatars` won.
Corvane::Tests::FakeWebServices::Reply Ended(std::int64_t now, bool medals,
                                             std::vector<std::uint32_t> avatars = {}) {
    TournamentsResponseTournamentData result;
    result.Uuid = "sample-1";
    result.Status = "finished";
    TournamentsResponseTournamentInfoData info;
    info.Name = "Weekly tournament";
    info.Cgas = "tn_sample";
    info.StartTime = now - 7200;
    info.EndTime = now - 60;
    info.HasTotalScore = true;
    info.HasMaxScore = true;
    info.Trophies.push_back({1, "total_score", "gold", 1});
    info.Trophies.push_back({3, "max_score", "gold", 1});
    result.SetInfo(&info);
    TournamentsResponseTournamentLeaderboardData row;
    row.U = "You";
    row.P = true;
    row.Ts = 1800;
    row.Ms = 480;
    result.Scores.push_back(row);
    if (medals) {
        result.Achievements.push_back({"1", 101, "total_score", "gold", false, 0});
        result.Achievements.push_back({"3", 103, "max_score", "gold", false, 0});
    }
    for (const std::uint32_t avatar : avatars) {
        result.AchievedAvatars.push_back({avatar, "total_score", 0, 0});
    }
    TournamentsResponseData reply;
    reply.SetTournamentResult(&result);
    return Answer(reply, now);
}

// The seeded tournament still running as its server answers, with
// `gamesLeft` calibration games to play.
Corvane::Tests::FakeWebServices::Reply Calibrating(std::int64_t now, std::int32_t gamesLeft) {
    TournamentsResponseTournamentData tournament;
    tournament.Uuid = "sample-1";
    tournament.Status = "active";
    tournament.GamesLeft = gamesLeft;
    TournamentsResponseTournamentInfoData info;
    info.Name = "Weekly tournament";
    info.Cgas = "tn_sample";
    info.StartTime = now - 3600;
    info.EndTime = now + 3030 * 60;
    info.HasTotalScore = true;
    info.HasMaxScore = true;
    info.Trophies.push_back({1, "total_score", "gold", 1});
    tournament.SetInfo(&info);
    TournamentsResponseTournamentLeaderboardData row;
    row.U = "You";
    row.P = true;
    row.Ts = 150;
    row.Ms = 150;
    tournament.Scores.push_back(row);
    TournamentsResponseData reply;
    reply.SetTournament(&tournament);
    return Answer(reply, now);
}

// The seeded tournament ended; its server's answer brings the result, and
// the menu shows the medals popup: continue to the second medal, back, on
// again and collect, which closes it.
TEST_F(TournamentsScreensProgram, AnEndedTournamentsMedalsPopUpFollowsInTheMenuAndItsButtonsStepAndCollect) {
    Seed({"--ends-in", "2m", "--calibration", "0"});
    Corvane::Tests::FakeWebServices server;
    server.Route("POST", "/2.0", {Ended(std::time(nullptr) + 180, true)});
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "Tournaments", "link": ")" << server.Url("") << R"("}]})";
    Run("step 60\nclock +3m\nstep 240\n" + Tree("medals.json") + Shot("medals.png") +
        Press(Medals + "Buttons/MainButton") + Tree("second.json") + "key escape\nstep 30\n" +
        Tree("back.json") + Press(Medals + "Buttons/MainButton") + Press(Medals + "Buttons/MainButton", 60) +
        Tree("closed.json"));

    ASSERT_NE(Find(Read("medals.json"), Medals + "Buttons/MainButton/Next"), nullptr);
    Corvane::Testing::ExpectPngRegionMatchesGolden(
        Picture("medals.png"), Region("medals.json", Medals.substr(0, Medals.size() - 1), 667),
        "tallyrun_tournaments_medals_phone.png", 8, 20);
    EXPECT_NE(Find(Read("second.json"), Medals + "Buttons/MainButton/Ok"), nullptr);
    EXPECT_NE(Find(Read("back.json"), Medals + "Buttons/MainButton/Next"), nullptr);
    EXPECT_EQ(Find(Read("closed.json"), Medals + "Buttons/MainButton"), nullptr);
    EXPECT_EQ(Actions("tr_event_reward"),
              (std::vector<std::string>{"continue tr_event_reward1", "back tr_event_reward2",
                                        "continue tr_event_reward1", "collect tr_event_reward"}));

    // The popup on a tablet standing and lying and in Arabic, each over a
    // tournament seeded anew that ends the same way.
    const struct {
        const char* Golden;
        const char* Locale;
        int Width;
        int Height;
    } looks[] = {{"tallyrun_tournaments_medals_tablet.png", nullptr, 768, 1024},
                 {"tallyrun_tournaments_medals_landscape.png", nullptr, 1024, 768},
                 {"tallyrun_tournaments_medals_arabic.png", "ar_EG.UTF-8", 375, 667}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.Golden);
        Seed({"--ends-in", "2m", "--calibration", "0"});
        server.Route("POST", "/2.0", {Ended(std::time(nullptr) + 180, true)});
        const std::string script = "step 60\nclock +3m\nstep 240\n" + Tree("look.json") + Shot("look.png");
        if (look.Locale) {
            RunIn(look.Locale, script);
        } else {
            Run(script, look.Width, look.Height);
        }
        ASSERT_NE(Find(Read("look.json"), Medals + "Buttons/MainButton/Next"), nullptr);
        Corvane::Testing::ExpectPngRegionMatchesGolden(
            Picture("look.png"), Region("look.json", Medals.substr(0, Medals.size() - 1), look.Height),
            look.Golden, 8, 20);
    }
}

// The last calibration game: the server counts one game left at the start
// and none once the game is won, and back home in the menu the calibration's
// finish popup shows, is told once, and its ok closes it.
TEST_F(TournamentsScreensProgram, TheLastCalibrationGameWonShowsTheCalibrationFinishedPopUpWhoseOkClosesIt) {
    Seed({"--ends-in", "3030m", "--calibration", "1"});
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    Corvane::Tests::FakeWebServices server;
    const std::int64_t now = std::time(nullptr);
    server.Route("POST", "/2.0", {Calibrating(now, 1), Calibrating(now, 0)});
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "Tournaments", "link": ")" << server.Url("") << R"("}]})";
    const std::string ok = Press(Tutorial + "Card/Button");
    const std::string win =
        "WindowsCanvas/GameWindowView(Clone)/RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton";
    const std::string popup = "WindowsCanvas/TournamentsCalibrationFinishedPopUp(Clone)/Card/";
    Run("step 120\n" + Press(Banner, 40) + ok + ok + ok + Press(Calibration + "PlayButton", 400) +
        Press(win, 600) + Press("WindowsCanvas/WinScreen(Clone)/Buttons/TransparentButton", 240) +
        Tree("finished.json") + Shot("finished.png") + Press(popup + "OkButton", 60) + Tree("closed.json"));

    ASSERT_NE(Find(Read("finished.json"), popup + "OkButton"), nullptr);
    EXPECT_EQ(Text("finished.json", popup + "Title"), "Calibration");
    Corvane::Testing::ExpectPngRegionMatchesGolden(
        Picture("finished.png"), Region("finished.json", popup.substr(0, popup.size() - 1), 667),
        "tallyrun_tournaments_calibration_finished_phone.png", 8, 20);
    EXPECT_EQ(Find(Read("closed.json"), popup + "OkButton"), nullptr);
    EXPECT_NE(Find(Read("closed.json"), Banner), nullptr);
    std::vector<std::string> shown;
    for (const auto& e : Events(Log(), "tournaments_screen")) {
        shown.push_back(e["params"].value("screen", ""));
    }
    EXPECT_EQ(std::ranges::count(shown, "tr_event_calibration"), 1) << testing::PrintToString(shown);
    EXPECT_EQ(Actions("tr_event_calibration"), std::vector<std::string>{"ok tr_event_calibration"});
    EXPECT_EQ(Events(Log(), "tournaments_calibration_finish").size(), 1u);
}

// The same tournament ended without a prize for a player who scored: the
// next-time popup, whose ok closes it.
TEST_F(TournamentsScreensProgram, AnEndedTournamentWithoutPrizeShowsTheNextTimePopUpWhoseOkClosesIt) {
    Seed({"--ends-in", "2m", "--calibration", "0"});
    Corvane::Tests::FakeWebServices server;
    server.Route("POST", "/2.0", {Ended(std::time(nullptr) + 180, false)});
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "Tournaments", "link": ")" << server.Url("") << R"("}]})";
    const std::string popup = "WindowsCanvas/TournamentsNextTimePopUp(Clone)/Card/";
    Run("step 60\nclock +3m\nstep 240\n" + Tree("next_time.json") + Shot("next_time.png") +
        Press(popup + "OkButton", 60) + Tree("closed.json"));

    EXPECT_EQ(Text("next_time.json", popup + "Title"), "Tournament over");
    Corvane::Testing::ExpectPngRegionMatchesGolden(
        Picture("next_time.png"), Region("next_time.json", popup.substr(0, popup.size() - 1), 667),
        "tallyrun_tournaments_next_time_phone.png", 8, 20);
    EXPECT_EQ(Find(Read("closed.json"), popup + "OkButton"), nullptr);
    EXPECT_EQ(Actions("tr_event_next_time"), std::vector<std::string>{"ok tr_event_next_time"});
    EXPECT_EQ(Actions("tr_event_reward"), std::vector<std::string>{});
}

// Medals and two won avatars: the avatars popup follows the collected
// medals; apply puts the first on, later passes the second by and closes.
TEST_F(TournamentsScreensProgram, WonAvatarsFollowTheMedalsAndTheirApplyAndLaterArePressed) {
    Seed({"--ends-in", "2m", "--calibration", "0"});
    Corvane::Tests::FakeWebServices server;
    server.Route("POST", "/2.0", {Ended(std::time(nullptr) + 180, true, {2, 3})});
    std::ofstream(data / "native" / "remote_config.json") << R"({"avatars_enabled": 1})";
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "Tournaments", "link": ")" << server.Url("") << R"("}]})";
    const std::string avatars = "WindowsCanvas/TournamentsFinishedWithAvatars(Clone)/Card/Buttons/";
    Run("step 60\nclock +3m\nstep 240\n" + Press(Medals + "Buttons/MainButton") +
        Press(Medals + "Buttons/MainButton", 60) + Tree("avatars.json") + Shot("avatars.png") +
        Press(avatars + "MainButton") + Tree("second.json") + Press(avatars + "LaterButton", 60) +
        Tree("closed.json"));

    ASSERT_NE(Find(Read("avatars.json"), avatars + "LaterButton"), nullptr);
    const std::string card = "WindowsCanvas/TournamentsFinishedWithAvatars(Clone)/Card";
    Corvane::Testing::ExpectPngRegionMatchesGolden(Picture("avatars.png"), Region("avatars.json", card, 667),
                                                   "tallyrun_tournaments_avatars_phone.png", 8, 20);
    EXPECT_EQ(Find(Read("closed.json"), avatars + "LaterButton"), nullptr);
    EXPECT_EQ(Actions("tr_avatar_reward"),
              (std::vector<std::string>{"apply_avatar tr_avatar_reward", "continue tr_avatar_reward1",
                                        "later_avatar tr_avatar_reward"}));

    // The popup on a tablet standing and lying and in Arabic, each over a
    // tournament seeded anew that ends the same way.
    const struct {
        const char* Golden;
        const char* Locale;
        int Width;
        int Height;
    } looks[] = {{"tallyrun_tournaments_avatars_tablet.png", nullptr, 768, 1024},
                 {"tallyrun_tournaments_avatars_landscape.png", nullptr, 1024, 768},
                 {"tallyrun_tournaments_avatars_arabic.png", "ar_EG.UTF-8", 375, 667}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.Golden);
        Seed({"--ends-in", "2m", "--calibration", "0"});
        server.Route("POST", "/2.0", {Ended(std::time(nullptr) + 180, true, {2, 3})});
        const std::string script = "step 60\nclock +3m\nstep 240\n" + Press(Medals + "Buttons/MainButton") +
                                   Press(Medals + "Buttons/MainButton", 60) + Tree("look.json") +
                                   Shot("look.png");
        if (look.Locale) {
            RunIn(look.Locale, script);
        } else {
            Run(script, look.Width, look.Height);
        }
        ASSERT_NE(Find(Read("look.json"), avatars + "LaterButton"), nullptr);
        Corvane::Testing::ExpectPngRegionMatchesGolden(
            Picture("look.png"), Region("look.json", card, look.Height), look.Golden, 8, 20);
    }
}

// The seeded tournament's server linked at `server`, with its requests
// given a long timeout and retries far off, so a held reply stays held
// for the whole run.
void LinkTournamentsTo(const std::filesystem::path& data, const Corvane::Tests::FakeWebServices& server) {
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "Tournaments", "link": ")" << server.Url("")
        << R"(", "timeout": 600, "requestDelays": [600]}]})";
}

Corvane::Tests::FakeWebServices::Reply Failing() {
    Corvane::Tests::FakeWebServices::Reply failing;
    failing.status = 500;
    return failing;
}

// The seeded tournament ends by the game's clock alone while its server has
// not answered: the banner then waits for the result on the loading screen
// instead of opening the boards, and its close and the back key both leave it.
TEST_F(TournamentsScreensProgram,
       AnEndedTournamentWaitsForItsResultOnTheLoadingScreenWhoseCloseAndBackLeave) {
    Seed({"--ends-in", "2m", "--calibration", "0"});
    Corvane::Tests::FakeWebServices server;
    Corvane::Tests::FakeWebServices::Reply held;
    held.mode = Corvane::Tests::FakeWebServices::Mode::Silent;
    // Each run: the start's request is held, and the banner's press waits
    // for it. A failing start would race the press: its answer comes in real
    // time, so on a slow machine the press found it still out, sent nothing,
    // and the failure then closed the loading screen.
    server.Route("POST", "/2.0", {held, held});
    LinkTournamentsTo(data, server);
    const std::string loading = "WindowsCanvas/EventsLoadingPopup(Clone)/";
    const std::string alert = "WindowsCanvas/EventsAlertPopup(Clone)/";
    const std::string ended = "step 60\nclock +3m\nstep 120\n";
    Run(ended + Tree("ended.json") + Press(Banner, 60) + Tree("loading.json") + Press(loading + "Close", 60) +
        Tree("closed.json"));
    server.Release();
    Run(ended + Press(Banner, 60) + Tree("again.json") + "key back\nstep 60\n" + Tree("back.json"));
    server.Release();

    EXPECT_EQ(Text("ended.json", Banner + "/Timer"), "(not shown)");
    EXPECT_EQ(Text("ended.json", Banner + "/FinishedState/WaitingResults"), "Waiting for the results");
    EXPECT_NE(Find(Read("loading.json"), loading + "Close"), nullptr);
    EXPECT_EQ(Find(Read("loading.json"), Boards + "PlayButton"), nullptr)
        << "an ended tournament opens no boards";
    EXPECT_NE(Find(Read("again.json"), loading + "Close"), nullptr);
    for (const char* left : {"closed.json", "back.json"}) {
        EXPECT_EQ(Find(Read(left), loading + "Close"), nullptr) << left;
        EXPECT_EQ(Find(Read(left), alert + "Parent"), nullptr) << left << ": leaving is no failure";
        EXPECT_NE(Find(Read(left), Banner), nullptr) << left;
    }
    EXPECT_EQ(server.RequestCount("/2.0"), 2u) << "the press sends no second request while one is out";
}

// The result of the ended tournament fails to load: the something-wrong
// popup follows the loading screen; its OK closes it, and its help button
// closes it and opens the support desk's help centre.
TEST_F(TournamentsScreensProgram,
       AnEndedTournamentsFailedResultShowsTheSomethingWrongPopupWhoseOkAndHelpClose) {
    Seed({"--ends-in", "2m", "--calibration", "0"});
    std::ofstream(data / "native" / "host.json") << R"({"support_desk": {"unread": 0}})";
    Corvane::Tests::FakeWebServices server;
    server.Route("POST", "/2.0", {Failing()});
    LinkTournamentsTo(data, server);
    const std::string card = "WindowsCanvas/EventsAlertPopup(Clone)/Parent/Card/";
    const std::string help = card + "Button2Container/Button2";
    Run("step 60\nclock +3m\nstep 120\n" + Press(Banner, 2) + "await " + help + "\nstep 30\n" +
        Tree("wrong.json") + Shot("wrong.png") + Press(card + "Button1", 60) + Tree("ok.json") +
        Press(Banner, 2) + "await " + help + "\nstep 30\n" + Press(help, 60) + Tree("help.json"));

    EXPECT_EQ(Text("wrong.json", card + "Title"), "Something went wrong");
    EXPECT_EQ(Text("wrong.json", card + "Text"), "The tournament's results could not be loaded.");
    EXPECT_EQ(Text("wrong.json", card + "Button1/Label"), "OK");
    EXPECT_EQ(Text("wrong.json", help + "/Label"), "Help");
    EXPECT_EQ(Find(Read("wrong.json"), "WindowsCanvas/EventsLoadingPopup(Clone)"), nullptr);
    for (const char* closed : {"ok.json", "help.json"}) {
        EXPECT_EQ(Find(Read(closed), card + "Button1"), nullptr) << closed;
        EXPECT_NE(Find(Read(closed), Banner), nullptr) << closed;
    }
    std::ifstream log(data / "native" / "services.log");
    const std::string services((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(services.find(R"("call":"ShowHelpCenter")"), std::string::npos) << services;
    EXPECT_EQ(server.RequestCount("/2.0"), 3u) << "the start's request and one a press";
}

// With no tournaments server set, an ended tournament's results cannot come
// from anywhere: pressing its banner says they are not available here, not
// that something went wrong; the popup offers no help and its OK closes it.
TEST_F(TournamentsScreensProgram, WithoutAServerAnEndedTournamentsResultsAreNotAvailableHere) {
    Seed({"--ends-in", "2m", "--calibration", "0"});
    const std::string card = "WindowsCanvas/EventsAlertPopup(Clone)/Parent/Card/";
    Run("step 60\nclock +3m\nstep 120\n" + Press(Banner, 60) + Tree("popup.json") +
        Press(card + "Button1", 60) + Tree("ok.json"));
    EXPECT_EQ(Text("popup.json", card + "Title"), "Not available here");
    EXPECT_EQ(Text("popup.json", card + "Text"),
              "This content comes from the game's server and is not available here.");
    EXPECT_EQ(Find(Read("popup.json"), card + "Button2Container/Button2"), nullptr) << "no help to ask";
    EXPECT_EQ(Find(Read("popup.json"), "WindowsCanvas/EventsLoadingPopup(Clone)"), nullptr)
        << "nothing to wait for";
    EXPECT_EQ(Find(Read("ok.json"), card + "Button1"), nullptr);
    EXPECT_NE(Find(Read("ok.json"), Banner), nullptr);
}

// An avatar only the catalogue's host has: its entry in the general
// catalogue and the picture's file, served at the host's `res` folder.
struct ServedAvatar {
    std::uint32_t Id = 0;
    std::string Res;
    std::vector<std::uint8_t> Picture;
};

// A catalogue service whose general catalogue names the shipped basic
// avatars (with their files' CRCs), then each of `served`: the game needs
// only the catalogue's entries to show other players' pictures, read from the
// shipped folder, and downloads the others from the catalogue's host.
Corvane::Tests::FakeWebServices::Reply
GeneralCatalogOfTheShippedAvatars(const std::string& cdn, const std::vector<ServedAvatar>& served = {}) {
    Corvane::Avatars::AvatarsCatalogResponseGeneralModel catalog;
    catalog.cdn.push_back(cdn);
    for (std::uint32_t id = 1; id <= 12; ++id) {
        Corvane::Avatars::AvatarsCatalogResponseGeneralAvatarModel entry;
        entry.avatar_id = id;
        entry.res = (id < 10 ? "basic/0" : "basic/") + std::to_string(id);
        entry.crc = Corvane::DataManagement::CrcCalculator::GetCrc(Corvane::Tests::ReadFileBytes(
            std::filesystem::path(TALLYRUN_ASSETS) / "avatars" / entry.res / "thumbnail"));
        catalog.models.push_back(entry);
    }
    for (const ServedAvatar& avatar : served) {
        Corvane::Avatars::AvatarsCatalogResponseGeneralAvatarModel entry;
        entry.avatar_id = avatar.Id;
        entry.res = avatar.Res;
        entry.crc = Corvane::DataManagement::CrcCalculator::GetCrc(avatar.Picture);
        catalog.models.push_back(entry);
    }
    const auto bytes = Corvane::Serialization::GeneratedContainer<
        Corvane::Avatars::AvatarsCatalogResponseGeneralModel>::SerializeContainer(catalog);
    Corvane::Tests::FakeWebServices::Reply reply;
    reply.body.assign(bytes.begin(), bytes.end());
    return reply;
}

// `server` as the game's catalogue service, named in the data folder `data`:
// the general catalogue above with `served` and their pictures under
// "/cdn/", the basic and special catalogues unchanged.
void ServeTheAvatarCatalogue(Corvane::Tests::FakeWebServices& server, const std::filesystem::path& data,
                             const std::vector<ServedAvatar>& served = {}) {
    Corvane::Tests::FakeWebServices::Reply unchanged;
    unchanged.status = 304;
    server.Route("POST", "/api/v1/avatars", {GeneralCatalogOfTheShippedAvatars(server.Url("/cdn/"), served)});
    server.Route("GET", "/api/v1/avatars/basic", {unchanged});
    server.Route("POST", "/api/v1/avatars/special", {unchanged});
    for (const ServedAvatar& avatar : served) {
        Corvane::Tests::FakeWebServices::Reply picture;
        picture.body.assign(avatar.Picture.begin(), avatar.Picture.end());
        server.Route("GET", "/cdn/" + avatar.Res + "/thumbnail", {picture});
    }
    std::ofstream(data / "native" / "server_settings.json")
        << R"({"links": [{"moduleName": "avatars_catalog", "link": ")" << server.Url("") << R"("}]})";
}

// With avatars on and the general catalogue served, the boards' rows show
// each player's picture in its round frame; the player's own row, whose
// avatar is the player's choice (none here), keeps the empty look.
TEST_F(TournamentsScreensProgram, WithTheGeneralCatalogueServedTheRowsShowThePlayersPictures) {
    Seed({"--ends-in", "3030m", "--calibration", "0", "--place", "5"});
    std::ofstream(data / "native" / "remote_config.json") << R"({"avatars_enabled": 1})";
    Corvane::Tests::FakeWebServices server;
    ServeTheAvatarCatalogue(server, data);
    const std::string ok = Press(Tutorial + "Card/Button");
    Run("step 120\n" + Press(Banner, 2) + "step 30\n" + ok + ok + ok + "step 120\n" + Tree("rows.json") +
        Shot("rows.png"));

    EXPECT_GE(server.RequestCount("/api/v1/avatars"), 1u);
    EXPECT_EQ(server.RequestCount("/cdn/basic/04/thumbnail"), 0u) << "the pictures are shipped";
    const std::string total = Boards + "Body/Leaderboards/Pages/Strip/LeaderboardPage/Viewport/Content/";
    EXPECT_EQ(RowTexts("rows.json", total, "You"), "5 You 1,200");
    Corvane::Testing::ExpectPngRegionMatchesGolden(
        Picture("rows.png"), Region("rows.json", Boards + "Body/Leaderboards", 667),
        "tallyrun_tournaments_leaderboards_avatars_phone.png", 8, 20);
    // Over the boards, the prize strip shows the total score's first three
    // with their pictures: on a phone, on tablets opened either way round
    // and in Arabic, where silver stands right of gold.
    const std::string prizes = Boards + "Top/Prizes/";
    EXPECT_EQ(Text("rows.json", prizes + "Gold/Name"), "Player 1");
    EXPECT_EQ(Text("rows.json", prizes + "Silver/Score"), "1,650");
    EXPECT_NE(Find(Read("rows.json"), prizes + "Gold/Medal/AvatarBackground/Avatar"), nullptr);
    Corvane::Testing::ExpectPngMatchesGolden(Picture("rows.png"), "tallyrun_tournaments_prizes_phone.png", 8,
                                             60);
    const std::string again =
        "step 120\n" + Press(Banner, 2) + "step 150\n" + Tree("look.json") + Shot("look.png");
    const struct {
        int Width, Height;
        const char* Golden;
    } looks[] = {{768, 1024, "tallyrun_tournaments_prizes_tablet.png"},
                 {1024, 768, "tallyrun_tournaments_prizes_landscape.png"}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.Golden);
        Run(again, look.Width, look.Height);
        EXPECT_EQ(Text("look.json", prizes + "Gold/Name"), "Player 1");
        Corvane::Testing::ExpectPngMatchesGolden(Picture("look.png"), look.Golden, 8, 60);
    }
    RunIn("ar_EG.UTF-8", again);
    const nlohmann::json arabic = Read("look.json");
    ASSERT_NE(Find(arabic, prizes + "Silver"), nullptr);
    EXPECT_GT((*Find(arabic, prizes + "Silver"))["rect"]["x"].get<float>(),
              (*Find(arabic, prizes + "Gold"))["rect"]["x"].get<float>());
    Corvane::Testing::ExpectPngMatchesGolden(Picture("look.png"), "tallyrun_tournaments_prizes_arabic.png", 8,
                                             60);
}

// With avatars on and the catalogue served, the prize avatar (one the game
// does not ship) comes from the catalogue's host. Once each prize gift holds
// its picture, the promotion's button, and in a tournament seeded anew the
// back key, send the gifts flying, each with that picture, the third place's
// leaving first, each to its own prize row.
TEST_F(TournamentsScreensProgram,
       WithTheCatalogueServedThePromotionsCloseFliesThePrizePictureToEachPrizeRow) {
    const ServedAvatar prize{501, "special/501",
                             Corvane::Tests::ReadFileBytes(std::filesystem::path(TALLYRUN_ASSETS) /
                                                           "avatars" / "basic" / "07" / "thumbnail")};
    Corvane::Tests::FakeWebServices server;
    ServeTheAvatarCatalogue(server, data, {prize});
    std::ofstream(data / "native" / "remote_config.json") << R"({"avatars_enabled": 1})";
    const std::string page = Boards + "Body/Leaderboards/Pages/Strip/LeaderboardPage/";
    const auto gift = [&page](int row) {
        return page + "Viewport/Content/Row[" + std::to_string(row) + "]/Gift";
    };
    const auto item = [&page](int k) { return page + "FlyGifts/FlyGift[" + std::to_string(k) + "]"; };
    // The centre of the object at `path` in `tree`, or (-1, -1) when absent.
    const auto centre = [this](const char* tree, const std::string& path) {
        const nlohmann::json shown = Read(tree);
        const nlohmann::json* entry = Find(shown, path);
        if (!entry) {
            return std::pair<float, float>(-1, -1);
        }
        const auto& r = (*entry)["rect"];
        return std::pair<float, float>(r["x"].get<float>() + r["width"].get<float>() / 2,
                                       r["y"].get<float>() + r["height"].get<float>() / 2);
    };
    const auto within = [](std::pair<float, float> point, const nlohmann::json* box) {
        if (!box) {
            return false;
        }
        const auto& r = (*box)["rect"];
        const float x = r["x"], y = r["y"], w = r["width"], h = r["height"];
        return point.first >= x && point.first <= x + w && point.second >= y && point.second <= y + h;
    };
    // The items leave from 0.3 s after the close, all landing at 0.8 s; the
    // third place's item flies on top.
    const std::string flight = "step 30\n" + Tree("leaving.json") + Shot("leaving.png") + "step 22\n" +
                               Tree("landing.json") + "step 240\n" + Tree("landed.json") +
                               // The board then centres the player under the prize strip, so the
                               // prize rows are back in view only at the list's top.
                               "wheel 187 330 200\nstep 120\n" + Tree("top.json");
    const std::string ok = Press(Tutorial + "Card/Button");
    const struct {
        const char* Name;
        std::string Open;
        std::string Close;
    } closes[] = {{"the button", Press(Banner, 40) + ok + ok + ok, "press " + Promotion + "OkButton\n"},
                  {"the back key, the tutorial seen", Press(Banner, 40), "key back\n"}};
    for (const auto& close : closes) {
        SCOPED_TRACE(close.Name);
        Seed({"--ends-in", "3030m", "--calibration", "0", "--place", "5", "--avatar-prize", "501"});
        ASSERT_NO_FATAL_FAILURE(Run("step 120\n" + close.Open + "await " + gift(2) + "/Picture\n" +
                                    Tree("promotion.json") + close.Close + flight));
        ASSERT_NE(Find(Read("promotion.json"), Promotion + "OkButton"), nullptr);
        EXPECT_NE(Find(Read("promotion.json"), Promotion + "MainContent/AvatarFrame/Avatar"), nullptr)
            << "the popup shows the prize too";
        EXPECT_EQ(Find(Read("promotion.json"), Promotion + "MainContent/AvatarFrame/Loader"), nullptr);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NE(Find(Read("promotion.json"), gift(k) + "/Picture"), nullptr)
                << "the picture came first";
            EXPECT_NE(Find(Read("leaving.json"), item(k) + "/Picture"), nullptr) << "each item carries it";
            // Item k lands on place 3 - k: the third place's is the first made.
            EXPECT_TRUE(within(centre("landing.json", item(k)), Find(Read("landing.json"), gift(2 - k))));
            EXPECT_EQ(Find(Read("landed.json"), item(k)), nullptr) << "the items go once landed";
            EXPECT_NE(Find(Read("top.json"), gift(k) + "/Picture"), nullptr);
        }
        EXPECT_EQ(Find(Read("leaving.json"), item(3)), nullptr) << "one item a prize place";
        // Mid-flight the third place's item has come farther from the start
        // than the first place's, which leaves last.
        const auto start = centre("leaving.json", page + "FlyGifts");
        const auto gone = [&start](std::pair<float, float> at) {
            return std::hypot(at.first - start.first, at.second - start.second);
        };
        EXPECT_GT(gone(centre("leaving.json", item(0))), gone(centre("leaving.json", item(2))) + 10);
        // The picture on top is the served one: the face's green, not the
        // white of an empty picture nor the gift's yellow box behind it.
        const auto shot = Corvane::Engine::TextureLoader::FromPngFile(Picture("leaving.png"));
        ASSERT_TRUE(shot) << shot.Error().message;
        const auto at = centre("leaving.json", item(0) + "/Picture");
        ASSERT_GE(at.first, 0) << "the item's picture is not shown";
        const auto c = (*shot)->GetPixel(static_cast<int>(at.first), static_cast<int>(at.second));
        EXPECT_GT(c.g, c.r + 0.2f) << c.r << " " << c.g << " " << c.b;
        EXPECT_GT(c.g, c.b + 0.1f) << c.r << " " << c.g << " " << c.b;
    }
    EXPECT_GE(server.RequestCount("/cdn/special/501/thumbnail"), 1u)
        << "downloaded from the catalogue's host";
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
