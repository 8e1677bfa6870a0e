// The game window after a few games, played headless through the real
// buttons: the digits strip beside the board and the hammer's charge.
#include "app/PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string StartFromMenu =
    "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 60\n";
const std::string Window = "WindowsCanvas/GameWindowView(Clone)/";
const std::string Cells = "BoardCanvas/BoardArea/TouchArea/ScrollContent/ScrollCellsContent/CellView(Clone)";

struct Box {
    double X, Y, Width, Height;
    bool Overlaps(const Box& o) const {
        // Touching edges are not an overlap: rows sit flush against the area's edge.
        constexpr double Slack = 0.5;
        return X + Slack < o.X + o.Width && o.X + Slack < X + Width && Y + Slack < o.Y + o.Height &&
               o.Y + Slack < Y + Height;
    }
};

Box BoxOf(const nlohmann::json& entry) {
    const auto& r = entry["rect"];
    return {r["x"], r["y"], r["width"], r["height"]};
}

void WriteRemoteConfig(const std::filesystem::path& data, const nlohmann::json& values) {
    std::filesystem::create_directories(data / "native");
    std::ofstream(data / "native" / "remote_config.json") << values.dump();
}

// The fourth game, where the strip first shows with the default values, on a
// phone, a tablet and a tablet on its side: the board area, which the board's
// rows are placed over, gives up the strip's room, and the strip stands in it
// above the toolbar.
struct Size {
    int Width, Height;
};

class DigitsStrip : public PlayerProgram, public testing::WithParamInterface<Size> {};

TEST_P(DigitsStrip, StandsBelowTheBoardAreaInTheFourthGame) {
    SaveProfileAfterGames(data / "persistent", 3);
    Run(StartFromMenu + Tree("game.json"), GetParam().Width, GetParam().Height);
    const nlohmann::json tree = Read("game.json");
    const auto* strip = Find(tree, Window + "BoardSize/DigitsPanel");
    ASSERT_NE(strip, nullptr) << "the strip shows from the fourth game on";
    const auto* area = Find(tree, Window + "BoardSize");
    const auto* toolbar = Find(tree, Window + "Toolbar");
    ASSERT_TRUE(area && toolbar);
    const Box panel = BoxOf(*strip);
    EXPECT_FALSE(BoxOf(*area).Overlaps(panel)) << "the board area reaches under the strip";
    EXPECT_FALSE(BoxOf(*toolbar).Overlaps(panel)) << "the strip covers the toolbar";
    EXPECT_GT(panel.Y, BoxOf(*toolbar).Y) << "the strip stands above the toolbar";
    // Under the board's cells, a margin in from their edges (the cells' own
    // spacing aside): a tablet's board is narrower than its area.
    double left = 1e9, right = -1e9;
    for (const auto& entry : tree) {
        if (entry.value("path", "").starts_with(Cells + "[")) {
            const Box cell = BoxOf(entry);
            left = std::min(left, cell.X);
            right = std::max(right, cell.X + cell.Width);
        }
    }
    ASSERT_LT(left, right) << "the board has cells";
    EXPECT_NEAR(panel.X, left + 12, 3) << "the strip's left edge";
    EXPECT_NEAR(panel.X + panel.Width, right - 12, 3) << "the strip's right edge";
}

// What a shown object draws: its rect, cut by the masks above it.
std::optional<Box> VisibleBoxOf(const nlohmann::json& entry) {
    Box box = BoxOf(entry);
    if (!entry.contains("clip")) {
        return box;
    }
    const auto& c = entry["clip"];
    const double left = std::max(box.X, c["x"].get<double>());
    const double bottom = std::max(box.Y, c["y"].get<double>());
    const double right = std::min(box.X + box.Width, c["x"].get<double>() + c["width"].get<double>());
    const double top = std::min(box.Y + box.Height, c["y"].get<double>() + c["height"].get<double>());
    if (right <= left || top <= bottom) {
        return std::nullopt;
    }
    return Box{left, bottom, right - left, top - bottom};
}

