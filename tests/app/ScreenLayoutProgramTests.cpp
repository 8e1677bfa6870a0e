// Every screen the menu leads to, and the game's own (its window, the win
// screen, the bonus offer, the second chance, the coin box, the coin bet,
// the store, the rating prompt, the developer page, the tutorial), shown by
// the running game at a phone's, a tablet's upright and a tablet's
// landscape size, in Arabic and in two test languages (every text doubled,
// every key missing), passes the layout check (scripts/check-screens.py):
// no cut text, no overlapping controls, nothing off the screen; every
// screen of the menu and the game scene also matches its reviewed picture at
// the three sizes and in Arabic. With TALLYRUN_SCREEN_TREES set the trees, and a picture of each
// screen, are written there and kept, for a look or for
// `check-screens.py --write`.
#include "ScreenLayoutChecks.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardData.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::Testing::ReadJson;
using Corvane::Tests::RunProgram;

// Main, Daily, Me.
const std::string MeTab = "WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)[2]";
const std::string MeEntries = "WindowsCanvas/MeWindow(Clone)/Controls/Viewport/Content/";
const std::string Start = "WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton";
const std::string Cells = "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/CellView(Clone)";
// The first two cells matched by their paths, so at every size and in a
// mirrored board alike.
const std::string MatchFirstPair = "press " + Cells + "[0]\nstep 2\npress " + Cells + "[1]\n";
const std::string Settings = "WindowsCanvas/Settings(Clone)/";
const std::string Store = "WindowsCanvas/StoreWindow(Clone)";

// A first game of 1 9 2 3 (the only pair) with `adds` adds: with none, its
// one match ends the game.
std::string FirstGame(nlohmann::json config, const std::string& digits = "1923", int adds = 0) {
    const auto board = Corvane::Tallyrun::Testing::OpenBoard(digits);
    config["first_session_enabled"] = 1;
    config["first_session_field"] = Corvane::Tallyrun::Gameplay::BoardDataSerializer::SerializeToBase64(
        board, static_cast<std::uint8_t>(adds));
    return config.dump();
}

bool Shows(const nlohmann::json& tree, const std::string& object) {
    return std::ranges::any_of(
        tree, [&](const nlohmann::json& entry) { return entry.value("path", "").starts_with(object); });
}

// The entry of a shown object; null, and a failure, when it is not shown.
const nlohmann::json* Shown(const nlohmann::json& tree, const std::string& object) {
    const nlohmann::json* entry = Corvane::Tallyrun::Testing::Find(tree, object);
    if (!entry) {
        ADD_FAILURE() << object << " is not shown";
    }
    return entry;
}

// The left edge of a shown object; NaN when it is not shown.
double X(const nlohmann::json& tree, const std::string& object) {
    const nlohmann::json* entry = Shown(tree, object);
    return entry ? (*entry)["rect"]["x"].get<double>() : std::nan("");
}

// Whether the rect of `inner` lies within that of `outer`.
bool Within(const nlohmann::json& tree, const std::string& inner, const std::string& outer) {
    const nlohmann::json* a = Shown(tree, inner);
    const nlohmann::json* b = Shown(tree, outer);
    const auto edge = [](const nlohmann::json& entry, const char* at, const char* size = nullptr) {
        const nlohmann::json& r = entry["rect"];
        return r[at].get<double>() + (size ? r[size].get<double>() : 0);
    };
    return a && b && edge(*a, "x") >= edge(*b, "x") && edge(*a, "y") >= edge(*b, "y") &&
           edge(*a, "x", "width") <= edge(*b, "x", "width") &&
           edge(*a, "y", "height") <= edge(*b, "y", "height");
}

// The text a shown object draws; empty when it is not shown.
std::string TextOf(const nlohmann::json& tree, const std::string& object) {
    const nlohmann::json* entry = Shown(tree, object);
    return entry ? entry->value("text", "") : std::string();
}

