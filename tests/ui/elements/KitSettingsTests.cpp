/*
 * Pins how button colours are chosen and cached, first on themes built in memory and then on the
 * settings and theme files in the build's assets. The KitSettings tests that need real colours
 * first start a theme manager on ButtonThemes with the fixture's saved preferences, then ask a
 * Style for colours by state and theme number. Without a manager the theme number is -1 and
 * lookups miss, so the order of those two steps decides the result. The KitContent tests start no
 * manager: they load JSON and query the catalog itself.
 */
#include "l10n/themes/ThemeAssets.h"
#include "l10n_themes/ThemeFixtures.h"
#include "ui/elements/Constants.h"
#include "ui/elements/ThemeSettingsUiElements.h"
#include "ui/elements/UiElementsController.h"
#include "ui/elements/VaneButtonAnimations.h"

#include <gtest/gtest.h>

namespace Corvane::UiElements {
namespace {

using namespace Localization::Testing;
using Localization::ThemeManager;

// A theme whose keys show the pressed-alpha rule: the background's alpha
// is below 0.8, one shadow is at 0.5 and one at 1.
std::shared_ptr<Localization::ThemesCatalog> ButtonThemes() {
    // These colours are added to whatever TwoThemes holds. The key Label, which the disabled state
    // uses and the table below expects to be Red, is not added here, so it has to come from
    // TwoThemes.
    auto catalog = TwoThemes();
    catalog->Themes[0]->CommonColors.push_back({"bg", {0.1f, 0.2f, 0.3f, 0.6f}});
    catalog->Themes[0]->CommonColors.push_back({"text", {1, 1, 1, 1}});
    catalog->Themes[0]->CommonColors.push_back({"soft", {0, 0, 0, 0.5f}});
    catalog->Themes[0]->CommonColors.push_back({"hard", {0, 0, 0, 1}});
    // Theme 1 gets a different "bg" so that a switch of theme shows in the background. The other
    // keys are not added to it, which is why the test that switches compares the background alone.
    catalog->Themes[1]->CommonColors.push_back({"bg", {0.9f, 0.9f, 0.9f, 1}});
    return catalog;
}

// The pressed keys have names of their own, so a test can tell from a key which of the two sets
// was used. The shadow key goes into the normal colours only.
VaneButtonStyle Style(std::string shadow, bool useNormalWithAlpha = true) {
    VaneButtonStyle style;
    style.Style = ButtonStyle::Filled;
    style.NormalColors = {"bg", "text", std::move(shadow)};
    style.UseNormalColorsWithAlpha = useNormalWithAlpha;
    style.PressedColors = {"pressed_bg", "pressed_text", ""};
    style.DisabledColors = {"Label", "Label", ""};
    return style;
}

class KitSettings : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so preferences saved by one test do not carry
    // over to the next.
    SavedPreferences saved;
};

TEST_F(KitSettings, LayoutsAndStylesAreFoundByTheirFirstEntry) {
    UiElementsControllerScriptableSettings settings;
    auto first = std::make_shared<VaneButtonLayout>();
    first->Layout = ButtonLayoutType::Small;
    first->Height = 30;
    // A copy of the first entry, so both have the type Small and only the height differs. The
    // lookup below compares pointers and must return the earlier entry.
    auto second = std::make_shared<VaneButtonLayout>(*first);
    second->Height = 40;
    settings.ButtonLayouts = {first, second};
    EXPECT_EQ(settings.GetButtonLayouts(ButtonLayoutType::Small), first);
    EXPECT_EQ(settings.GetButtonLayouts(ButtonLayoutType::Large), nullptr);
    EXPECT_EQ(settings.GetButtonStyle(ButtonStyle::Tonal), nullptr);
}

TEST_F(KitSettings, PressedColoursReuseTheNormalKeysWithAFixedAlpha) {
    StartManager(saved.Provider, ButtonThemes());
    struct Case {
        const char* name;
        std::string shadowKey;
        VaneButtonState state;
        Engine::Color background, text, shadow;
    };
    // In the pressed state background and text get alpha 0.8 exactly, up from 0.6 or down from 1.
    // The shadow is only capped: 0.5 stays 0.5, while 1 becomes 0.8. An empty shadow key gives
    // white with alpha 0 in the pressed state too.
    const Case cases[] = {
        {"pressed, soft shadow",
         "soft",
         VaneButtonState::Pressed,
         {0.1f, 0.2f, 0.3f, 0.8f},
         {1, 1, 1, 0.8f},
         {0, 0, 0, 0.5f}},
        {"pressed, hard shadow",
         "hard",
         VaneButtonState::Pressed,
         {0.1f, 0.2f, 0.3f, 0.8f},
         {1, 1, 1, 0.8f},
         {0, 0, 0, 0.8f}},
        {"normal", "hard", VaneButtonState::Normal, {0.1f, 0.2f, 0.3f, 0.6f}, {1, 1, 1, 1}, {0, 0, 0, 1}},
        {"None as Normal",
         "hard",
         VaneButtonState::None,
         {0.1f, 0.2f, 0.3f, 0.6f},
         {1, 1, 1, 1},
         {0, 0, 0, 1}},
        {"disabled, empty shadow", "", VaneButtonState::Disabled, Red, Red, {1, 1, 1, 0}},
        {"pressed, empty shadow",
         "",
         VaneButtonState::Pressed,
         {0.1f, 0.2f, 0.3f, 0.8f},
         {1, 1, 1, 0.8f},
         {1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new style for each case, because a style caches its colours and would otherwise carry
        // them from one case to the next.
        VaneButtonStyle style = Style(c.shadowKey);
        const auto colors = style.GetButtonColors(c.state, ThemeManager::ThemeStatic());
        ASSERT_NE(colors, nullptr);
        EXPECT_EQ(colors->Background, c.background);
        EXPECT_EQ(colors->Text, c.text);
        EXPECT_EQ(colors->Shadow, c.shadow);
    }
}

TEST_F(KitSettings, WithTheFlagOffPressedUsesItsOwnKeys) {
    VaneButtonStyle style = Style("hard", false);
    EXPECT_EQ(style.GetButtonColorsData(VaneButtonState::Pressed).BackgroundColorKey, "pressed_bg");
    EXPECT_EQ(style.GetButtonColorsData(VaneButtonState::Pressed).TextColorKey, "pressed_text");
    EXPECT_EQ(style.GetButtonColorsData(VaneButtonState::None).BackgroundColorKey, "bg");
    // The flag is read at each call, so turning it on takes effect on a style that has already
    // answered with its pressed keys.
    style.UseNormalColorsWithAlpha = true;
    EXPECT_EQ(style.GetButtonColorsData(VaneButtonState::Pressed).BackgroundColorKey, "bg");
}

TEST_F(KitSettings, ColoursAreCachedPerStateUntilTheThemeChanges) {
    VaneButtonStyle style = Style("hard");
    // Asked before a manager exists, so this result belongs to theme -1 and must not be reused
    // once theme 0 is active.
    const auto beforeManager = style.GetButtonColors(VaneButtonState::Normal, ThemeManager::ThemeStatic());
    EXPECT_EQ(style.CachedTheme(), -1) << "no manager: the first request builds the cache";
    EXPECT_EQ(beforeManager->Background, Engine::Color::clear()) << "a miss without a manager";
    auto manager = StartManager(saved.Provider, ButtonThemes());
    const auto first = style.GetButtonColors(VaneButtonState::Normal, ThemeManager::ThemeStatic());
    EXPECT_NE(first, beforeManager) << "theme 0 differs from -1";
    // The cache goes by the theme number passed in. A literal 0 equals the active theme here, so
    // the same pointer comes back.
    EXPECT_EQ(style.GetButtonColors(VaneButtonState::Normal, 0), first) << "the same object";
    manager->SetTheme(1);
    const auto dark = style.GetButtonColors(VaneButtonState::Normal, ThemeManager::ThemeStatic());
    EXPECT_NE(dark, first);
    EXPECT_EQ(dark->Background, (Engine::Color{0.9f, 0.9f, 0.9f, 1}));
}

TEST_F(KitSettings, TheOneArgumentControllerMakesTheDefaultAnimation) {
    const UiElementsController controller(std::make_shared<UiElementsControllerScriptableSettings>());
    // The cast gives null for any other kind of animation, and the assertion then ends the test
    // before the settings are read.
    auto* animation = dynamic_cast<VaneButtonDefaultAnimation*>(controller.ButtonAnimation().get());
    ASSERT_NE(animation, nullptr);
    EXPECT_FLOAT_EQ(animation->Settings().Duration, 0.15f);
    EXPECT_FLOAT_EQ(animation->Settings().DurationBack, 0.3f);
    // cubic-bezier(0.25, 0.1, 0.25, 1): eases in, ends at 1.
    const auto& curve = *animation->Settings().DefaultCurve;
    EXPECT_NEAR(curve.Evaluate(0), 0, 1e-4);
    EXPECT_NEAR(curve.Evaluate(1), 1, 1e-4);
    EXPECT_NEAR(curve.Evaluate(0.5f), Constants::DefaultCurve().Evaluate(0.5f), 1e-6);
    // On this curve half time falls at a parameter of about 0.7, where the value is about 0.80, so
    // 0.75 leaves some room while still ruling out a straight line.
    EXPECT_GT(curve.Evaluate(0.5f), 0.75f) << "ease: well past half way at half time";
}

TEST(KitContent, TheShippedSettingsAndThemesHoldTheKitsKeys) {
    auto settings = LoadUiElementsSettings(std::string(TALLYRUN_BUILD_ASSETS) + "/settings/ui_elements.json");
    ASSERT_TRUE(settings) << settings.Error().message;
    for (auto layout : {ButtonLayoutType::Small, ButtonLayoutType::Medium, ButtonLayoutType::Large}) {
        EXPECT_NE((*settings)->GetButtonLayouts(layout), nullptr) << Base::NameOf(layout);
    }
    EXPECT_EQ((*settings)->GetButtonLayouts(ButtonLayoutType::Large)->TextPadding, 24);
    auto catalog = Localization::ThemeAssets::LoadCatalog(
        TALLYRUN_BUILD_ASSETS, std::string(TALLYRUN_BUILD_ASSETS) + "/settings/themes/catalog.json",
        ThemeSettingsUiElements::Makers());
    ASSERT_TRUE(catalog) << catalog.Error().message;
    for (const auto& theme : catalog->Themes) {
        // The call to at(0) throws when a theme has no settings, which fails the test; the plain
        // index used below relies on that check.
        ASSERT_NE(dynamic_cast<const ThemeSettingsUiElements*>(theme->Settings.at(0).get()), nullptr);
        // Each name that EnumNames lists needs a colour in every loaded theme, so a key added
        // there has to be added to the theme files as well.
        for (const auto& key : EnumNames(UiElementsThemeColorKey{})) {
            EXPECT_TRUE(theme->Settings[0]->GetColor(key.Name)) << theme->ThemeName << " " << key.Name;
        }
        for (auto style :
             {ButtonStyle::Filled, ButtonStyle::Elevated, ButtonStyle::Tonal, ButtonStyle::Text}) {
            const auto found = (*settings)->GetButtonStyle(style);
            ASSERT_NE(found, nullptr) << Base::NameOf(style);
            for (auto state :
                 {VaneButtonState::Normal, VaneButtonState::Pressed, VaneButtonState::Disabled}) {
                // The shadow key is not looked up, since a style may leave it empty, as the table
                // of cases above does.
                const auto& keys = found->GetButtonColorsData(state);
                EXPECT_TRUE(theme->GetColor(keys.BackgroundColorKey)) << keys.BackgroundColorKey;
                EXPECT_TRUE(theme->GetColor(keys.TextColorKey)) << keys.TextColorKey;
            }
        }
    }
}

TEST(KitContent, AThemeFileWithAnUnknownKitKeyIsRefused) {
    Tests::TempDirectory dir;
    // The catalog names its theme by a relative path, so both files go into the same directory,
    // which is also passed to LoadCatalog as the root.
    const auto file = dir.Write("catalog.json", R"({"DefaultThemeIndex": 0, "Themes": ["t.json"]})");
    dir.Write("t.json",
              R"({"ThemeName": "T", "Settings": [{"Setting": "UiElements", "Colors": {"nope": "#fff"}}]})");
    auto loaded = Localization::ThemeAssets::LoadCatalog(dir.Path(), file, ThemeSettingsUiElements::Makers());
    ASSERT_FALSE(loaded);
    // Only the part of the message that names the offending key is compared, so the rest of the
    // wording can change.
    EXPECT_NE(loaded.Error().message.find("\"nope\" is no colour key"), std::string::npos)
        << loaded.Error().message;
}

} // namespace
} // namespace Corvane::UiElements
