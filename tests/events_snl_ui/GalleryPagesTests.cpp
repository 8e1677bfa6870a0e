// The board race's gallery page played by its script through its real
// buttons (tests/data/snl_banner.script) on a phone and a 1024 x 768
// tablet: the running race's card with its countdown, 12 dice and place 2,
// the finished race's without countdown or dice and with a dead button.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>

#include <string>
#include <vector>

namespace {

TEST(SnlBannerGallery, TheScriptPressesTheRunningRacesPlayButtonWhileTheFinishedOnesIsDead) {
    struct Case {
        const char* Golden;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"snl_banner_phone.png", {}}, {"snl_banner_tablet.png", {"--width", "1024", "--height", "768"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Golden);
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "snl-banner", "--headless", "--script", TALLYRUN_SNL_BANNER_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "active banner: play\n") << "one press heard, the finished race's button is dead";
        Corvane::Testing::ExpectPngMatchesGolden((temp / "snl_banner.png").string(), c.Golden, 8, 150);
    }
}

// The board page on a phone and a tablet: every cell, both ropes and
// portals, the decor and the gifts, drawn as the goldens show.
TEST(SnlBoardGallery, AFortyCellBoardShowsItsRopesPortalsDecorAndGifts) {
    struct Case {
        const char* Golden;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"snl_board_phone.png", {}}, {"snl_board_tablet.png", {"--width", "1024", "--height", "768"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Golden);
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "snl-board", "--headless", "--script", TALLYRUN_SNL_BOARD_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        std::ifstream file(temp / "snl_board.json");
        const auto tree = nlohmann::json::parse(file);
        std::set<std::string> parts;
        for (const auto& node : tree) {
            const std::string path = node.value("path", "");
            if (const auto at = path.find("Board/"); at != std::string::npos && path.find('/', at + 6) == std::string::npos) {
                parts.insert(path.substr(at + 6));
            }
        }
        for (const char* part : {"Cell1", "Cell40", "Rope6-14", "Rope19-37", "PortalStart30-11", "PortalFinish30-11",
                                 "PortalStart35-23", "Column8", "Torch39", "holder-cell-9", "holder-cell-20", "holder-cell-32"}) {
            EXPECT_TRUE(parts.contains(part)) << part;
        }
        EXPECT_EQ(std::ranges::count_if(parts, [](const std::string& p) { return p.starts_with("Cell"); }), 40);
        Corvane::Testing::ExpectPngMatchesGolden((temp / "snl_board.png").string(), c.Golden, 8, 150);
    }
}

} // namespace