// A player's way to some of the game's screens: the remote values and the
// device (host.json) it needs, and a script whose "tree NAME OBJECT" lines
// name the screens it shows on the way, each with an object it must show. A
// player who has not played the tutorial starts in it. The coin bet's screens
// are reached in the game built for the program tests, which offers bets.
struct GameWay {
    const char* Name;
    std::string Config;
    std::string Host;
    std::string Script;
    bool Tutorial = false;
    const char* Program = TALLYRUN_PROGRAM;
};

std::vector<GameWay> GameWays() {
    const std::string start = "step 10\npress " + Start + "\nstep 60\n";
    const std::string bonusWindow = "WindowsCanvas/ChooseBonusWindow(Clone)";
    const std::string bet = "WindowsCanvas/ExtraChallengeOfferPopup(Clone)";
    const std::string gameSettings = "WindowsCanvas/GameWindowView(Clone)/NavigationBar/Settings";
    const std::string coinBox = R"({"coins_enabled": 1, "coins_start_count": 25, "coins_box_games_count": 1,
                                    "coins_box_count_min": 5, "coins_box_count_max": 5})";
    return {
        {"won", FirstGame({}), "",
         start + MatchFirstPair + "step 420\ntree win-screen WindowsCanvas/WinScreen(Clone)\n"},
        {"rated", FirstGame({{"rate_us_impression", "1"}}), R"({"store_review": true})",
         start + MatchFirstPair + "step 420\ntree rate-us WindowsCanvas/RateUsFiltered(Clone)\n"},
        {"boxed", FirstGame(nlohmann::json::parse(coinBox)), "",
         start + MatchFirstPair +
             "step 600\ntree coin-box WindowsCanvas/CoinsRewardPopup(Clone)\n"
             "press WindowsCanvas/CoinsRewardPopup(Clone)/Card/Collect\nstep 240\n"
             "tree coins-collected WindowsCanvas/WinScreen(Clone)\n"},
        {"second", FirstGame({{"new_second_chance", 1}}), "",
         start + MatchFirstPair +
             "step 180\ntree second-chance WindowsCanvas/SecondChancePopup(Clone)\n"
             "press WindowsCanvas/SecondChancePopup(Clone)/Card/Continue\nstep 40\n"
             "tree rewarded WindowsCanvas/RewardedPopup(Clone)\n"},
        {"bonus", FirstGame({{"choose_bonus_enabled", 1}}, "19", 5), "",
         "step 10\npress " + Start + "\nstep 200\ntree choose-bonus " + bonusWindow + "\npress " +
             bonusWindow +
             "/BonusModificators/Card0/Content/Body/BodyButton\nstep 40\ntree choose-bonus-picked " +
             bonusWindow + "\n"},
        {"developer", FirstGame({{"runtime_debug_menu", 1}}), "",
         start + "tree game-developer " + gameSettings + "\npress " + gameSettings +
             "\nstep 30\ntree game-settings " + Settings + "Rows\npress " + Settings +
             "Rows/Developer\nstep 30\n"
             "tree developer-menu WindowsCanvas/SettingsDebug(Clone)\n"},
        {"tutorial", "", "", "step 120\ntree tutorial WindowsCanvas/TutorialWindowView(Clone)\n", true},
        {"store", R"({"coins_enabled": 1, "coins_start_count": 500, "store_enabled": 1})", "",
         start + "press WindowsCanvas/GameWindowView(Clone)/NavigationBar/Store\nstep 40\ntree game-store " +
             Store + "\n"},
        {"bet", R"({"coins_enabled": 1, "coins_start_count": 40, "extra_challenge_after_games": 0})", "",
         "step 10\npress " + Start + "\nstep 120\ntree coin-bet " + bet + "\npress " + bet +
             "/Card/Accept\nstep 60\ntree coin-bet-accepted WindowsCanvas/GameWindowView(Clone)\n",
         false, TALLYRUN_TEST_EVENTS_PROGRAM},
    };
}

