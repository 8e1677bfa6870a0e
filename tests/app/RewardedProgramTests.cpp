// The rewarded flow in the running game: the second chance's continue and
// the booster buttons reach the real manager, whose no-advert popup stands
// over the game window while no advert comes.
#include "app_run/SavedProfiles.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Corvane::Tests::RunProgram;

// Ends in a slash, so as a prefix it matches the nodes under the popup's root, and the button
// paths below are built straight onto it.
const std::string Popup = "WindowsCanvas/RewardedPopup(Clone)/";
const std::string AdvertButton = Popup + "Panel/Inner/Advert/AdButton/Background";
const std::string CancelButton = Popup + "Panel/Inner/Cancel/CancelButton";
const std::string Continue = "WindowsCanvas/SecondChancePopup(Clone)/Card/Continue";
const std::string AddCount =
    "WindowsCanvas/GameWindowView(Clone)/Toolbar/AddPosition/AddButton/Body/Count/Text";

// Remote values whose first game is 1 9 2 3 with no adds: its one match
// runs the game out of moves, and the second chance is offered.
nlohmann::json OutOfMoves(nlohmann::json config) {
    // These two keys are set over whatever the caller passed, in a copy. `OutOfMoves({})` hands in
    // a null value, which the first assignment turns into an object.
    config["first_session_enabled"] = 1;
    config["first_session_field"] = Corvane::Tallyrun::Testing::OneMatchBoard();
    return config;
}

// A player past the tutorial holding `hints`, with these remote values and
// device services.
fs::path Player(const fs::path& dir, const nlohmann::json& hostJson, const nlohmann::json& config,
                std::int32_t hints) {
    // Everything the program reads must be on disk before it starts, so this runs ahead of
    // RunProgram. The returned folder is what goes to "--data-dir".
    const fs::path data = dir / "d";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorialWithHints(data / "persistent", hints);
    // An ofstream does not create folders, so without this the two writes below would fail without
    // a word.
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "remote_config.json") << config.dump();
    // A null `hostJson` leaves no host.json at all, which is how the tests get a device without
    // adverts. `{"rewarded": "complete"}` gives one whose advert plays through.
    if (!hostJson.is_null())
        std::ofstream(data / "native" / "host.json") << hostJson.dump();
    return data;
}

// The taps are screen points, not node paths, so they hold only for this window size and board
// layout. The last 180 steps leave time for the match to play out.
const std::string StartAndMatch =
    "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 60\n"
    "tap 22 517\nstep 2\ntap 63 517\nstep 180\n";

// `then` with each "tree NAME" line written into `dir` with a picture beside it.
std::string Script(const fs::path& dir, const std::string& then) {
    // "tree opened" becomes "tree DIR/opened.json" and then "screenshot DIR/opened.png", both
    // taken at the same moment of the run. Other lines pass through unchanged.
    std::string script;
    std::istringstream lines(then);
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 tests the start of the line only, so a "tree " further along is
        // left alone.
        if (line.rfind("tree ", 0) == 0) {
            const std::string name = line.substr(5);
            script += "tree " + (dir / (name + ".json")).string() + "\nscreenshot " +
                      (dir / (name + ".png")).string() + "\n";
        } else {
            script += line + "\n";
        }
    }
    return script;
}

// With exceptions off, a missing or broken file gives a discarded value instead of throwing here.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// The first entry with exactly this path, or null. The pointer leads into `tree` and must not
// outlive it.
const nlohmann::json* Entry(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        if (entry.value("path", "") == path)
            return &entry;
    }
    return nullptr;
}

// True when some path begins with `pathStart`. A start that ends in a slash asks for something
// below that node; one cut short, as "WindowsCanvas/WinScreen", also covers its "(Clone)" names.
bool Shows(const nlohmann::json& tree, const std::string& pathStart) {
    for (const auto& entry : tree) {
        if (entry.value("path", "").rfind(pathStart, 0) == 0)
            return true;
    }
    return false;
}

// A missing node, a node without text and an empty text all give "", so a comparison with a real
// text fails cleanly. The text is copied out, which lets callers pass a temporary tree.
std::string TextAt(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* entry = Entry(tree, path);
    return entry && entry->contains("text") && (*entry)["text"].is_string()
               ? (*entry)["text"].get<std::string>()
               : "";
}

// A file that does not open reads as "", so a check that an event is absent means something only
// beside one that finds another event in the same log.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The constructor does the whole run, and the tests then read what it left in `dir`. ASSERT macros
// cannot be used in a constructor, so each test checks `outcome.ExitCode` itself before trusting
// the trees.
struct GameRun {
    Corvane::Tests::TempDirectory dir;
    fs::path data;
    Corvane::Tests::ProgramOutcome outcome;

