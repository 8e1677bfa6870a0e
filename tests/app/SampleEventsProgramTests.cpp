// scripts/sample-events.sh, the README's way to see every event: on a fresh
// data folder it leaves the game opening on a main menu with the banners of
// the six events, the tournament's and the daily challenge's, and the Daily
// tab; in Arabic the strip mirrors itself, and the banners' texts read
// forward in it.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "base/Utf8.h"
#include "support/Program.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string MainMenu = "WindowsCanvas/MainMenuView(Clone)/";
const std::string Strip = MainMenu + "Content/Banners/BannerStrip/Viewport/Content/";
const std::string DailyTab = MainMenu + "TabBar/Content/Buttons/Tab(Clone)[1]";

class SampleEventsProgram : public PlayerProgram {};

TEST_F(SampleEventsProgram, OneFolderShowsEveryEventTheTournamentAndTheDailyChallenge) {
    const auto made = Corvane::Tests::RunProgram(
        "/bin/sh", {TALLYRUN_SAMPLE_EVENTS_SCRIPT, data.string(), TALLYRUN_BUILD_DIR});
    ASSERT_EQ(made.ExitCode, 0) << made.Out << made.Err;
    Run("step 120\n" + Tree("menu.json"));
    const auto menu = Read("menu.json");
    // The strip's holders are numbered in the order the events came.
    const auto shown = [&](const std::string& banner) {
        return std::ranges::any_of(menu, [&](const nlohmann::json& entry) {
            const std::string path = entry.value("path", "");
            return path.starts_with(Strip) && path.ends_with("/" + banner);
        });
    };
    for (const char* banner :
         {"EventPreparationBanner", "BookStoryBanner", "CrocoQuestBanner", "PostcardBanner",
          "SnakesAndLaddersBanner", "WaterSortBanner", "TournamentBanner", "DailyChallengeBanner"}) {
        EXPECT_TRUE(shown(banner)) << banner << "\n" << menu.dump();
    }
    // The events' promo popups greet this first start over the menu, whose
    // tab bar holds the Daily tab below them.
    EXPECT_NE(Find(menu, DailyTab), nullptr) << "the Daily tab";

    const auto again = Corvane::Tests::RunProgram(
        "/bin/sh", {TALLYRUN_SAMPLE_EVENTS_SCRIPT, data.string(), TALLYRUN_BUILD_DIR});
    EXPECT_EQ(again.ExitCode, 2) << "a folder that exists is left alone";
    EXPECT_NE(again.Err.find("exists"), std::string::npos) << again.Err;
}

// A text with a Latin or Arabic letter or a digit in it, rich-text tags
// aside; else it is signs alone (an arrow), a picture the mirror may turn.
bool Reads(const std::string& text) {
    const std::string shown = std::regex_replace(text, std::regex("<[^<>]*>"), "");
    return std::ranges::any_of(Corvane::Base::Utf8::ToCodePoints(shown), [](char32_t c) {
        return (c < 0x80 && std::isalnum(static_cast<int>(c))) || (c >= 0x0600 && c <= 0x06FF) ||
               (c >= 0xFB50 && c <= 0xFEFF);
    });
}

TEST_F(SampleEventsProgram, InArabicTheMirroredStripsBannerTextsReadForward) {
    const ArabicDevice arabic;
    const auto made = Corvane::Tests::RunProgram(
        "/bin/sh", {TALLYRUN_SAMPLE_EVENTS_SCRIPT, data.string(), TALLYRUN_BUILD_DIR});
    ASSERT_EQ(made.ExitCode, 0) << made.Out << made.Err;
    Run("step 120\n" + Tree("menu.json"));
    const auto menu = Read("menu.json");
    // The strip lays its holders out from the right.
    const nlohmann::json* first = Find(menu, Strip + "EventBannerHolder[0]");
    const nlohmann::json* second = Find(menu, Strip + "EventBannerHolder[1]");
    ASSERT_TRUE(first && second) << menu.dump();
    EXPECT_GT((*first)["rect"]["x"].get<double>(), (*second)["rect"]["x"].get<double>());
    for (const char* banner : {"EventPreparationBanner", "BookStoryBanner", "CrocoQuestBanner",
                               "PostcardBanner", "SnakesAndLaddersBanner", "WaterSortBanner"}) {
        SCOPED_TRACE(banner);
        int texts = 0;
        for (const nlohmann::json& entry : menu) {
            const std::string path = entry.value("path", "");
            if (!path.starts_with(Strip) || path.find("/" + std::string(banner) + "/") == std::string::npos ||
                !Reads(entry.value("text", "")) || !entry.contains("textRect")) {
                continue;
            }
            ++texts;
            EXPECT_FALSE(entry.contains("mirroredGlyphs"))
                << path << " \"" << entry["text"].get<std::string>() << "\" is drawn as in a mirror";
        }
        EXPECT_GT(texts, 0) << "the banner shows a text";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
