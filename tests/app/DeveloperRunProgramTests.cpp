// A developer run of the game, pressed through its real buttons from
// headless scripts: the settings window's developer entry, which only a
// developer run shows, the pairs switch of its page over the board, and the
// game window's bursts of sparks, caused through the developer menu.
#include "app/PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "support/GoldenImage.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string StartFromMenu =
    "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 120\n";
const std::string OpenSettings =
    "press WindowsCanvas/GameWindowView(Clone)/NavigationBar/Settings\nstep 30\n";

class DeveloperPageProgram : public PlayerProgram {
protected:
    // The first game is the same board every run: three rows with pairs
    // side by side, one above the other and across a corner.
    void Prepare(bool developerRun) {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
        const std::string board =
            Gameplay::BoardDataSerializer::SerializeToBase64(OpenBoard("193746285"
                                                                       "512468937"
                                                                       "864213579"),
                                                             Gameplay::BoardDataSerializer::NoAddsCount);
        std::ofstream(data / "native" / "remote_config.json") << nlohmann::json{
            {"runtime_debug_menu", developerRun ? 1 : 0},
            {"first_session_enabled", 1},
            {"first_session_field", board}}.dump();
    }
};

const std::string Settings = "WindowsCanvas/Settings(Clone)/";
const std::string DeveloperEntry = Settings + "Rows/Developer";
const std::string Page = "WindowsCanvas/SettingsDebug(Clone)/";
// Into the page, the pairs switch pressed, and back to the game.
const std::string SwitchPairs = OpenSettings + "press " + DeveloperEntry + "\nstep 30\npress " + Page +
                                "Body/SettingsDebugContent/ShowPairs/Toggle\nstep 30\npress " + Page +
                                "Header/Back\nstep 30\npress " + Settings + "Header/Done\nstep 30\n";
const std::string PairLines =
    "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/PairsView/Line";

// The red lines of the overlay shown in a written tree.
int ShownLines(const nlohmann::json& tree) {
    int count = 0;
    for (const auto& entry : tree) {
        if (entry.value("path", "").starts_with(PairLines)) {
            ++count;
        }
    }
    return count;
}

// Only a developer run has the entry; a player's settings end with the
// privacy rights as before.
TEST_F(DeveloperPageProgram, TheSettingsShowTheDeveloperEntryOnlyInADeveloperRun) {
    for (const bool developerRun : {false, true}) {
        SCOPED_TRACE(developerRun ? "developer run" : "player's run");
        std::filesystem::remove_all(data);
        Prepare(developerRun);
        Run(StartFromMenu + OpenSettings + Tree("settings.json"));
        const nlohmann::json tree = Read("settings.json");
        ASSERT_NE(Find(tree, Settings + "Rows/PrivacyRights"), nullptr) << "the settings window is open";
        EXPECT_EQ(Find(tree, DeveloperEntry) != nullptr, developerRun);
    }
}

// The page's pairs switch draws a line between the cells of each pair over
// the game's board (the picture), and the same switch takes them away; the
// page, opened again, shows the switch as it was left.
TEST_F(DeveloperPageProgram, ThePairsSwitchShowsAndRemovesThePairsOverTheBoard) {
    Prepare(true);
    Run(StartFromMenu + Tree("before.json") + SwitchPairs + Tree("on.json") + Shot("pairs.png") +
        OpenSettings + "press " + DeveloperEntry + "\nstep 30\n" + Tree("page.json") + "press " + Page +
        "Body/SettingsDebugContent/ShowPairs/Toggle\nstep 30\npress " + Page +
        "Header/Back\nstep 30\npress " + Settings + "Header/Done\nstep 30\n" + Tree("off.json"));
    EXPECT_EQ(ShownLines(Read("before.json")), 0);
    EXPECT_GT(ShownLines(Read("on.json")), 0) << "the first board has pairs";
    Corvane::Testing::ExpectPngMatchesGolden(Picture("pairs.png"), "tallyrun_game_pairs_overlay.png", 8, 60);
    EXPECT_EQ(ShownLines(Read("off.json")), 0);
    const nlohmann::json page = Read("page.json");
    const nlohmann::json* toggle = Find(page, Page + "Body/SettingsDebugContent/ShowPairs/Toggle");
    const nlohmann::json* handle = Find(page, Page + "Body/SettingsDebugContent/ShowPairs/Toggle/Handle");
    ASSERT_TRUE(toggle && handle);
    const auto centre = [](const nlohmann::json& e) {
        return e["rect"]["x"].get<double>() + e["rect"]["width"].get<double>() / 2;
    };
    EXPECT_GT(centre(*handle), centre(*toggle)) << "the switch stands on";
    const nlohmann::json* language = Find(page, Page + "Body/SettingsDebugContent/LanguageText/Label");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->value("text", ""), "Language [en]") << "the page reads its labels when it opens";
}