// A fourth game of twenty rows continued, at its top and scrolled to its
// end: no cell of any row it shows is drawn under the strip.
TEST_P(DigitsStrip, NoBoardRowIsDrawnUnderItOnALongBoard) {
    SaveProfileAfterGames(data / "persistent", 3);
    std::string digits;
    for (int i = 0; i < 20 * 9; ++i) {
        digits += static_cast<char>('1' + (i * 7 + i / 9) % 9);
    }
    SaveGameInProgress(data / "persistent", digits, 0);
    const int width = GetParam().Width;
    const int height = GetParam().Height;
    const std::string wheel =
        "wheel " + std::to_string(width / 2) + " " + std::to_string(height / 2) + " -400\nstep 30\n";
    Run("press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/ContinueRestart/ContinueButton\nstep 60\n" +
            Tree("top.json") + wheel + Tree("end.json"),
        width, height);
    for (const char* name : {"top.json", "end.json"}) {
        SCOPED_TRACE(name);
        const nlohmann::json tree = Read(name);
        const auto* strip = Find(tree, Window + "BoardSize/DigitsPanel");
        ASSERT_NE(strip, nullptr) << "the strip shows in the fourth game";
        const Box panel = BoxOf(*strip);
        int cells = 0;
        for (const auto& entry : tree) {
            const std::string path = entry.value("path", "");
            if (!path.starts_with(Cells + "[") || !path.ends_with("]")) {
                continue;
            }
            const auto shown = VisibleBoxOf(entry);
            if (!shown) {
                continue;
            }
            ++cells;
            EXPECT_FALSE(shown->Overlaps(panel)) << path << " is drawn under the strip";
        }
        EXPECT_GT(cells, 9) << "rows are shown";
    }
    EXPECT_NE(BoxOf(*Find(Read("end.json"), Cells + "[0]")).Y,
              BoxOf(*Find(Read("top.json"), Cells + "[0]")).Y)
        << "the wheel scrolled the board";
}

