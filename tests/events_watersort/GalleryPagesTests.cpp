// The water sort gallery page played by its script through its real
// buttons (tests/data/ws_banner.script) on a phone and a 1024 x 768
// tablet: the running event's card with its countdown, moves and play
// button, the completed event's with its completed content and no play
// button.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// The shown object at `path` of a written tree; null when it was not shown.
const nlohmann::json* Find(const nlohmann::json& tree, const std::string& path) {
    for (const auto& entry : tree) {
        if (entry.value("path", "") == path) {
            return &entry;
        }
    }
    return nullptr;
}

TEST(WsBannerGallery, TheScriptPressesTheRunningEventsPlayButtonWhileTheCompletedOneShowsItsContent) {
    struct Case {
        const char* Golden;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"ws_banner_phone.png", {}},
                          {"ws_banner_tablet.png", {"--width", "1024", "--height", "768"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Golden);
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "ws-banner", "--headless", "--script",
                                              TALLYRUN_WS_BANNER_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "active banner: play\n") << "the running event's press heard";
        const nlohmann::json before = nlohmann::json::parse(std::ifstream(temp / "ws_banner_before.json"));
        const auto running = "WsBannerPage/Root/Active/SimpleBannerHolder/Content/WaterSortBanner";
        const auto completed = "WsBannerPage/Root/Completed/SimpleBannerHolder/Content/WaterSortBanner";
        const nlohmann::json* moves = Find(before, std::string(running) + "/TopContent/Moves/Text");
        ASSERT_NE(moves, nullptr);
        EXPECT_EQ(moves->value("text", ""), "1.5K");
        EXPECT_NE(Find(before, std::string(running) + "/TopContent/Timer"), nullptr);
        EXPECT_NE(Find(before, std::string(completed) + "/Completed"), nullptr);
        EXPECT_EQ(Find(before, std::string(completed) + "/Default/Play"), nullptr) << "no play button once completed";
        EXPECT_EQ(Find(before, std::string(completed) + "/TopContent/Timer"), nullptr) << "no countdown";
        EXPECT_NE(Find(nlohmann::json::parse(std::ifstream(temp / "ws_banner_after.json")), running), nullptr);
        Corvane::Testing::ExpectPngMatchesGolden((temp / "ws_banner.png").string(), c.Golden, 8, 150);
    }
}

} // namespace
