// The croco page of the UI gallery played by its script through its real
// buttons (tests/data/croco_gallery.script): both banners' play buttons,
// the welcome popup's "to event" and "continue", the pause popup's OK, the
// result screen's cards and their back, the race screen's play and cross;
// the banner in its two views, both popups, the cards (progress Active,
// Pause, Completed, and the promo) and the race at 3 of 7 levels (turned
// over in Arabic, its numbers reading forward) drawn as the goldens show, in
// English and in Arabic.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Whether any shown object's path holds `part`.
bool Has(const nlohmann::json& tree, const std::string& part) {
    for (const auto& node : tree) {
        if (node.value("path", "").find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(CrocoGalleryPage, TheScriptPressesBothBannersEveryPopupButtonAndTheCardsInEnglishAndArabic) {
    struct Case {
        const char* Language;
        const char* Suffix;
    };
    for (const Case& c : {Case{"en", ""}, Case{"ar", "_ar"}}) {
        SCOPED_TRACE(c.Language);
        Corvane::Tests::TempDirectory temp;
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                                    {"--page", "croco", "--lang", c.Language, "--headless",
                                                     "--script", TALLYRUN_CROCO_GALLERY_SCRIPT},
                                                    temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "active banner: play\npause banner: play\nwelcome: to event\nwelcome: closed\n"
                           "welcome: continue\nwelcome: closed\npause: ok\ncards: open\ncards: back\n"
                           "debug: go +1\ndebug: go lose\nrace: play\n");
        std::ifstream file(temp / "croco_after.json");
        EXPECT_FALSE(Has(nlohmann::json::parse(file), "Popup(Clone)")) << "OK closes the pause popup";
        std::ifstream race(temp / "croco_race.json");
        EXPECT_TRUE(Has(nlohmann::json::parse(race), "/Race/Picture/Crocodile6"))
            << "seven levels, six crocodiles";
        std::ifstream moved(temp / "croco_race_moved.json");
        const nlohmann::json movedTree = nlohmann::json::parse(moved);
        EXPECT_TRUE(Has(movedTree, "/Group/Rival3") && !Has(movedTree, "/Group/Rival2"))
            << "go +1 opens the race at three levels won, the second rival out";
        std::ifstream debug(temp / "croco_race_debug.json");
        const nlohmann::json debugTree = nlohmann::json::parse(debug);
        EXPECT_TRUE(Has(debugTree, "/Debug/go all-1")) << "the developer panel over the race";
        EXPECT_TRUE(Has(debugTree, "/Group/Rival4") && !Has(debugTree, "/Group/Rival3"))
            << "go lose opens it at four levels won";
        std::ifstream closed(temp / "croco_race_after.json");
        EXPECT_FALSE(Has(nlohmann::json::parse(closed), "CrocoQuestEventScreen(Clone)"))
            << "the cross closes it";
        for (const std::string shot :
             {"croco_banners", "croco_welcome", "croco_pause", "croco_cards", "croco_race"}) {
            SCOPED_TRACE(shot);
            Corvane::Testing::ExpectPngMatchesGolden((temp / (shot + ".png")).string(),
                                                     shot + c.Suffix + ".png", 8, 150);
        }
    }
}

} // namespace

namespace {

// The race's last win on the gallery page (tests/data/croco_race_gallery.script):
// the screen half out of its cover, the group mid-jump with the fallen sinking, then on the finish at its
// chest's pulse, on a phone, on a tablet in landscape and in Arabic
// (mirrored), and play answering once the step is over.
TEST(CrocoGalleryPage, TheLastWinsStepEndsOnThePulsingFinishOnAPhoneATabletAndInArabic) {
    struct Case {
        const char* Width;
        const char* Height;
        const char* Language;
        const char* Fade;
        const char* Jump;
        const char* Finish;
    };
    for (const Case& c :
         {Case{"375", "667", "en", "croco_race_fade.png", "croco_race_jump.png", "croco_race_finish.png"},
          Case{"1024", "768", "en", "croco_race_fade_tablet.png", "croco_race_jump_tablet.png",
               "croco_race_tablet.png"},
          Case{"375", "667", "ar", "croco_race_fade_ar.png", "croco_race_jump_ar.png",
               "croco_race_finish_ar.png"}}) {
        SCOPED_TRACE(c.Finish);
        Corvane::Tests::TempDirectory temp;
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY,
                                                    {"--page", "croco", "--headless", "--lang", c.Language,
                                                     "--width", c.Width, "--height", c.Height, "--script",
                                                     TALLYRUN_CROCO_RACE_GALLERY_SCRIPT},
                                                    temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "race: play\n") << "play answers after the step";
        std::ifstream tree(temp / "croco_race_finish.json");
        EXPECT_TRUE(Has(nlohmann::json::parse(tree), "/Race/Picture/Finish/Chest"));
        Corvane::Testing::ExpectPngMatchesGolden((temp / "croco_race_fade.png").string(), c.Fade, 8, 150);
        Corvane::Testing::ExpectPngMatchesGolden((temp / "croco_race_jump.png").string(), c.Jump, 8, 150);
        Corvane::Testing::ExpectPngMatchesGolden((temp / "croco_race_finish.png").string(), c.Finish, 8, 150);
    }
}

} // namespace