// The hammer pressed in the fourth game: its tooltip stands above the strip,
// not over it, and is as tall as its two lines, which it cut at the top and
// the bottom; each size's picture is looked at.
TEST_P(DigitsStrip, TheHammersTooltipStandsAboveItAndHoldsItsWholeText) {
    SaveProfilePastTheAddOnboarding(data / "persistent");
    WriteRemoteConfig(
        data,
        {{"hammer_enabled", 1}, {"hammers_start_count", 3}, {"digit_gameview_panel_games_required", 0}});
    const std::string hammer = Window + "Toolbar/HammerPosition/HammerButton";
    Run(StartFromMenu + "press " + hammer + "\nstep 60\n" + Tree("hammer.json") + Shot("hammer.png"),
        GetParam().Width, GetParam().Height);
    const nlohmann::json tree = Read("hammer.json");
    const auto* strip = Find(tree, Window + "BoardSize/DigitsPanel");
    const auto* tooltip = Find(tree, hammer + "/Tooltip");
    const auto* text = Find(tree, hammer + "/Tooltip/Text");
    ASSERT_TRUE(strip && tooltip && text) << "the strip and the hammer's tooltip show";
    EXPECT_EQ(text->value("text", ""), "Tap a number to remove it");
    const Box box = BoxOf(*tooltip);
    EXPECT_FALSE(box.Overlaps(BoxOf(*strip))) << "the tooltip is drawn over the strip";
    EXPECT_GT(box.Y, BoxOf(*strip).Y) << "the tooltip stands above the strip";
    ASSERT_TRUE(text->contains("textRect"));
    const auto& drawn = (*text)["textRect"];
    EXPECT_GE(drawn["y"].get<double>(), box.Y - 0.5) << "the text runs out at the bottom";
    EXPECT_LE(drawn["y"].get<double>() + drawn["height"].get<double>(), box.Y + box.Height + 0.5)
        << "the text runs out at the top";
    if (const char* keep = std::getenv("TALLYRUN_KEEP_PICTURES")) {
        std::filesystem::copy_file(Picture("hammer.png"),
                                   std::filesystem::path(keep) /
                                       ("hammer_" + std::to_string(GetParam().Width) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DigitsStrip,
                         testing::Values(Size{375, 667}, Size{768, 1024}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& size) {
                             return std::to_string(size.param.Width) + "x" +
                                    std::to_string(size.param.Height);
                         });

// The header over a player's best of 975 on each size and in Arabic: the
// stage, the score and the best score each show a title over a number; the
// titles share a line and the numbers, drawn at three sizes, one baseline
// (digits stand on it, so their drawn bottoms meet), with the best score's
// trophy beside its number, large enough to read as one.
struct HeaderLook {
    Size Screen;
    bool Arabic;
};

class GameHeader : public PlayerProgram, public testing::WithParamInterface<HeaderLook> {};

TEST_P(GameHeader, TitlesShareALineAndNumbersABaselineWithTheTrophyBesideTheBest) {
    SaveProfileAfterTheTutorial(data / "persistent");
    // Digits alone: a thousands separator reaches below the baseline.
    SaveBestScores(data / "persistent", 975);
    {
        std::optional<ArabicDevice> arabic;
        if (GetParam().Arabic) {
            arabic.emplace();
        }
        Run(StartFromMenu + Tree("game.json"), GetParam().Screen.Width, GetParam().Screen.Height);
    }
    const nlohmann::json tree = Read("game.json");
    const std::string header = Window + "TopContainerScore/ScoresAndStage/";
    const auto drawn = [&](const std::string& path) -> std::optional<Box> {
        const auto* entry = Find(tree, header + path);
        if (!entry || !entry->contains("textRect") || entry->value("text", "").empty()) {
            ADD_FAILURE() << path << " shows no text";
            return std::nullopt;
        }
        const auto& r = (*entry)["textRect"];
        return Box{r["x"], r["y"], r["width"], r["height"]};
    };
    const auto stageTitle = drawn("Stage/StageTitleBox/StageTitle");
    const auto scoreTitle = drawn("ScoreContainer/ScoreTitleBox/ScoreTitle");
    const auto bestTitle = drawn("BestScore/BestTitleBox/BestTitle");
    const auto stage = drawn("Stage/StageNumberBox/StageNumber");
    const auto score = drawn("ScoreContainer/Score/ScoreText");
    const auto best = drawn("BestScore/BestNumberBox/BestNumber");
    ASSERT_TRUE(stageTitle && scoreTitle && bestTitle && stage && score && best);
    // Capitals and digits of the Latin script reach one height and stand on
    // the baseline; Arabic letters and digits do neither (the zero is a dot
    // above it), so there only the lines are checked.
    if (!GetParam().Arabic) {
        EXPECT_NEAR(scoreTitle->Y + scoreTitle->Height, stageTitle->Y + stageTitle->Height, 1.0);
        EXPECT_NEAR(bestTitle->Y + bestTitle->Height, stageTitle->Y + stageTitle->Height, 1.0);
        EXPECT_NEAR(score->Y, stage->Y, 1.0) << "the score stands on the stage number's baseline";
        EXPECT_NEAR(best->Y, stage->Y, 1.0) << "the best score stands on the stage number's baseline";
    }
    for (const Box& number : {*stage, *score, *best}) {
        for (const Box& title : {*stageTitle, *scoreTitle, *bestTitle}) {
            EXPECT_LT(number.Y + number.Height, title.Y) << "a number reaches into the titles' line";
        }
    }
    const auto* trophy = Find(tree, header + "BestScore/BestIcon");
    ASSERT_NE(trophy, nullptr) << "the best score shows its trophy";
    const Box icon = BoxOf(*trophy);
    EXPECT_GE(icon.Width, 20.0);
    EXPECT_NEAR(icon.Y, best->Y, 3.0) << "the trophy stands on the numbers' baseline";
    EXPECT_FALSE(icon.Overlaps(*best)) << "the trophy covers the best score";
    // The header reads from the navigation bar's side: the stage on the back
    // button's, the best score on the far one, the trophy leading its number.
    const auto* back = Find(tree, Window + "NavigationBar/Back");
    ASSERT_NE(back, nullptr);
    const double backX = BoxOf(*back).X;
    const auto fromBack = [&](const Box& b) { return std::abs(b.X + b.Width / 2 - backX); };
    EXPECT_LT(fromBack(*stage), fromBack(*score)) << "the stage stands away from the back button";
    EXPECT_LT(fromBack(*score), fromBack(*best))
        << "the best score stands nearer the back button than the score";
    EXPECT_LT(fromBack(icon), fromBack(*best)) << "the trophy follows the best score";
}

INSTANTIATE_TEST_SUITE_P(Looks, GameHeader,
                         testing::Values(HeaderLook{{375, 667}, false}, HeaderLook{{768, 1024}, false},
                                         HeaderLook{{1024, 768}, false}, HeaderLook{{375, 667}, true}),
                         [](const testing::TestParamInfo<HeaderLook>& look) {
                             return std::to_string(look.param.Screen.Width) + "x" +
                                    std::to_string(look.param.Screen.Height) +
                                    (look.param.Arabic ? "Arabic" : "");
                         });

// The count on the hammer's badge in a written tree; none when it shows no number.
std::optional<int> HammerBadge(const nlohmann::json& tree) {
    const std::string button = Window + "Toolbar/HammerPosition/HammerButton/";
    for (const auto& entry : tree) {
        const std::string text = entry.value("text", "");
        if (entry.value("path", "").starts_with(button) && !text.empty() &&
            std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; })) {
            return std::stoi(text);
        }
    }
    return std::nullopt;
}

// Each hit closes a cell, takes one hammer off the badge and is reported as
// a use; the count is saved, so the game goes on with what is left after
// the program starts again.
TEST_F(PlayerProgram, EachHammerHitTakesOneOffTheBadgeAndTheCountStaysForTheNextGame) {
    SaveProfilePastTheAddOnboarding(data / "persistent");
    WriteRemoteConfig(data, {{"hammer_enabled", 1}, {"hammers_start_count", 3}});
    const std::string hammer = "press " + Window + "Toolbar/HammerPosition/HammerButton\nstep 10\n";
    Run(StartFromMenu + Tree("start.json") + hammer + "press " + Cells + "[0]\nstep 90\n" + Tree("one.json") +
        hammer + "press " + Cells + "[1]\nstep 90\n" + Tree("two.json"));
    Run("press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/ContinueRestart/ContinueButton\nstep 60\n" +
        Tree("next.json"));
    EXPECT_EQ(HammerBadge(Read("start.json")), 3);
    EXPECT_EQ(HammerBadge(Read("one.json")), 2);
    EXPECT_EQ(HammerBadge(Read("two.json")), 1);
    EXPECT_EQ(HammerBadge(Read("next.json")), 1);
    std::vector<int> left;
    for (const auto& use : Events(Log(), "g_hint_use")) {
        if (use["params"].value("type", "") == "hammer_booster") {
            left.push_back(use["params"].value("hints_count", -1));
        }
    }
    EXPECT_EQ(left, (std::vector<int>{2, 1}));
}

// Every shown object's rect by path, for comparing two layouts.
std::map<std::string, std::string> Rects(const nlohmann::json& tree) {
    std::map<std::string, std::string> rects;
    for (const auto& entry : tree) {
        const auto& r = entry["rect"];
        char text[96];
        std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f", double(r["x"]), double(r["y"]),
                      double(r["width"]), double(r["height"]));
        rects[entry.value("path", "")] = text;
    }
    return rects;
}

