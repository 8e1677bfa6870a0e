// The croco page of the UI gallery played by its script through its real
// buttons (tests/data/croco_gallery.script): both banners' play buttons,
// the welcome popup's "to event" and "continue", the pause popup's OK, the
// result screen's cards and their back; the banner in its two views, both
// popups and the cards (progress Active, Pause, Completed, and the promo)
// drawn as the goldens show, in English and in Arabic.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

bool HasPopup(const nlohmann::json& tree) {
    for (const auto& node : tree) {
        if (node.value("path", "").find("Popup(Clone)") != std::string::npos) {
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
                                                    {"--page", "croco", "--lang", c.Language, "--headless", "--script",
                                                     TALLYRUN_CROCO_GALLERY_SCRIPT},
                                                    temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "active banner: play\npause banner: play\nwelcome: to event\nwelcome: closed\n"
                           "welcome: continue\nwelcome: closed\npause: ok\ncards: open\ncards: back\n");
        std::ifstream file(temp / "croco_after.json");
        EXPECT_FALSE(HasPopup(nlohmann::json::parse(file))) << "OK closes the pause popup";
        for (const std::string shot : {"croco_banners", "croco_welcome", "croco_pause", "croco_cards"}) {
            SCOPED_TRACE(shot);
            Corvane::Testing::ExpectPngMatchesGolden((temp / (shot + ".png")).string(), shot + c.Suffix + ".png", 8, 150);
        }
    }
}

} // namespace
