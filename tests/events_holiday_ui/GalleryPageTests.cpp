// The holiday's gallery page played by its script through its real buttons
// (tests/data/holiday_gallery.script) on a phone and a 1024 x 768 tablet,
// whose field shows its side pictures, and on a phone in Arabic, mirrored
// with its texts reading right: the field as shipped, lit by a Multiply and
// by an Overlay lighting, the next step's items, panel and tooltip, and the
// card in progress and completed.
#include "FieldFixture.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "events/holiday/ui/gallery/HolidayGalleryPages.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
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

// Whether `image` shows the game's drawing at "sprites/events/NAME.png"
// (the same pixels), not a picture made in code.
::testing::AssertionResult ShowsTheDrawing(const Corvane::Engine::Image* image, const std::string& name) {
    const auto file = Corvane::Engine::TextureLoader::FromPngFile(std::string(TALLYRUN_ASSETS_DIR) +
                                                                  "/sprites/events/" + name + ".png");
    if (!file) {
        return ::testing::AssertionFailure() << "no drawing " << name;
    }
    const Corvane::Engine::Texture2D* shown = image && image->sprite() ? image->sprite()->texture() : nullptr;
    const Corvane::Engine::Texture2D& drawn = *file.Value();
    if (!shown || shown->width() != drawn.width() || shown->height() != drawn.height()) {
        return ::testing::AssertionFailure() << "not the size of " << name;
    }
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (!(shown->GetPixel(x, y) == drawn.GetPixel(x, y))) {
                return ::testing::AssertionFailure() << "not " << name << " at " << x << ", " << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The page's field and its items are the game's drawings of a winter
// street, firs, lanterns and a star; on a tablet both sides show the
// street's side picture; the card's gift is the game's, as on the result
// screen.
TEST(HolidayGallery, TheFieldAndItsItemsAreTheGamesDrawings) {
    Corvane::Engine::HeadlessHarness h(Corvane::Engine::DeviceProfile::TabletLandscape());
    Corvane::Utils::ScreenUtils::SetDeviceTypeDetector(
        std::make_shared<Corvane::Tallyrun::Events::Preparation::Testing::FixedKind>(true));
    Corvane::Gallery::GalleryPageRegistry pages;
    Corvane::Tallyrun::Events::Preparation::Gallery::RegisterHolidayGalleryPages(pages);
    std::ostringstream out;
    const std::map<std::string, std::string, std::less<>> options;
    const Corvane::Gallery::GalleryPageRun run{nullptr, TALLYRUN_ASSETS_DIR, true, out, options};
    auto built = pages.Find("holiday")->Build(run);
    ASSERT_TRUE(built);
    h.Step(5);
    using Corvane::Engine::GameObject;
    GameObject* root = nullptr;
    for (GameObject* candidate : h.host().GetRootGameObjects()) {
        root = candidate->name() == "HolidayPage" ? candidate : root;
    }
    ASSERT_NE(root, nullptr);
    const auto image = [root](const std::string& path) -> Corvane::Engine::Image* {
        Corvane::Engine::Transform* at = root->transform();
        std::istringstream parts(path);
        for (std::string part; at && std::getline(parts, part, '/');) {
            at = at->Find(part);
        }
        return at ? at->gameObject()->GetComponentInChildren<Corvane::Engine::Image>(true) : nullptr;
    };
    EXPECT_TRUE(ShowsTheDrawing(image("Root/Field/Center"), "holiday_street"));
    EXPECT_TRUE(ShowsTheDrawing(image("Root/Field/Left"), "holiday_street_side"));
    EXPECT_TRUE(ShowsTheDrawing(image("Root/Field/Right"), "holiday_street_side"));
    // The first step shows the first fir.
    EXPECT_TRUE(ShowsTheDrawing(image("Root/Field/Center/Items/Item 1/Picture"), "holiday_fir"));
    EXPECT_TRUE(ShowsTheDrawing(image("Root/CardInProgress/HolidayCardBody/Gift"), "gift"));
}

} // namespace