// The cells inside the board's window, and the score row that takes the
// board's width, are laid out by the board itself and left out here.
void ExpectSameRects(const std::map<std::string, std::string>& resized,
                     const std::map<std::string, std::string>& started) {
    for (const auto& [path, rect] : started) {
        if (path.starts_with("BoardCanvas/BoardArea/TouchArea/ScrollContent") ||
            path.starts_with(Window + "TopContainerScore/ScoresAndStage")) {
            continue;
        }
        const auto found = resized.find(path);
        EXPECT_TRUE(found != resized.end() && found->second == rect)
            << path << ": " << (found == resized.end() ? "not shown" : found->second) << " instead of "
            << rect;
    }
}

// A window made smaller than the size it started at lays out as one that
// started at its new size: the reference units follow the window.
TEST_F(PlayerProgram, AWindowResizedFromATabletToAPhoneLaysOutAsOneStartedAtPhoneSize) {
    SaveProfileAfterTheTutorial(data / "persistent");
    Run(StartFromMenu + "step 30\n" + Tree("started.json"), 375, 667);
    const auto started = Rects(Read("started.json"));
    ASSERT_FALSE(started.empty());
    for (const Size from : {Size{768, 1024}, Size{1024, 768}}) {
        SCOPED_TRACE(std::to_string(from.Width) + "x" + std::to_string(from.Height));
        std::filesystem::remove_all(data);
        SaveProfileAfterTheTutorial(data / "persistent");
        Run(StartFromMenu + "resize 375 667\nstep 30\n" + Tree("resized.json"), from.Width, from.Height);
        ExpectSameRects(Rects(Read("resized.json")), started);
    }
}