const std::string Window = "WindowsCanvas/GameWindowView(Clone)/";
const std::string Menu = Window + "RuntimeDebugMenuContainer/RuntimeDebugMenu/";

// The game window's bursts of sparks, caused through the developer menu's
// buttons: the first tree in which the title (or the record text) shows
// holds its sparks, no earlier one does, and they are gone again a second
// and a half later while the game goes on.
struct BurstCase {
    const char* Name;
    std::int32_t Best; // the saved best score; 0 for none
    std::string Presses;
    std::string Title;
    std::string Sparks;
};

class GameWindowBursts : public DeveloperPageProgram, public testing::WithParamInterface<BurstCase> {};

TEST_P(GameWindowBursts, ShowWithTheirTextAndGoAway) {
    const BurstCase& c = GetParam();
    Prepare(true);
    if (c.Best > 0) {
        SaveBestScores(data / "persistent", c.Best);
    }
    constexpr int Samples = 30;
    std::string script = StartFromMenu + c.Presses;
    for (int i = 0; i < Samples; ++i) {
        script += "step 10\n" + Tree(("t" + std::to_string(i) + ".json").c_str());
    }
    Run(script);
    std::optional<int> shown;
    for (int i = 0; i < Samples; ++i) {
        SCOPED_TRACE("sample " + std::to_string(i));
        const nlohmann::json tree = Read(("t" + std::to_string(i) + ".json").c_str());
        const nlohmann::json* title = Find(tree, c.Title);
        const bool titled = title && !title->value("text", "").empty();
        if (!shown && titled) {
            shown = i;
        }
        const bool sparks = Find(tree, c.Sparks + "/Sparks[0]") != nullptr;
        if (!shown || i == Samples - 1) {
            EXPECT_FALSE(sparks);
        } else if (i == *shown) {
            EXPECT_TRUE(sparks) << "the sparks come with the text";
        }
    }
    ASSERT_TRUE(shown) << "the text never showed";
    EXPECT_LT(*shown, Samples - 10);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, GameWindowBursts,
    testing::Values(BurstCase{"NewStage", 0, "press " + Menu + "NextStageButton\n",
                              Window + "NewStage/NewStageText", Window + "NewStageParticles"},
                    // The first move scores 1, which does not pass a best
                    // of 1; the second does.
                    BurstCase{"NewRecord", 1,
                              "press " + Menu + "MakeMoveButton\nstep 60\npress " + Menu + "MakeMoveButton\n",
                              Window + "NewRecord/Text", Window + "NewRecordParticles"}),
    [](const testing::TestParamInfo<BurstCase>& effect) { return std::string(effect.param.Name); });

// The on-screen part of a tree entry: its rect within its clip, if any.
struct Box {
    double Left, Bottom, Right, Top;
    bool Overlaps(const Box& o) const {
        return Left < o.Right && o.Left < Right && Bottom < o.Top && o.Bottom < Top;
    }
};
Box Shown(const nlohmann::json& entry) {
    const auto box = [](const nlohmann::json& r) {
        const double x = r.value("x", 0.0), y = r.value("y", 0.0);
        return Box{x, y, x + r.value("width", 0.0), y + r.value("height", 0.0)};
    };
    Box shown = box(entry["rect"]);
    if (entry.contains("clip")) {
        const Box clip = box(entry["clip"]);
        shown = {std::max(shown.Left, clip.Left), std::max(shown.Bottom, clip.Bottom),
                 std::min(shown.Right, clip.Right), std::min(shown.Top, clip.Top)};
    }
    return shown;
}

