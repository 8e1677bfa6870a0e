// tallyrun-uigallery --page rewarded played by tests/data/rewarded.script:
// the page's real buttons open the offer and the no-advert popup, centred
// and as a bottom sheet, and their own cancel or cross closes each.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(RewardedGallery, TheScriptOpensAndClosesEachLookInEnglishAndArabic) {
    struct Case {
        const char* Prefix;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"gallery_rewarded_en", {}}, {"gallery_rewarded_ar", {"--lang", "ar"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prefix);
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "rewarded", "--headless", "--script",
                                              TALLYRUN_REWARDED_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        std::string shown;
        for (int i = 0; i < 4; ++i)
            shown += "rewarded PopupShown 0\nrewarded ClosedPopup 0\nrewarded FinallyDone 0\n";
        EXPECT_EQ(run.Out, shown) << "nothing is granted without an advert";
        for (const char* look : {"offer", "no_ad", "offer_bottom", "no_ad_bottom"}) {
            Corvane::Testing::ExpectPngMatchesGolden(
                (temp / (std::string("rewarded_") + look + ".png")).string(),
                std::string(c.Prefix) + "_" + look + ".png", 8, 150);
        }
    }
}

} // namespace