// The menu's column too: it was measured once over the tablet's screen and
// kept that height in the phone-sized window, so its title stood above the
// window's top.
TEST_F(PlayerProgram, AMenuResizedFromATabletToAPhoneLaysOutItsColumnAsOneStartedAtPhoneSize) {
    const std::string column = "WindowsCanvas/MainMenuView(Clone)/Content";
    const auto columnRects = [&](const char* name) {
        auto rects = Rects(Read(name));
        std::erase_if(rects, [&](const auto& entry) { return !entry.first.starts_with(column); });
        return rects;
    };
    SaveProfileAfterGames(data / "persistent", 3);
    Run("step 30\n" + Tree("started.json"), 375, 667);
    const auto started = columnRects("started.json");
    ASSERT_TRUE(started.contains(column + "/TitleOnly/GameName"));
    for (const Size from : {Size{768, 1024}, Size{1024, 768}}) {
        SCOPED_TRACE(std::to_string(from.Width) + "x" + std::to_string(from.Height));
        Run("step 10\nresize 375 667\nstep 30\n" + Tree("resized.json"), from.Width, from.Height);
        ExpectSameRects(columnRects("resized.json"), started);
    }
}

// 1 and 9 are the only pair and there are no adds: one match ends the game.
std::string OnlyPairBoard() {
    return Gameplay::BoardDataSerializer::SerializeToBase64(OpenBoard("1923"), 0);
}

// A window squeezed to a sliver and given its size back mid-game: the game
// goes on, and its only pair can still be played to the end.
TEST_F(PlayerProgram, AResizeToATinyWindowAndBackKeepsTheGamePlayable) {
    SaveProfileAfterTheTutorial(data / "persistent");
    WriteRemoteConfig(data, {{"first_session_enabled", 1}, {"first_session_field", OnlyPairBoard()}});
    Run(StartFromMenu + "resize 100 100\nstep 30\nresize 375 667\nstep 30\npress " + Cells +
        "[0]\nstep 2\npress " + Cells + "[1]\nstep 600\n" + Tree("end.json"));
    const nlohmann::json end = Read("end.json");
    EXPECT_TRUE(std::ranges::any_of(end, [](const nlohmann::json& entry) {
        return entry.value("path", "").find("WinScreen") != std::string::npos;
    }));
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