// The developer menu at a phone's, a tablet's and a turned tablet's size
// covers no cell the board shows, no digit of the digits strip and no
// toolbar button, and all its buttons stand on the screen.
TEST_F(DeveloperPageProgram, TheMenuCoversNoCellNoDigitAndNoToolbarButtonAtAnySize) {
    Prepare(true);
    const struct { int Width, Height; } sizes[] = {{375, 667}, {768, 1024}, {1024, 768}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.Width) + "x" + std::to_string(size.Height));
        Run(StartFromMenu + Tree("game.json"), size.Width, size.Height);
        const nlohmann::json game = Read("game.json");
        const nlohmann::json* menu = Find(game, Menu.substr(0, Menu.size() - 1));
        ASSERT_NE(menu, nullptr);
        const Box panel = Shown(*menu);
        EXPECT_GE(panel.Left, 0);
        EXPECT_GE(panel.Bottom, 0);
        EXPECT_LE(panel.Right, size.Width);
        EXPECT_LE(panel.Top, size.Height);
        int cells = 0;
        for (const nlohmann::json& entry : game) {
            const std::string path = entry.value("path", "");
            const bool cell =
                path.find("ScrollCellsContent/CellView(Clone)[") != std::string::npos && path.back() == ']';
            const bool digit = path.find("DigitsPanel") != std::string::npos;
            const bool booster = path.starts_with(Window + "Toolbar/") && path.ends_with("Position") &&
                                 path.find('/', Window.size() + 8) == std::string::npos;
            if (cell) {
                ++cells;
            }
            if ((cell || digit || booster) && entry.contains("rect")) {
                const Box shown = Shown(entry);
                if (shown.Left < shown.Right && shown.Bottom < shown.Top) {
                    EXPECT_FALSE(panel.Overlaps(shown)) << path;
                }
            }
        }
        EXPECT_GT(cells, 0) << "the board's cells";
        for (const char* button : {"WinButton", "NextStageButton", "MakeMoveButton", "OneToWinButton",
                                   "NewHighScoreButton", "AddPlusButton", "RemovePlusButton", "LoseButton"}) {
            const nlohmann::json* shown = Find(game, Menu + button);
            ASSERT_NE(shown, nullptr) << button;
            const Box at = Shown(*shown);
            EXPECT_TRUE(at.Left >= panel.Left && at.Right <= panel.Right && at.Bottom >= panel.Bottom &&
                        at.Top <= panel.Top)
                << button;
        }
    }
}

// Win ends the default game as a won game would: with the points of clearing
// the field from where it stands, which the result screen shows as its new
// best. The first
// board's 27 open cells: 13 touching pairs (1 each), 3 rows (10 each) and the
// field's clear (150), at the first stage's multiplier of 1.
TEST_F(DeveloperPageProgram, WinScoresTheFieldsClearAndTheResultShowsIt) {
    Prepare(true);
    Run(StartFromMenu + "press " + Menu + "WinButton\nstep 600\n" + Tree("won.json"));
    // The first game's score is a new best: the best line shows it.
    const nlohmann::json won = Read("won.json");
    const std::string content = "WindowsCanvas/WinScreen(Clone)/Scroll/Viewport/Content/";
    const nlohmann::json* best = Find(won, content + "BestScoreLine/Value");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->value("text", ""), "193");
    EXPECT_EQ(Find(won, content + "Score"), nullptr);
}

// "Add -1" pressed down to no adds on a board without a pair ends the game
// as the end rule says, whichever way the adds ran out: the result screen
// opens and the game window's board takes no more taps.
TEST_F(DeveloperPageProgram, TakingTheLastAddFromABoardWithoutPairsEndsTheGame) {
    SaveProfileAfterTheTutorial(data / "persistent");
    std::filesystem::create_directories(data / "native");
    constexpr std::uint8_t Adds = 2;
    std::ofstream(data / "native" / "remote_config.json") << nlohmann::json{
        {"runtime_debug_menu", 1},
        {"first_session_enabled", 1},
        {"first_session_field", Gameplay::BoardDataSerializer::SerializeToBase64(
                                    OpenBoard("1234"), Adds)}}.dump();
    std::string script = StartFromMenu + Tree("before.json");
    for (int i = 0; i < Adds; ++i) {
        script += "press " + Menu + "RemovePlusButton\nstep 30\n";
    }
    Run(script + "step 600\n" + Tree("after.json"));
    const nlohmann::json before = Read("before.json");
    ASSERT_NE(Find(before, Menu + "RemovePlusButton"), nullptr) << "the developer menu is open over the game";
    const auto showsResults = [](const nlohmann::json& tree) {
        return std::ranges::any_of(tree, [](const nlohmann::json& entry) {
            return entry.value("path", "").find("WinScreen") != std::string::npos;
        });
    };
    EXPECT_FALSE(showsResults(before));
    EXPECT_TRUE(showsResults(Read("after.json"))) << "the result screen opened";
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
