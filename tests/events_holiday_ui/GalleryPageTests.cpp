// The holiday's gallery page played by its script through its real buttons
// (tests/data/holiday_gallery.script) on a phone and a 1024 x 768 tablet,
// whose field shows its side pictures, and on a phone in Arabic, mirrored
// with its texts reading right: the field as shipped, lit by a Multiply and
// by an Overlay lighting, the next step's items, panel and tooltip, and the
// card in progress and completed.
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

TEST(HolidayGallery, TheScriptsButtonsLightTheFieldPlayTheNextStepAndScrollThePanel) {
    struct Case {
        const char* Suffix;
        std::vector<std::string> Arguments;
    };
    const Case cases[] = {{"phone", {"--lang", "en"}},
                          {"tablet", {"--lang", "en", "--width", "1024", "--height", "768"}},
                          {"phone_ar", {"--lang", "ar"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Suffix);
        Corvane::Tests::TempDirectory temp;
        std::vector<std::string> arguments = {"--page", "holiday", "--headless", "--script",
                                              TALLYRUN_HOLIDAY_GALLERY_SCRIPT};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const auto run = Corvane::Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out,
                  "multiply lighting on\nmultiply lighting off\noverlay lighting on\noverlay lighting off\n"
                  "step 2 won\nstep 3 won\nsteps scrolled\n");
        std::ifstream file(temp / "holiday_tree_after.json");
        const std::string tree = nlohmann::json::parse(file).dump();
        for (const char* part :
             {"Item 1", "Item 2", "Item 3", "Item 4", "HolidayCardBody", "StepTemplate(Clone)"}) {
            EXPECT_NE(tree.find(part), std::string::npos) << part;
        }
        for (const char* shot : {"page", "multiply", "overlay", "next"}) {
            Corvane::Testing::ExpectPngMatchesGolden(
                (temp / (std::string("holiday_") + shot + ".png")).string(),
                "holiday_" + std::string(shot) + "_" + c.Suffix + ".png", 8, 150);
        }
    }
}

} // namespace