    // The run of `then` (after the start and the one match unless
    // `fromMenu`), with the remote values `config`, the device's `hostJson`
    // and `hints` held.
    GameRun(const nlohmann::json& hostJson, const std::string& then,
            const nlohmann::json& config = OutOfMoves({{"new_second_chance", 1}}), bool fromMenu = false,
            std::int32_t hints = 3) {
        data = Player(dir.Path(), hostJson, config, hints);
        const fs::path script = dir.Path() / "run.txt";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program opens it.
        std::ofstream(script) << Script(dir.Path(), (fromMenu ? "" : StartAndMatch) + then);
        // The fixed seed keeps the run repeatable, which the tapped points and the compared
        // picture rely on.
        outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--seed", "7", "--frames", "1", "--data-dir",
                                                data.string(), "--script", script.string()});
    }
    // `name` must be one that a "tree" line of the script wrote.
    nlohmann::json Tree(const std::string& name) const { return ReadJson(dir.Path() / (name + ".json")); }
    std::string Analytics() const { return ReadText(data / "native" / "analytics.log"); }
};

TEST(RewardedProgram, WithoutAdvertsTheContinueOpensTheNoAdvertPopupWhichCountsDownAndOffersAnotherTry) {
    // At 60 steps a second the trees fall about 0.7, 1.7 and 8.7 seconds after the press: the
    // timer still shows 7, then 6, and by the last its seven seconds have run out.
    const GameRun run(nullptr, "press " + Continue +
                                   "\nstep 40\ntree opened\nstep 60\ntree second\nstep 420\ntree waited\n" +
                                   "press " + CancelButton + "\nstep 60\ntree cancelled\n");
    ASSERT_EQ(run.outcome.ExitCode, 0);
    const auto opened = run.Tree("opened");
    EXPECT_TRUE(Shows(opened, Popup));
    EXPECT_EQ(TextAt(opened, Popup + "Panel/Inner/Title"), "No video available right now");
    EXPECT_EQ(TextAt(opened, AdvertButton + "/Label"), "Loading video");
    EXPECT_EQ(TextAt(opened, AdvertButton + "/Spinner/Timer"), "7");
    EXPECT_EQ(TextAt(run.Tree("second"), AdvertButton + "/Spinner/Timer"), "6");
    const auto waited = run.Tree("waited");
    EXPECT_EQ(TextAt(waited, AdvertButton + "/Label"), "Try again");
    // The button keeps its path in both states; only its label changes and the nodes under the
    // spinner go.
    EXPECT_FALSE(Shows(waited, AdvertButton + "/Spinner/"));
    EXPECT_TRUE(Shows(waited, "WindowsCanvas/GameWindowView(Clone)"))
        << "the popup stands over the game window";
    const auto cancelled = run.Tree("cancelled");
    EXPECT_FALSE(Shows(cancelled, Popup));
    const std::string analytics = run.Analytics();
    EXPECT_NE(analytics.find("rewarded_popup_open"), std::string::npos);
    EXPECT_NE(analytics.find("rewarded_popup_status"), std::string::npos);
    EXPECT_EQ(analytics.find("g_second_chance_used"), std::string::npos)
        << "nothing is granted without an advert";
}

TEST(RewardedProgram, ACompletedAdvertGivesTheSecondChanceItsAddsAndTheGameGoesOn) {
    // "tree before" comes ahead of the press, so the 0 and the later 5 show that the adds came
    // from the advert. Step 30 catches the advert while it plays, and 300 more let it end.
    const GameRun run({{"rewarded", "complete"}},
                      "tree before\npress " + Continue + "\nstep 30\ntree advert\nstep 300\ntree after\n");
    ASSERT_EQ(run.outcome.ExitCode, 0);
    EXPECT_EQ(TextAt(run.Tree("before"), AddCount), "0");
    EXPECT_TRUE(Shows(run.Tree("advert"), "DesktopAdvert")) << "the host's placeholder plays";
    const auto after = run.Tree("after");
    EXPECT_EQ(TextAt(after, AddCount), "5");
    EXPECT_FALSE(Shows(after, Popup));
    EXPECT_FALSE(Shows(after, "WindowsCanvas/SecondChancePopup"));
    EXPECT_FALSE(Shows(after, "WindowsCanvas/WinScreen"));
    EXPECT_NE(run.Analytics().find("g_second_chance_used"), std::string::npos);
}

