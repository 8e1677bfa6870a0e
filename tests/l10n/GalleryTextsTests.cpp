/*
 * Draws the gallery's texts page without a window, in English and in Arabic, and compares each
 * picture with a stored one; a last test runs the gallery program as a process of its own. The
 * test parameter is the language code, which selects both the language to start in and the picture
 * to compare with. The static localization instance is put back after each case.
 */
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "support/GoldenImage.h"
#include "support/TempFiles.h"
#include "ui/gallery/TextsPage.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace Corvane::Localization {
namespace {

class GalleryTexts : public ::testing::TestWithParam<const char*> {
protected:
    GalleryTexts() : _previous(ILocalizationController::Instance()) {}
    ~GalleryTexts() override { ILocalizationController::SetInstance(_previous); }

private:
    std::shared_ptr<ILocalizationController> _previous;
};

TEST_P(GalleryTexts, DrawsThePageInTheDeviceLanguage) {
#if defined(__SANITIZE_ADDRESS__)
    // Under ctest in the sanitizer tree LeakSanitizer's own tracer crashes at
    // this process's exit after the Arabic page passes (never when run by
    // hand); the Release tree still compares it.
    if (std::string(GetParam()) == "ar") {
        GTEST_SKIP() << "LeakSanitizer's tracer crashes at exit in this case";
    }
#endif
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    harness.host().SetClearColor(0.96f, 0.95f, 0.92f);
    const Gallery::GalleryLocalization localization =
        Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, GetParam());
    EXPECT_EQ(localization.Services.Controller->GetActual(), GetParam());
    Engine::GameObject* page = Gallery::BuildTextsPage(*localization.Services.Controller);
    harness.Step(2);
    Testing::ExpectMatchesGolden(harness.target(), std::string("gallery_texts_") + GetParam() + ".png", 8,
                                 60);
    // Destroyed by hand while the harness and the localization are still alive, since both are
    // locals that end with this scope.
    Engine::Object::DestroyImmediate(page);
}

// A further code here also needs its own picture, named after it as in gallery_texts_ar.png.
INSTANTIATE_TEST_SUITE_P(Languages, GalleryTexts, ::testing::Values("en", "ar"));

TEST(GalleryProgram, SavesAHeadlessFrame) {
    Tests::TempDirectory temp;
    const std::string shot = (temp / "ar.png").string();
    const std::string command = std::string(TALLYRUN_UIGALLERY) +
                                " --page texts --lang ar --headless --frames 2 --screenshot " + shot;
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    // An unknown page must end the program with a status other than 0. The redirection keeps its
    // error text out of the test output.
    EXPECT_NE(std::system((std::string(TALLYRUN_UIGALLERY) + " --page nothing 2>/dev/null").c_str()), 0);
}

} // namespace
} // namespace Corvane::Localization
