// The board race's gallery page played by its script through its real
// buttons (tests/data/snl_banner.script) on a phone and a 1024 x 768
// tablet: the running race's card with its countdown, 12 dice and place 2,
// the finished race's without countdown or dice and with a dead button.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(SnlBannerGallery, TheScriptPressesTheRunningRacesPlayButtonWhileTheFinishedOnesIsDead) {
    struct Case {
        const char* Golden;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"snl_banner_phone.png", {}},
                          {"snl_banner_tablet.png", {"--width", "1024", "--height", "768"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Golden);
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "snl-banner", "--headless", "--script",
                                              TALLYRUN_SNL_BANNER_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "active banner: play\n") << "one press heard, the finished race's button is dead";
        Corvane::Testing::ExpectPngMatchesGolden((temp / "snl_banner.png").string(), c.Golden, 8, 150);
        // The place badge inside the card, as the other banners' badges are,
        // and off the play button (it sat on the button's corner).
        std::ifstream file(temp / "snl_banner_before.json");
        const auto tree = nlohmann::json::parse(file);
        const std::string banner =
            "SnlBannerPage/Root/Active/SimpleBannerHolder/Content/SnakesAndLaddersBanner";
        const auto rect = [&](const std::string& path) -> std::optional<nlohmann::json> {
            for (const auto& node : tree) {
                if (node.value("path", "") == path) {
                    return node["rect"];
                }
            }
            return std::nullopt;
        };
        const auto card = rect(banner);
        const auto play = rect(banner + "/Play");
        const auto place = rect(banner + "/Place");
        ASSERT_TRUE(card && play && place) << "the running race's card shows its button and place";
        const auto edge = [](const nlohmann::json& r, const char* at, const char* size = nullptr) {
            return r[at].get<double>() + (size ? r[size].get<double>() : 0.0);
        };
        EXPECT_GE(edge(*place, "x"), edge(*card, "x"));
        EXPECT_GE(edge(*place, "y"), edge(*card, "y"));
        EXPECT_LE(edge(*place, "x", "width"), edge(*card, "x", "width"));
        EXPECT_LE(edge(*place, "y", "height"), edge(*card, "y", "height"))
            << "the badge stands out of the card";
        const bool apart = edge(*place, "x", "width") <= edge(*play, "x") ||
                           edge(*play, "x", "width") <= edge(*place, "x") ||
                           edge(*place, "y", "height") <= edge(*play, "y") ||
                           edge(*play, "y", "height") <= edge(*place, "y");
        EXPECT_TRUE(apart) << "the badge covers the play button";
    }
}

// The board page on a phone and a tablet: every cell, both ropes and
// portals, the decor and the gifts, drawn as the goldens show.
TEST(SnlBoardGallery, AFortyCellBoardShowsItsRopesPortalsDecorAndGifts) {
    struct Case {
        const char* Golden;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"snl_board_phone.png", {}},
                          {"snl_board_tablet.png", {"--width", "1024", "--height", "768"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Golden);
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "snl-board", "--headless", "--script",
                                              TALLYRUN_SNL_BOARD_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        std::ifstream file(temp / "snl_board.json");
        const auto tree = nlohmann::json::parse(file);
        std::set<std::string> parts;
        for (const auto& node : tree) {
            const std::string path = node.value("path", "");
            if (const auto at = path.find("Board/");
                at != std::string::npos && path.find('/', at + 6) == std::string::npos) {
                parts.insert(path.substr(at + 6));
            }
        }
        for (const char* part : {"Cell1", "Cell40", "Rope6-14", "Rope19-37", "PortalStart30-11",
                                 "PortalFinish30-11", "PortalStart35-23", "Column8", "Torch39",
                                 "holder-cell-9", "holder-cell-20", "holder-cell-32"}) {
            EXPECT_TRUE(parts.contains(part)) << part;
        }
        EXPECT_EQ(std::ranges::count_if(parts, [](const std::string& p) { return p.starts_with("Cell"); }),
                  40);
        Corvane::Testing::ExpectPngMatchesGolden((temp / "snl_board.png").string(), c.Golden, 8, 150);
    }
}

} // namespace

namespace {

bool Has(const std::filesystem::path& file, const std::string& path) {
    std::ifstream in(file);
    const auto tree = nlohmann::json::parse(in);
    return std::ranges::any_of(
        tree, [&path](const nlohmann::json& node) { return node.value("path", "") == path; });
}

// The popups page played by its script (tests/data/snl_popups.script): each
// popup opens from the page's button; the no-dice popup's Play closes it and
// then plays, its cross only closes it; the restart popup's "to the race"
// leaves it open for the window that takes its place and its OK closes it,
// its close action once. Each press is checked by what it printed and by the
// next tree; the popups are drawn as the goldens show.
TEST(SnlPopupsGallery, TheScriptOpensEachPopupAndEachOfItsButtonsDoesWhatItSays) {
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY, {"--page", "snl-popups", "--headless", "--script", TALLYRUN_SNL_POPUPS_SCRIPT},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "no dice: click\nno dice: play\nno dice: click\nrestart: open\nrestart: click\n"
                       "restart: to event\nrestart: click\nrestart: closed\n");
    const std::string noDice = "SnlPopupsPage/SnakesAndLaddersNoDicePopup(Clone)/Panel/GetButton";
    const std::string restart = "SnlPopupsPage/SnakesAndLaddersRestartPopup(Clone)/Panel/OkButton";
    EXPECT_FALSE(Has(temp / "snl_popups_page.json", noDice));
    EXPECT_TRUE(Has(temp / "snl_no_dice.json", noDice));
    EXPECT_FALSE(Has(temp / "snl_no_dice_closed.json", noDice));
    EXPECT_TRUE(Has(temp / "snl_restart.json", restart));
    EXPECT_FALSE(Has(temp / "snl_restart_closed.json", restart));
    Corvane::Testing::ExpectPngMatchesGolden((temp / "snl_no_dice.png").string(), "snl_popups_no_dice.png", 8,
                                             0);
    Corvane::Testing::ExpectPngMatchesGolden((temp / "snl_restart.png").string(), "snl_popups_restart.png", 8,
                                             0);
}

} // namespace