TEST(RewardedProgram, ACompletedAdvertDoublesTheCoinBox) {
    // Equal minimum and maximum fix the box at 5 coins. Doubled by the advert that is 10, and on
    // top of the starting 25 the balance becomes 35.
    const nlohmann::json coinBox = {{"coins_enabled", 1},         {"coins_start_count", 25},
                                    {"coins_box_games_count", 1}, {"coins_box_count_min", 5},
                                    {"coins_box_count_max", 5},   {"coins_ad_multiplier", 2}};
    const std::string box = "WindowsCanvas/CoinsRewardPopup(Clone)/Card/";
    // This config replaces the default one, so "new_second_chance" is not set here, and the wait
    // of 600 steps leads to the coin box.
    const GameRun run({{"rewarded", "complete"}},
                      "step 600\ntree popup\npress " + box +
                          "CollectForAd\nstep 60\ntree advert\nstep 370\ntree after\n",
                      OutOfMoves(coinBox));
    ASSERT_EQ(run.outcome.ExitCode, 0);
    EXPECT_TRUE(Shows(run.Tree("popup"), box + "CollectForAd"));
    EXPECT_TRUE(Shows(run.Tree("advert"), "DesktopAdvert")) << "the host's placeholder plays";
    EXPECT_FALSE(Shows(run.Tree("after"), box)) << "flown and closed";
    const std::string analytics = run.Analytics();
    // The search is over the log's raw text, so the order of the keys and the lack of spaces
    // count. `coins_get` is the box's 5, while `coins_volume` is the balance after both halves, 25
    // + 5 + 5.
    EXPECT_NE(
        analytics.find(R"("event":"g_got_game_currency_rewarded","params":{"coins_get":5,"coins_volume":35)"),
        std::string::npos);
    EXPECT_NE(analytics.find(R"("placement":"collect_coins","state":1)"), std::string::npos);
}

TEST(RewardedProgram, ACompletedAdvertPicksTheSecondBonusCard) {
    const std::string cards = "WindowsCanvas/ChooseBonusWindow(Clone)/BonusModificators/";
    // `fromMenu` is true because the script presses Start itself and must meet the bonus window,
    // not play the match. Card0 is opened first, and it is the choose button of Card1 that brings
    // the advert.
    const GameRun run({{"rewarded", "complete"}},
                      "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 200\n"
                      "press " +
                          cards + "Card0/Content/Body/BodyButton\nstep 40\ntree second\npress " + cards +
                          "Card1/Content/ChooseAreaRoot/ChooseArea/ChooseButton\nstep 30\ntree advert\nstep "
                          "400\ntree after\n",
                      {{"choose_bonus_enabled", 1}}, true);
    ASSERT_EQ(run.outcome.ExitCode, 0);
    EXPECT_TRUE(Shows(run.Tree("advert"), "DesktopAdvert"));
    EXPECT_NE(run.Analytics().find("get_rewarded"), std::string::npos);
}

// A player with no hints and no coins taps the hint button: the request
// reaches the rewarded flow, whose no-advert popup stands over the game
// window; with an advert the hints arrive.
TEST(RewardedProgram, TheHintButtonWithoutHintsOrCoinsAsksTheRewardedFlow) {
    // Start without the match: that match would end the game, and the hint button is needed while
    // it is still going.
    const std::string start =
        "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 60\n";
    const std::string hint = "press WindowsCanvas/GameWindowView(Clone)/Toolbar/HintPosition/HintButton\n";
    {
        // Zero hints, and a config that sets no coin values. The same press with hints in hand
        // would not have to ask for an advert.
        const GameRun run(nullptr, start + hint + "step 40\ntree opened\n", OutOfMoves({}), true, 0);
        ASSERT_EQ(run.outcome.ExitCode, 0);
        const auto opened = run.Tree("opened");
        EXPECT_TRUE(Shows(opened, Popup)) << "the no-advert popup opens";
        EXPECT_EQ(TextAt(opened, AdvertButton + "/Spinner/Timer"), "7");
        EXPECT_TRUE(Shows(opened, "WindowsCanvas/GameWindowView(Clone)"));
        EXPECT_NE(run.Analytics().find(R"("placement":"game_booster")"), std::string::npos);
        // The picture exists because Script adds a screenshot to each "tree" line.
        Corvane::Testing::ExpectPngMatchesGolden((run.dir.Path() / "opened.png").string(),
                                                 "tallyrun_rewarded_hint_no_advert.png", 8, 200);
    }
    {
        // A second run in a folder of its own, again from zero hints, so nothing carries over from
        // the run above.
        const GameRun run({{"rewarded", "complete"}},
                          start + hint + "step 30\ntree advert\nstep 300\ntree after\n", OutOfMoves({}), true,
                          0);
        ASSERT_EQ(run.outcome.ExitCode, 0);
        EXPECT_TRUE(Shows(run.Tree("advert"), "DesktopAdvert"));
        // Read from the saved profile after the program has ended, so the hints were not just
        // shown but stored: 0 held plus 3 for the one advert.
        const auto profile = Corvane::Tallyrun::Testing::ReadUserProfile(run.data / "persistent");
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(profile->Hints, 3) << "\"hints_rewarded\" 3 per advert";
        EXPECT_NE(run.Analytics().find("g_hint_add"), std::string::npos);
    }
}

} // namespace