// A size and a language; with `Texts`, English is one of the test languages
// built beside the tests: "doubled" (every text twice, the longest a
// translation may be) or "missing" (no text, so each shows its key).
struct Look {
    int Width;
    int Height;
    const char* Language; // as LANG gives it
    const char* Texts = nullptr;
    std::string Folder() const {
        const std::string size = std::to_string(Width) + "x" + std::to_string(Height);
        const std::string language = Texts ? Texts : std::string(Language, 2);
        return language == "en" ? size : size + "-" + language;
    }
};

// One player past the tutorial in a data folder of its own, at one look:
// each screen's tree and picture.
class LookRun {
public:
    LookRun(const Look& look, fs::path trees, fs::path work)
        : _look(look), _trees(std::move(trees)), _work(std::move(work)) {
        fs::remove_all(_trees);
        fs::create_directories(_trees);
        fs::create_directories(_work);
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(_work / "d" / "persistent");
        // Every screen of the menu on: the avatars, the coins and the theme store.
        fs::create_directories(_work / "d" / "native");
        std::ofstream(_work / "d" / "native" / "remote_config.json")
            << R"({"avatars_enabled": 1, "coins_enabled": 1, "coins_start_count": 500, "store_enabled": 1})";
        if (_look.Texts) {
            // The game's assets with the test language's texts.
            _assets = _work / "assets";
            fs::copy(TALLYRUN_ASSETS, _assets, fs::copy_options::recursive);
            fs::copy_file(fs::path(TALLYRUN_TEST_LANGUAGES) / ("l10n-" + std::string(_look.Texts) + ".cvr"),
                          _assets / "l10n.cvr", fs::copy_options::overwrite_existing);
        }
    }

    // Runs `steps` then writes the tree of `screen`; answers the run's error
    // output when it failed, else nothing.
    std::string Visit(const std::string& steps, const std::string& screen) {
        return Run(TALLYRUN_PROGRAM, _work / "d", screen, steps + Marks(screen));
    }

    // The screens of `way`, each "tree NAME" of its script written with a
    // picture, in a data folder of its own: each way starts from its player.
    std::string Walk(const GameWay& way) {
        const fs::path data = _work / way.Name;
        if (!way.Tutorial) {
            Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
        }
        fs::create_directories(data / "native");
        if (!way.Config.empty()) {
            std::ofstream(data / "native" / "remote_config.json") << way.Config;
        }
        if (!way.Host.empty()) {
            std::ofstream(data / "native" / "host.json") << way.Host;
        }
        std::string script;
        std::vector<std::pair<std::string, std::string>> shown;
        std::istringstream lines(way.Script);
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("tree ")) {
                script += line + "\n";
                continue;
            }
            const auto space = line.find(' ', 5);
            shown.emplace_back(line.substr(5, space - 5), line.substr(space + 1));
            script += Marks(shown.back().first);
        }
        std::string errors = Run(way.Program, data, way.Name, script);
        for (const auto& [screen, object] : shown) {
            if (errors.empty() && !Shows(ReadJson(_trees / (screen + ".json")), object)) {
                errors += screen + ": " + object + " is not shown\n";
            }
        }
        return errors;
    }

    // The menu, the Me list, each of its entries, the game window: the menu
    // and the list in one run. Each entry opens from a start of its own (a
    // window closed by the back key leaves the next one drawn otherwise).
    std::string VisitAll() {
        std::string errors = Visit("step 30\n" + Marks("menu") + "press " + MeTab + "\nstep 60\n", "me");
        if (!errors.empty()) {
            return errors;
        }
        const nlohmann::json me = ReadJson(_trees / "me.json");
        int index = 0;
        for (const auto& entry : me) {
            const std::string path = entry.value("path", "");
            if (path.starts_with(MeEntries) && path.ends_with("/Title")) {
                const std::string row = path.substr(0, path.size() - 6);
                // The row pressed as soon as the list takes taps.
                errors +=
                    Visit("step 10\npress " + MeTab + "\nwait " + row + "\npress " + row + "\nstep 120\n",
                          "me-entry-" + std::to_string(index++));
            }
        }
        return errors + Visit("step 10\npress " + Start + "\nstep 90\n", "game");
    }

