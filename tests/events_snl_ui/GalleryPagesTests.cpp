// The board race's gallery page played by its script through its real
// buttons (tests/data/snl_banner.script) on a phone and a 1024 x 768
// tablet: the running race's card with its countdown, 12 dice and place 2,
// the finished race's without countdown or dice and with a dead button.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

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

} // namespace
