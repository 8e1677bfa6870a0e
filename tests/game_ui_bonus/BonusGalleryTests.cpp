#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing {
namespace {

// The page as a person reaches it: the gallery program on the script, its
// picture held to the reviewed one, its taps reported on standard output.
TEST(BonusGalleryProgram, ShowsEveryLookAndReportsTheTaps) {
    struct Case {
        const char* language;
        const char* golden;
    };
    for (const Case& c : {Case{"en", "bonus_cards_phone.png"}, Case{"ar", "bonus_cards_ar.png"}}) {
        SCOPED_TRACE(c.language);
        Tests::TempDirectory temp;
        const Tests::ProgramOutcome run = Tests::RunProgram(
            TALLYRUN_UIGALLERY,
            {"--page", "bonus", "--lang", c.language, "--headless", "--script", TALLYRUN_BONUS_SCRIPT},
            temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "card 0 OnBodyButtonClick\ncard 2 OnRewardedButtonClick\n");
        ASSERT_TRUE(std::filesystem::exists(temp.Path() / "bonus_cards.png"));
        Corvane::Testing::ExpectPngMatchesGolden((temp.Path() / "bonus_cards.png").string(), c.golden, 8, 80);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing
