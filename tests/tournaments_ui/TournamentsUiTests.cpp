// The module's part of the colour themes and its easing curves.

#include "l10n/themes/ThemeAssets.h"
#include "tournaments/ui/ThemeSettingTournaments.h"
#include "tournaments/ui/TournamentsCurves.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

// Loads the real theme files through this module's makers, then feeds Make hand-built sources that
// each break one rule.
TEST(TournamentsThemeSetting, TheShippedThemesHoldEveryKeyAndAStrangeKeyFails) {
    auto catalog = Localization::ThemeAssets::LoadCatalog(
        TALLYRUN_ASSETS, std::string(TALLYRUN_ASSETS) + "/settings/themes/catalog.json",
        ThemeSettingTournaments::Makers());
    ASSERT_TRUE(catalog) << catalog.Error().message;
    ASSERT_GE(catalog->Themes.size(), 2u);
    for (const auto& theme : catalog->Themes) {
        ASSERT_NE(theme, nullptr);
        const auto found = std::ranges::find_if(theme->Settings, [](const auto& setting) {
            return setting->SettingName() == TournamentsThemeSettingName;
        });
        ASSERT_NE(found, theme->Settings.end()) << theme->ThemeName;
        // The name alone does not prove the type: the cast shows that this module's maker built
        // the setting.
        const auto* setting = dynamic_cast<const ThemeSettingTournaments*>(found->get());
        ASSERT_NE(setting, nullptr) << theme->ThemeName;
        // The count and the loop below guard different things: the loop finds a key that is
        // missing, the count also notices a colour the enum does not know. Adding a colour to the
        // themes means changing the number here.
        EXPECT_EQ(setting->Colors().size(), 44u) << theme->ThemeName;
        for (const auto& [key, name] : EnumNames(TournamentsThemeColorsKey{})) {
            EXPECT_TRUE(setting->GetColor(name)) << theme->ThemeName << " " << name;
        }
        // Two checks, since a sprite can be listed under its key and still hold no image.
        const auto sprite = setting->GetSprite("tn_popup_bg");
        ASSERT_TRUE(sprite) << theme->ThemeName;
        EXPECT_NE(*sprite, nullptr) << theme->ThemeName;
    }
    // Named is the text the error has to contain. The first row puts tn_title beside the strange
    // key, so the message must single out the right one; the last row uses tn_title again, and its
    // state is still refused.
    const struct {
        const char* Name;
        Localization::ThemeAssets::SettingSource Source;
        const char* Named;
    } broken[] = {
        {"a strange colour", {"Tournaments", {{"tn_title", {}}, {"tn_unknown", {}}}, {}, {}}, "tn_unknown"},
        {"a strange sprite", {"Tournaments", {}, {{"tn_back", nullptr, 1}}, {}}, "tn_back"},
        {"a state", {"Tournaments", {}, {}, {{"tn_title", true}}}, "states"},
    };
    for (const auto& c : broken) {
        const auto made = ThemeSettingTournaments::Make(c.Source);
        ASSERT_FALSE(made) << c.Name;
        EXPECT_NE(made.Error().message.find(c.Named), std::string::npos)
            << c.Name << ": " << made.Error().message;
    }
}