private:
    // The script lines that write the tree and the picture of `screen`.
    std::string Marks(const std::string& screen) const {
        return "tree " + (_trees / (screen + ".json")).string() + "\nscreenshot " +
               (_trees / (screen + ".png")).string() + "\n";
    }

    std::string Run(const char* program, const fs::path& data, const std::string& name,
                    const std::string& script) {
        const fs::path file = _work / (name + ".txt");
        std::ofstream(file) << script;
        // The language goes in through the environment, as on a device, for
        // this run alone: the runs of the other looks go on beside it.
        std::vector<std::string> args{"LANG=" + std::string(_look.Language),
                                      program,
                                      "--headless",
                                      "--frames",
                                      "1",
                                      "--width",
                                      std::to_string(_look.Width),
                                      "--height",
                                      std::to_string(_look.Height),
                                      "--data-dir",
                                      data.string(),
                                      "--script",
                                      file.string(),
                                      "--seed",
                                      "1"};
        if (!_assets.empty()) {
            args.insert(args.end(), {"--assets", _assets.string()});
        }
        const auto outcome = RunProgram("/usr/bin/env", args);
        return outcome.ExitCode == 0 ? "" : name + ": " + outcome.Err;
    }

    Look _look;
    fs::path _trees;
    fs::path _work;
    fs::path _assets; // empty: the game's
};

// A screen held to its reviewed picture: the tree (and picture) a look run
// writes, the golden's name, and the objects the game fills anew each run
// (the coin bet's amounts, the daily banner's date: today's), left out.
// Objects are matched by the end of their path.
struct GoldenScreen {
    const char* Screen;
    std::string Golden;
    std::vector<std::string> Varying;
};

// The menu scene's screens; the Me list's entries keep their order at every
// size and in every language.
std::vector<GoldenScreen> MenuSceneScreens() {
    const std::string date = "DailyChallengeBanner/Card/Date";
    return {
        {"menu", "menu", {date}},          {"me", "me", {date}},
        {"me-entry-0", "avatars", {date}}, {"me-entry-1", "themes", {date}},
        {"me-entry-2", "awards", {date}},  {"me-entry-3", "settings", {date}},
        {"me-entry-5", "help", {date}},    {"me-entry-6", "about", {date}},
        {"coin-box", "coin_box", {date}},
    };
}

std::vector<GoldenScreen> GameSceneScreens() {
    const std::string bet = "WindowsCanvas/ExtraChallengeOfferPopup(Clone)/Card/";
    const std::string coins = "WindowsCanvas/GameWindowView(Clone)/NavigationBar/CoinsCounter/Count";
    std::vector<GoldenScreen> screens;
    for (const char* screen : {"game", "game-developer", "developer-menu", "win-screen", "coin-box",
                               "coins-collected", "rate-us", "second-chance", "rewarded", "choose-bonus",
                               "choose-bonus-picked", "game-settings", "game-store", "tutorial"}) {
        screens.push_back({screen, screen, {}});
    }
    screens.push_back({"coin-bet", "coin-bet", {bet + "Prize/PrizeText", bet + "Accept/Label"}});
    screens.push_back({"coin-bet-accepted", "coin-bet-accepted", {coins}});
    return screens;
}

