#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/di/ProjectContext.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/image/Image.h"
#include "l10n/api/ILocalizationController.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/ToastController.h"
#include "ui/elements/VaneBoosterButton.h"
#include "ui/elements/VaneToggleButton.h"
#include "ui/gallery/ControlsPage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/windows/WindowsManager.h"
#include "ui/gallery/ThemesPage.h"

namespace Corvane::UiElements {
namespace {

class GalleryThemes : public ::testing::TestWithParam<int> {
protected:
    GalleryThemes() : _previous(Localization::ILocalizationController::Instance()) {}
    ~GalleryThemes() override {
        Localization::ILocalizationController::SetInstance(_previous);
        Localization::ThemeManager::ResetForTesting();
        Core::DI::ProjectContext::ResetForTesting();
    }

private:
    std::shared_ptr<Localization::ILocalizationController> _previous;
};

TEST_P(GalleryThemes, DrawsTheButtonStylesAndPanelsInTheTheme) {
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    harness.host().SetClearColor(0.96f, 0.95f, 0.92f);
    const Gallery::GalleryLocalization localization = Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
    auto themes = Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, GetParam());
    ASSERT_TRUE(themes) << themes.Error().message;
    Engine::GameObject* page = Gallery::BuildThemesPage(*localization.Services.Controller);
    harness.Step(30);
    // Every button found its style; filled ones are not left in their template's white.
    for (auto* button : page->GetComponentsInChildren<VaneAnimatedButton>(true)) {
        ASSERT_NE(button->StyleSettings, nullptr);
        if (button->Style == ButtonStyle::Filled) {
            EXPECT_NE(button->Background->color(), Engine::Color::white());
        }
    }
    Testing::ExpectMatchesGolden(harness.target(), "gallery_themes_" + std::to_string(GetParam()) + ".png", 8, 80);
    Engine::Object::DestroyImmediate(page);
}

INSTANTIATE_TEST_SUITE_P(Themes, GalleryThemes, ::testing::Values(0, 1));

TEST(GalleryProgram, DrawsTheThemesPageAndPlaysEverySoundHeadless) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Tests::TempDirectory temp;
    const auto shot = temp / "dark.png";
    auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "themes", "--theme", "1", "--headless", "--frames", "30",
                                                      "--screenshot", shot.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(std::filesystem::exists(shot));
    run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "sounds", "--headless", "--frames", "120"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("played 19 of 19 sounds"), std::string::npos) << run.Out;
    run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "themes", "--theme", "x"});
    EXPECT_EQ(run.ExitCode, 2);
}

// A machine without a sound device plays the page silently; a language
// without texts shows English and says so once.
TEST(GalleryProgram, FallsBackToSilenceAndToEnglish) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "sounds", "--headless", "--frames", "120"});
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("played 19 of 19 sounds"), std::string::npos) << run.Out;

    run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "texts", "--lang", "ja", "--headless", "--frames", "2"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "tallyrun-uigallery: no texts in the language ja; showing en\n");
    run = Tests::RunProgram(TALLYRUN_UIGALLERY, {"--page", "texts", "--lang", "ar", "--headless", "--frames", "2"});
    EXPECT_EQ(run.Err, "");
}

// The controls page as the program draws it after a second: the toast has
// slid in, the tab bar and the segments are laid out; a tablet in landscape,
// and mirrored in Arabic.
TEST(GalleryProgram, DrawsTheControlsPageOnAPhoneATabletAndInArabic) {
    struct Case {
        const char* golden;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"gallery_controls_phone.png", {}},
        {"gallery_controls_tablet.png", {"--width", "1024", "--height", "768"}},
        {"gallery_controls_ar.png", {"--lang", "ar"}},
    };
    Tests::TempDirectory temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const auto shot = temp / c.golden;
        std::vector<std::string> arguments = {"--page", "controls", "--headless", "--frames", "60", "--screenshot",
                                              shot.string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, arguments);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        Testing::ExpectPngMatchesGolden(shot.string(), c.golden, 8, 120);
    }
}

// Taps at points of the phone page (measured from its top) reach every control.
TEST(GalleryControls, EveryControlAnswersATap) {
    const auto previous = Localization::ILocalizationController::Instance();
    {
        Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
        const Gallery::GalleryLocalization localization = Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
        auto themes = Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, 0);
        ASSERT_TRUE(themes) << themes.Error().message;
        const Gallery::ControlsPage page = Gallery::BuildControlsPage(*localization.Services.Controller);
        harness.Step(30);
        const auto tap = [&](float x, float fromTop) {
            harness.Tap({x, 667 - fromTop});
            harness.Step(30);
        };
        const auto top = [&] { return page.Manager->GetTop()->ScreenId(); };
        ASSERT_EQ(page.Boosters.size(), 3u);
        ASSERT_EQ(page.Toggles.size(), 2u);

        tap(187, 192);
        EXPECT_EQ(page.Segments->Items()->Current(), 1) << "Week";
        tap(87, 268);
        EXPECT_EQ(page.Boosters[0]->GetData()->Amount, 2);
        tap(187, 268);
        EXPECT_EQ(page.Boosters[1]->GetData()->Amount, 3) << "back up from the advert";
        tap(237, 368);
        EXPECT_TRUE(page.Toggles[1]->State());
        EXPECT_TRUE(page.Toggles[0]->State()) << "the other toggle keeps its state";
        tap(233, 640);
        EXPECT_EQ(page.TabBar->ActualButton()->Type, TabBarButtonType::Statistic);
        tap(339, 88);
        EXPECT_FALSE(page.Toast->gameObject()->activeSelf()) << "the cross hides the toast";
        tap(187, 28);
        EXPECT_TRUE(page.Toast->gameObject()->activeSelf()) << "the title shows it again";

        tap(187, 452);
        EXPECT_EQ(top(), "Sheet");
        tap(187, 539);
        EXPECT_EQ(top(), "Controls");
        tap(187, 506);
        EXPECT_EQ(top(), "Pushed");
        tap(187, 222);
        EXPECT_EQ(top(), "Controls");
        Engine::Object::DestroyImmediate(page.Root);
    }
    Localization::ILocalizationController::SetInstance(previous);
    Localization::ThemeManager::ResetForTesting();
    Core::DI::ProjectContext::ResetForTesting();
}

} // namespace
} // namespace Corvane::UiElements