// Samples each curve instead of comparing key points, so a curve may be redrawn freely as long as
// its ends and its overshoot stay.
TEST(TournamentsCurves, TheCurvesRunFromZeroToOneAndTheScalesOvershoot) {
    const struct {
        const char* Name;
        Engine::EaseCurve Curve;
        bool Overshoots;
    } cases[] = {{"default", TournamentsCurves::DefaultAnimationCurve(), false},
                 {"prizes' scale", TournamentsCurves::RankChangePrizesScaleCurve(), true},
                 {"flying gift's scale", TournamentsCurves::FlyGiftScaleChangeCurve(), true}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.Curve.Evaluate(0), 0, 1e-3) << c.Name;
        EXPECT_NEAR(c.Curve.Evaluate(1), 1, 1e-3) << c.Name;
        float highest = 0;
        // 101 samples, 0.00 to 1.00 in steps of 0.01, with both ends included.
        for (int i = 0; i <= 100; ++i) {
            highest = std::max(highest, c.Curve.Evaluate(i / 100.0f));
        }
        // The 1.01 limit lies above the 0.001 allowed at the ends, so a curve that merely finishes
        // a hair over 1 does not count as overshooting. The comparison works both ways: a curve
        // marked false fails if it does overshoot.
        EXPECT_EQ(highest > 1.01f, c.Overshoots) << c.Name << " " << highest;
    }
    // The default eases in: slow first, the second half faster.
    const auto curve = TournamentsCurves::DefaultAnimationCurve();
    // A straight line would be at exactly 0.5 here.
    EXPECT_LT(curve.Evaluate(0.5f), 0.5f);
}

TEST(TournamentsThemeSetting, RowColoursComeFromTheBoardsOrTheWidgetsKeys) {
    auto catalog = Localization::ThemeAssets::LoadCatalog(
        TALLYRUN_ASSETS, std::string(TALLYRUN_ASSETS) + "/settings/themes/catalog.json",
        ThemeSettingTournaments::Makers());
    ASSERT_TRUE(catalog) << catalog.Error().message;
    for (const auto& theme : catalog->Themes) {
        const auto found = std::ranges::find_if(theme->Settings, [](const auto& setting) {
            return setting->SettingName() == TournamentsThemeSettingName;
        });
        ASSERT_NE(found, theme->Settings.end());
        // Holds a plain pointer into the catalogue, which outlives every use of the lambda in this
        // loop.
        const auto colorOf = [setting = found->get()](std::string_view key) {
            return setting->GetColor(key);
        };
        for (const bool widget : {false, true}) {
            const auto colours = UI::ReadPlayerEntryTheme(colorOf, widget);
            const std::string suffix = widget ? "_widget" : "";
            // For a widget, "tn_player" becomes "tn_player_widget". The result is dereferenced
            // unchecked, so every key asked for here must exist in each shipped theme.
            const auto expected = [&](const char* key) { return *colorOf(std::string(key) + suffix); };
            // Exact comparison: the colours are meant to be passed through, not computed.
            const auto same = [](Engine::Color a, Engine::Color b) {
                return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
            };
            EXPECT_TRUE(same(colours.EntryTitleColor, expected("tn_player"))) << theme->ThemeName << suffix;
            EXPECT_TRUE(same(colours.EntryTitleHighlightedColor, expected("tn_player_highlighted")))
                << theme->ThemeName;
            EXPECT_TRUE(same(colours.EntrySelectorColor, expected("tn_player_selector"))) << theme->ThemeName;
            EXPECT_TRUE(same(colours.EntryDividerColor, expected("tn_player_divider"))) << theme->ThemeName;
        }
    }
    // The shipped themes give both sets the same values: a theme of its own
    // tells them apart, and a key it lacks gives transparent black.
    const auto partial = [](std::string_view key) -> std::optional<Engine::Color> {
        if (key == "tn_player") {
            return Engine::Color(0.1f, 0, 0, 1);
        }
        if (key == "tn_player_widget") {
            return Engine::Color(0.2f, 0, 0, 1);
        }
        return std::nullopt;
    };
    // The same lookup serves both calls, so only the flag can turn 0.1 into 0.2.
    EXPECT_FLOAT_EQ(UI::ReadPlayerEntryTheme(partial, false).EntryTitleColor.r, 0.1f);
    EXPECT_FLOAT_EQ(UI::ReadPlayerEntryTheme(partial, true).EntryTitleColor.r, 0.2f);
    // The divider key falls through to nullopt, and the reader has to supply a colour of its own
    // instead of failing.
    const auto lacking = UI::ReadPlayerEntryTheme(partial, false).EntryDividerColor;
    EXPECT_EQ(lacking.a, 0);
    EXPECT_EQ(lacking.r, 0);
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