// The picture regions of the objects whose paths end with one of `varying`,
// in a picture `height` pixels tall (the tree's rectangles count up from the
// bottom edge), with a margin for their edges' blending.
std::vector<Corvane::Testing::PngRegion> Regions(const nlohmann::json& tree,
                                                 const std::vector<std::string>& varying, int height) {
    std::vector<Corvane::Testing::PngRegion> regions;
    for (const nlohmann::json& entry : tree) {
        const std::string path = entry.value("path", "");
        for (const std::string& end : varying) {
            if (path.ends_with(end)) {
                regions.push_back(Corvane::Tallyrun::Testing::PictureRegion(entry["rect"], height));
            }
        }
    }
    return regions;
}

// `screens` of one look against their goldens, named `name(golden)`.
template <class Name>
void ExpectScreensMatchTheirGoldens(const fs::path& trees, const Look& look,
                                    const std::vector<GoldenScreen>& screens, Name name) {
    for (const GoldenScreen& s : screens) {
        SCOPED_TRACE(look.Folder() + "/" + s.Screen);
        const fs::path shown = trees / s.Screen;
        Corvane::Testing::ExpectPngMatchesGoldenOutside(
            fs::path(shown).replace_extension(".png").string(),
            Regions(ReadJson(fs::path(shown).replace_extension(".json")), s.Varying, look.Height),
            name(s.Golden), 8, 60);
    }
}

