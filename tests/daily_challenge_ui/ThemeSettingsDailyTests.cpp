// The daily challenge's colours in the shipped themes.
#include "daily_challenge/ui/ThemeSettingsDaily.h"
#include "l10n/themes/ThemeAssets.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge {
namespace {

namespace fs = std::filesystem;

// Loads the shipped catalog with the daily maker and looks up every enum name in every theme, so a
// colour missing from one theme fails with that theme's name and the key.
TEST(DailyChallengeThemes, EveryShippedThemeHoldsEveryDailyColour) {
    const auto catalog = Localization::ThemeAssets::LoadCatalog(
        TALLYRUN_BUILD_ASSETS, fs::path(TALLYRUN_BUILD_ASSETS) / "settings" / "themes" / "catalog.json",
        ThemeSettingsDaily::Makers());
    ASSERT_TRUE(catalog) << catalog.Error().message;
    // With an empty catalog the loop below would check nothing and still pass.
    ASSERT_GE(catalog->Count(), 2);
    // The count is fixed on purpose: adding or removing a key fails here until this number is
    // changed too.
    EXPECT_EQ(EnumNames(DailyThemeColorKey{}).size(), 107u);
    for (const auto& theme : catalog->Themes) {
        ASSERT_NE(theme, nullptr);
        for (const auto& [key, name] : EnumNames(DailyThemeColorKey{})) {
            EXPECT_TRUE(theme->GetColor(name)) << theme->ThemeName << " " << name;
        }
    }
}

// A single foreign key makes the whole setting fail, and the error quotes that key.
TEST(DailyChallengeThemes, AKeyOfAnotherModuleIsRefused) {
    Localization::ThemeAssets::SettingSource source;
    source.Name = ThemeSettingsDaily::Name;
    source.Colors.push_back({"um_avatars_bg", {}});
    const auto made = ThemeSettingsDaily::Make(source);
    ASSERT_FALSE(made);
    EXPECT_EQ(made.Error().message, "\"um_avatars_bg\" is no colour key of the daily challenge");
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge
