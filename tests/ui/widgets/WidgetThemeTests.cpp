// The widget kit's colours in the themes: every shipped theme holds them
// all; a theme without them takes the default theme's, with one report per
// theme; a key the kit does not know makes the theme invalid.
#include "l10n/themes/ThemeAssets.h"
#include "support/TempFiles.h"
#include "ui/windows/widgets/ThemeSettingsWidgets.h"
#include "ui/windows/widgets/WidgetsThemeColorKey.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Widgets {
namespace {

namespace fs = std::filesystem;

// Loads the catalog from the build's assets through the same loader as the cases below, with the
// widget kit's makers passed in so that its settings can be read.
TEST(WidgetThemes, EveryShippedThemeHoldsEveryWidgetColour) {
    const auto catalog = Localization::ThemeAssets::LoadCatalog(
        TALLYRUN_BUILD_ASSETS, fs::path(TALLYRUN_BUILD_ASSETS) / "settings" / "themes" / "catalog.json",
        ThemeSettingsWidgets::Makers());
    ASSERT_TRUE(catalog) << catalog.Error().message;
    // With a single theme there would be only the default one, and nothing that could fall back to
    // it.
    ASSERT_GE(catalog->Count(), 2);
    for (const auto& theme : catalog->Themes) {
        ASSERT_NE(theme, nullptr);
        // Walks the names of the key enum itself, so a key added there is asked of each theme
        // without a change here.
        for (const auto& [key, name] : EnumNames(WidgetsThemeColorKey{})) {
            EXPECT_TRUE(theme->GetColor(name)) << theme->ThemeName << " " << name;
        }
    }
    EXPECT_EQ(ThemeSettingsWidgets::ThemesLackingColors(*catalog), std::vector<std::string>{});
}

TEST(WidgetThemes, AThemeWithoutTheWidgetColoursTakesTheDefaultsWithOneReport) {
    // Starts after the opening brace and the "Setting" key, which each case puts in front. It
    // holds 15 colours, hence the 15 in the reports; a theme with only WidgetsBaseButton lacks 15
    // - 1 = 14.
    const std::string full =
        R"("Ui.Widgets", "Colors": {"WidgetsBaseButton": "#3399FF", "WidgetsBaseButtonText": "#FFFFFF",
        "WidgetsWalletBackground": "#FFFFFF", "WidgetsWalletBackgroundShadow": "#00000026", "WidgetsWalletText": "#202430",
        "WidgetsRewardedBadgeBackground": "#FFC74D", "WidgetsRewardedBadgeBackgroundInternal": "#FFE3A6",
        "WidgetsRewardedBadgeAmountBackground": "#FFFFFF", "WidgetsRewardedBadgeAmountText": "#202430",
        "WidgetsRewardedBadgeAdsBackground": "#3399FF", "WidgetsRewardedBadgeAmountBackgroundShadow": "#00000026",
        "WidgetsRewardedBadgeAdsBackgroundShadow": "#00000066", "WidgetsRewardedBadgeBackgroundShadow": "#00000066",
        "WidgetsCollectButton": "#34C759", "WidgetsCollectButtonShadow": "#23893D"}})";
    struct Case {
        const char* Name;
        std::string LightSettings;
        std::string DarkSettings;
        std::vector<std::string> Reports;
        // Whether theme 1 ends up with theme 0's button colour. That is so only when Dark has no
        // such key and takes Light's #3399FF; its own #102030 stays its own.
        bool DarkButtonIsLights;
    };
    // In the last case it is the default theme that lacks the colours. It has no other theme to
    // take them from, so its report ends differently: the widgets keep their built-in look.
    const std::vector<Case> cases{
        {"the second theme has none",
         "{\"Setting\": " + full,
         "",
         {"the theme \"Dark\" lacks 15 of the Ui.Widgets colours: the default theme's are used"},
         true},
        {"the second theme has one",
         "{\"Setting\": " + full,
         R"({"Setting": "Ui.Widgets", "Colors": {"WidgetsBaseButton": "#102030"}})",
         {"the theme \"Dark\" lacks 14 of the Ui.Widgets colours: the default theme's are used"},
         false},
        {"the default theme has none",
         "",
         "{\"Setting\": " + full,
         {"the theme \"Light\" lacks 15 of the Ui.Widgets colours: the widgets keep their built-in look"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new directory for each case, so no file of one case is left for the next.
        const Tests::TempDirectory dir;
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete on disk before LoadCatalog reads them.
        std::ofstream(dir.Path() / "catalog.json")
            << R"({"DefaultThemeIndex": 0, "Themes": ["light.json", "dark.json"]})";
        // An empty settings string leaves "[]", which is still valid JSON: a theme without
        // settings, not a broken file.
        std::ofstream(dir.Path() / "light.json")
            << R"({"ThemeName": "Light", "Settings": [)" << c.LightSettings << "]}";
        std::ofstream(dir.Path() / "dark.json")
            << R"({"ThemeName": "Dark", "Settings": [)" << c.DarkSettings << "]}";
        const auto catalog = Localization::ThemeAssets::LoadCatalog(dir.Path(), dir.Path() / "catalog.json",
                                                                    ThemeSettingsWidgets::Makers());
        ASSERT_TRUE(catalog) << catalog.Error().message;
        EXPECT_EQ(ThemeSettingsWidgets::ThemesLackingColors(*catalog), c.Reports);
        // Indexes follow the order of the catalog's "Themes" array: 0 is light.json, the default,
        // and 1 is dark.json.
        const auto dark = catalog->GetColor(1, "WidgetsBaseButton");
        ASSERT_TRUE(dark);
        EXPECT_EQ(catalog->GetColor(0, "WidgetsBaseButton") == dark, c.DarkButtonIsLights);
        EXPECT_TRUE(catalog->GetColor(1, "WidgetsCollectButton"))
            << "a missing key reads the default theme's";
    }
}

TEST(WidgetThemes, AKeyTheKitDoesNotKnowMakesTheSettingFail) {
    Localization::ThemeAssets::SettingSource source;
    source.Name = ThemeSettingsWidgets::Name;
    // One known key beside the unknown one: a single stranger is enough to fail the whole setting,
    // and the error must name it.
    source.Colors = {{"WidgetsBaseButton", {}}, {"WidgetsUnknown", {}}};
    const auto made = ThemeSettingsWidgets::Make(source);
    ASSERT_FALSE(made);
    EXPECT_NE(made.Error().message.find("WidgetsUnknown"), std::string::npos);
}

} // namespace
} // namespace Corvane::VaneUI::Widgets