TEST(ScreenLayout, EveryScreenOfTheMenuAndTheGamePassesTheLayoutCheckAtEachSizeAndInArabic) {
    const Look looks[] = {{375, 667, "en_US.UTF-8"},
                          {768, 1024, "en_US.UTF-8"},
                          {1024, 768, "en_US.UTF-8"},
                          {375, 667, "ar_EG.UTF-8"},
                          {375, 667, "en_US.UTF-8", "doubled"},
                          {375, 667, "en_US.UTF-8", "missing"}};
    const Corvane::Tests::TempDirectory dir;
    const char* kept = std::getenv("TALLYRUN_SCREEN_TREES");
    const fs::path trees = kept && *kept ? fs::path(kept) : dir.Path() / "trees";
    std::vector<std::future<std::string>> runs;
    for (const Look& look : looks) {
        runs.push_back(std::async(std::launch::async, [&, look] {
            LookRun run(look, trees / look.Folder(), dir.Path() / "work" / look.Folder());
            std::string errors = run.VisitAll();
            for (const GameWay& way : GameWays()) {
                errors += run.Walk(way);
            }
            return errors;
        }));
    }
    for (auto& run : runs) {
        EXPECT_EQ(run.get(), "");
    }
    for (const Look& look : std::span(looks).first(4)) {
        SCOPED_TRACE(look.Folder());
        const std::string folder = look.Folder();
        ExpectScreensMatchTheirGoldens(
            trees / folder, look, GameSceneScreens(),
            [&](const std::string& golden) { return "game_scene_" + golden + "_" + folder + ".png"; });
        ExpectScreensMatchTheirGoldens(
            trees / folder, look, MenuSceneScreens(),
            [&](const std::string& golden) { return "screens_" + folder + "_" + golden + ".png"; });
    }
    // Right to left the game's top bar reads the other way, the tutorial's
    // board reads as the game's does, and the game's title reads as the
    // menu's (drawn the same, so its words come in the same order).
    for (const char* folder : {"375x667", "375x667-ar"}) {
        SCOPED_TRACE(folder);
        const bool rightToLeft = std::string(folder).ends_with("-ar");
        const nlohmann::json game = ReadJson(trees / folder / "game-developer.json");
        const std::string bar = "WindowsCanvas/GameWindowView(Clone)/NavigationBar/";
        EXPECT_EQ(X(game, bar + "Back") > X(game, bar + "Settings"), rightToLeft);
        EXPECT_EQ(TextOf(game, bar + "GameTitle"),
                  TextOf(ReadJson(trees / folder / "menu.json"),
                         "WindowsCanvas/MainMenuView(Clone)/Content/TitleOnly/GameName"));
        const nlohmann::json tutorial = ReadJson(trees / folder / "tutorial.json");
        EXPECT_EQ(X(game, Cells + "[0]") < X(game, Cells + "[1]"),
                  X(tutorial, Cells + "[0]") < X(tutorial, Cells + "[1]"));
    }
    // A card's title sits on its card, not across its edge; the store's back
    // is the drawn arrow, as the game window's is, and the game window's
    // store button a drawn bag, not a typed mark.
    for (const Look& look : looks) {
        SCOPED_TRACE(look.Folder());
        const nlohmann::json store = ReadJson(trees / look.Folder() / "game-store.json");
        EXPECT_TRUE(Shows(store, Store + "/StoreContent/TopBar/Back/Icon"));
        EXPECT_FALSE(Shows(store, Store + "/StoreContent/TopBar/Back/Label"));
        const nlohmann::json game = ReadJson(trees / look.Folder() / "game.json");
        const std::string storeButton = "WindowsCanvas/GameWindowView(Clone)/NavigationBar/Store";
        EXPECT_TRUE(Shows(game, storeButton + "/Icon"));
        EXPECT_FALSE(Shows(game, storeButton + "/Label"));
        const std::string card = "WindowsCanvas/CoinsRewardPopup(Clone)/Card";
        EXPECT_TRUE(Within(ReadJson(trees / look.Folder() / "coin-box.json"), card + "/Title", card));
        // The themes' category tabs all lie within their strip on the
        // player's screen, whose page is narrower than the store window.
        const std::string strip =
            "WindowsCanvas/MeWindow(Clone)/Page/Inner/MeStorePage(Clone)/StoreContent/Tabs";
        const nlohmann::json themes = ReadJson(trees / look.Folder() / "me-entry-1.json");
        for (const char* tab : {"numbers", "selection", "field", "grid"}) {
            EXPECT_TRUE(Within(themes, strip + "/Content/Tab_theme_store_" + tab, strip)) << tab;
        }
        // Each bonus card's description, however many lines, stands clear
        // above its counter badge where it has one.
        const nlohmann::json bonus = ReadJson(trees / look.Folder() / "choose-bonus.json");
        for (int i = 0; i < 3; ++i) {
            const std::string content = "WindowsCanvas/ChooseBonusWindow(Clone)/BonusModificators/Card" +
                                        std::to_string(i) + "/Content/";
            const nlohmann::json* text = Shown(bonus, content + "DescriptionRoot/Description");
            // A card without a count (clearing a number) shows no badge.
            const nlohmann::json* badge =
                Corvane::Tallyrun::Testing::Find(bonus, content + "Body/CounterRoot");
            if (text && badge && text->contains("textRect")) {
                const nlohmann::json& b = (*badge)["rect"];
                EXPECT_GE((*text)["textRect"]["y"].get<double>(),
                          b["y"].get<double>() + b["height"].get<double>())
                    << "card " << i << "'s description runs under its badge";
            }
        }
        // The picked card's glow stands centred behind its risen body.
        const nlohmann::json picked = ReadJson(trees / look.Folder() / "choose-bonus-picked.json");
        const std::string chosen = "WindowsCanvas/ChooseBonusWindow(Clone)/BonusModificators/Card0/Content/";
        const nlohmann::json* glow = Shown(picked, chosen + "BackGlow/Shine");
        const nlohmann::json* body = Shown(picked, chosen + "Body");
        if (glow && body) {
            const auto centre = [](const nlohmann::json& entry, const char* at, const char* size) {
                return entry["rect"][at].get<double>() + entry["rect"][size].get<double>() / 2;
            };
            EXPECT_NEAR(centre(*glow, "x", "width"), centre(*body, "x", "width"), 0.5);
            EXPECT_NEAR(centre(*glow, "y", "height"), centre(*body, "y", "height"), 0.5);
        }
    }
    Corvane::Tallyrun::Testing::ExpectTreesPassTheLayoutCheck(trees, "check-screens-allowed.txt");
}

} // namespace
