// The postcard page of the UI gallery played by its script through its real
// buttons (tests/data/postcard_gallery.script): both banners' play buttons,
// each popup's own buttons, and what they draw, in English and in Arabic:
// the banner with its gradient and with its solid colour, the promo in its
// three forms, the won finish popup while its awards load and once one
// arrived and one failed, the timed-out one, the reward pages and the
// tutorial's hand mid-press, the developer's panel dimmed; and its event screen
// (tests/data/postcard_gallery_screen.script): a playable postcard's cells
// in their difficulties' colours, one pressed and played, the win of a
// postcard just finished with its confetti and the slide on, on a phone in
// English and Arabic and on a tablet in landscape.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

TEST(PostcardGalleryPage, TheScriptPressesBothBannersAndEveryPopupsButtonsInEnglishAndArabic) {
    struct Case {
        const char* Language;
        const char* Suffix;
    };
    for (const Case& c : {Case{"en", ""}, Case{"ar", "_ar"}}) {
        SCOPED_TRACE(c.Language);
        Corvane::Tests::TempDirectory temp;
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                                    {"--page", "postcard", "--lang", c.Language, "--headless",
                                                     "--script", TALLYRUN_POSTCARD_GALLERY_SCRIPT},
                                                    temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "gradient banner: play\nsolid banner: play\n"
                           "debug: +1\ndebug: -1\ndebug: +all-1\n"
                           "promo: ok\npromo: closed\npromo: close\npromo: closed\n"
                           "gradient promo: play\ngradient promo: closed\n"
                           // The loaded award goes back to the awards with its popup.
                           "finish win: ok\nfinish win: closed\nreleased award\n"
                           "finish lose: ok\nfinish lose: closed\n"
                           "rewards: page 1\nrewards: page 2\nrewards: closed\nreleased award\n"
                           "tutorial: page 1\ntutorial: page 2\ntutorial: closed\n");
        std::ifstream after(temp / "postcard_after.json");
        for (const auto& node : nlohmann::json::parse(after)) {
            EXPECT_EQ(node.value("path", "").find("Popup(Clone)"), std::string::npos) << "every popup closed";
        }
        for (const std::string shot :
             {"postcard_banners", "postcard_debug_dimmed", "postcard_promo", "postcard_promo_cross",
              "postcard_promo_gradient", "postcard_finish_win_loading", "postcard_finish_win",
              "postcard_finish_lose", "postcard_rewards", "postcard_rewards_coins", "postcard_tutorial"}) {
            SCOPED_TRACE(shot);
            Corvane::Testing::ExpectPngMatchesGolden((temp / (shot + ".png")).string(),
                                                     shot + c.Suffix + ".png", 8, 150);
        }
    }
}

TEST(PostcardGalleryPage, TheScreenScriptPlaysACellAndWinsAPostcardOnAPhoneInTwoLanguagesAndOnATablet) {
    struct Case {
        std::vector<std::string> Arguments;
        const char* Suffix;
    };
    const Case cases[] = {{{"--lang", "en"}, ""},
                          {{"--lang", "ar"}, "_ar"},
                          {{"--lang", "en", "--width", "1024", "--height", "768"}, "_tablet"}};
    // The three runs side by side, each in a folder of its own; then each checked.
    Corvane::Tests::TempDirectory temps[std::size(cases)];
    std::vector<std::future<Corvane::Tests::ProgramOutcome>> runs;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<std::string> arguments = {"--page", "postcard", "--headless", "--script",
                                              TALLYRUN_POSTCARD_GALLERY_SCREEN_SCRIPT};
        arguments.insert(arguments.end(), cases[i].Arguments.begin(), cases[i].Arguments.end());
        runs.push_back(std::async(std::launch::async, [arguments, folder = temps[i].Path()] {
            return Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, folder);
        }));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Corvane::Tests::TempDirectory& temp = temps[i];
        SCOPED_TRACE(c.Suffix);
        const auto run = runs[i].get();
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "screen: play cell 6\nscreen: back\nscreen: win\nscreen: rewards\nscreen: back\n");
        std::ifstream after(temp / "postcard_screen_after.json");
        for (const auto& node : nlohmann::json::parse(after)) {
            EXPECT_EQ(node.value("path", "").find("PostcardEventScreen(Clone)"), std::string::npos)
                << "back closes it";
        }
        for (const std::string shot :
             {"postcard_screen", "postcard_screen_win", "postcard_screen_after_win"}) {
            SCOPED_TRACE(shot);
            Corvane::Testing::ExpectPngMatchesGolden((temp / (shot + ".png")).string(),
                                                     shot + c.Suffix + ".png", 8, 150);
        }
    }
}

} // namespace
