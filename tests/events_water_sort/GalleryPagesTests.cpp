// The water sort gallery page played by its script through its real
// buttons (tests/data/ws_banner.script) on a phone and a 1024 x 768
// tablet, and in Arabic: the running event's card with its countdown, moves
// and play button, the completed event's with its completed content and no
// play button.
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

// A rectangle of a written tree, as left and right edges.
struct Span {
    double Left;
    double Right;
};
Span SpanOf(const nlohmann::json& entry) {
    const auto& rect = entry.at("rect");
    return {rect.at("x").get<double>(), rect.at("x").get<double>() + rect.at("width").get<double>()};
}

// Each chip of the top row holds its text beside its icon, on the side the
// language reads from: after the icon in English, before it (to its left)
// in the mirrored Arabic strip.
void ExpectChipsReadInOrder(const nlohmann::json& tree, const std::string& card, bool rightToLeft) {
    for (const char* chip : {"Timer", "Moves"}) {
        SCOPED_TRACE(chip);
        const std::string path = card + "/TopContent/" + chip;
        const nlohmann::json* whole = Find(tree, path);
        const nlohmann::json* icon = Find(tree, path + "/Icon");
        const nlohmann::json* text = Find(tree, path + "/Text");
        ASSERT_TRUE(whole && icon && text);
        const Span c = SpanOf(*whole);
        const Span i = SpanOf(*icon);
        const Span t = SpanOf(*text);
        EXPECT_GE(t.Left, c.Left - 0.5) << "the text inside its chip";
        EXPECT_LE(t.Right, c.Right + 0.5) << "the text inside its chip";
        if (rightToLeft) {
            EXPECT_LE(t.Right, i.Left + 0.5) << "the text before the icon, to its left";
        } else {
            EXPECT_GE(t.Left, i.Right - 0.5) << "the text after the icon";
        }
    }
}

TEST(WsBannerGallery, TheScriptPressesTheRunningEventsPlayButtonWhileTheCompletedOneShowsItsContent) {
    struct Case {
        const char* Golden;
        std::vector<std::string> Arguments;
        bool RightToLeft = false;
    };
    // In Arabic the strip mirrors; the golden shows its texts read right
    // rather than drawn mirror-wise.
    const Case cases[] = {{"ws_banner_phone.png", {}},
                          {"ws_banner_tablet.png", {"--width", "1024", "--height", "768"}},
                          {"ws_banner_phone_ar.png", {"--lang", "ar"}, true}};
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
        ExpectChipsReadInOrder(before, running, c.RightToLeft);
        EXPECT_NE(Find(before, std::string(completed) + "/Completed"), nullptr);
        EXPECT_EQ(Find(before, std::string(completed) + "/Default/Play"), nullptr)
            << "no play button once completed";
        EXPECT_EQ(Find(before, std::string(completed) + "/TopContent/Timer"), nullptr) << "no countdown";
        EXPECT_NE(Find(nlohmann::json::parse(std::ifstream(temp / "ws_banner_after.json")), running),
                  nullptr);
        Corvane::Testing::ExpectPngMatchesGolden((temp / "ws_banner.png").string(), c.Golden, 8, 150);
    }
}

// The ws-popups page played by tests/data/ws_popups.script: each popup opened
// by its button, each of its buttons pressed and checked by the next tree.
TEST(WsPopupsGallery, EveryPopupOpensFromItsButtonAndItsButtonsAnswer) {
    Corvane::Tests::TempDirectory temp;
    const auto run = Corvane::Tests::RunProgram(
        TALLYRUN_UIGALLERY, {"--page", "ws-popups", "--headless", "--script", TALLYRUN_WS_POPUPS_SCRIPT},
        temp.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "tutorial: closed\nreward: open\nreward: closed\ntime over: open\ntime over: closed\n"
                       "more moves: a game for event 42\n");
    const auto tree = [&](const char* name) { return nlohmann::json::parse(std::ifstream(temp / name)); };
    const std::string page = "WsPopupsPage/";
    struct Step {
        const char* Tree;
        std::string Shown;          // an object the tree holds; empty: none
        std::string Gone;           // a popup the tree no longer holds; empty: none
        const char* Text = nullptr; // the text of Shown
    };
    const std::string tutorial = page + "CommonTutorialPopup(Clone)";
    const std::string moreMoves = page + "WaterSortGetMoreMovesPopup(Clone)";
    const Step steps[] = {
        {"ws_popups_tutorial.json", tutorial + "/Body/Title", "", "How to play"},
        {"ws_popups_tutorial_page2.json", tutorial + "/Body/Next", ""},
        {"ws_popups_tutorial_closed.json", "", tutorial},
        {"ws_popups_reward.json", page + "CommonRewardPopup(Clone)/Body/Title", "", "Well done!"},
        {"ws_popups_reward_closed.json", "", page + "CommonRewardPopup(Clone)"},
        {"ws_popups_time_over.json", page + "CommonFinishPopup(Clone)/Body/TimeOver/TimeOverLine(Clone)/Text",
         "", "Time is up"},
        {"ws_popups_time_over_closed.json", "", page + "CommonFinishPopup(Clone)"},
        {"ws_popups_more_moves.json", moreMoves + "/Body/Title", "", "Out of moves"},
        {"ws_popups_more_moves_played.json", moreMoves + "/Body/PlayButton/Label", "", "Play"},
        {"ws_popups_more_moves_closed.json", "", moreMoves},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Tree);
        const nlohmann::json shown = tree(step.Tree);
        if (!step.Shown.empty()) {
            const nlohmann::json* found = Find(shown, step.Shown);
            ASSERT_NE(found, nullptr);
            if (step.Text) {
                EXPECT_EQ(found->value("text", ""), step.Text);
            }
        }
        if (!step.Gone.empty()) {
            EXPECT_EQ(Find(shown, step.Gone), nullptr);
        }
    }
}

} // namespace
