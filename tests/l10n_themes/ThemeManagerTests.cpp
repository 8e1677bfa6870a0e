/*
 * Checks how the theme manager finds colours, sprites and states, how it saves the chosen theme,
 * and how theme files load from disk. The manager tests build a small catalog, start a manager on
 * a temporary preferences store and read most results through static lookups. Providers are
 * registered statically too, so they can be in place before a manager starts. A choice travels
 * from SetTheme into the store and back out at the next start, which some tests play by creating a
 * new InstalledRuntime. The asset tests need no manager: they load a catalog and question it and
 * its themes directly.
 */
#include "core/log/EngineConsole.h"
#include "core/runtime/Runtime.h"
#include "l10n/themes/CommonThemeColor.h"
#include "l10n/themes/ThemeAssets.h"
#include "l10n_themes/ThemeFixtures.h"

#include <gtest/gtest.h>

namespace Corvane::Localization {
namespace {

using namespace Testing;

// Answers only the keys it was given and logs what it is told.
class RecordingProvider final : public IThemeProvider {
public:
    RecordingProvider(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    // An empty optional means "no answer". TwoThemes has no "ProviderKey", so when a manager
    // lookup returns Blue for it, the colour can only have come from here.
    std::optional<Engine::Color> GetColor(std::string_view key) override {
        return key == "ProviderKey" ? std::optional(Blue) : std::nullopt;
    }
    // The outer optional says whether there is an answer at all, which is different from answering
    // with a null sprite pointer.
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view) override {
        return std::nullopt;
    }
    std::optional<ThemeSprite> GetSpriteExtended(std::string_view) override { return std::nullopt; }
    std::optional<bool> GetState(std::string_view key) override {
        return key == "ProviderState" ? std::optional(true) : std::nullopt;
    }
    void ThemeChanged(const std::string& themeName) override { _log.push_back(_name + " told " + themeName); }

private:
    // Borrowed, not owned: the vector must outlive any ThemeChanged call, so tests declare the log
    // before the providers that write to it.
    std::vector<std::string>& _log;
    std::string _name;
};

// GoogleTest builds a new fixture for each test, so a choice saved by one test is not the starting
// point of another.
class ThemeManagerTest : public ::testing::Test {
protected:
    SavedPreferences saved;
};

TEST_F(ThemeManagerTest, WithoutAManagerEveryLookupMissesWithTheDefaults) {
    EXPECT_FALSE(ThemeManager::GetColorStatic("Label"));
    const auto sprite = ThemeManager::GetSpriteExtendedStatic("Background");
    EXPECT_FALSE(sprite);
    // A miss carries no sprite data, so callers supply their own default; a default-built
    // ThemeSprite has a multiplier of 1, which leaves the scale unchanged.
    EXPECT_EQ(sprite.value_or(ThemeSprite{}).PPUMultiplier, 1);
    EXPECT_FALSE(ThemeManager::GetStateStatic("ShowStars"));
    EXPECT_EQ(ThemeManager::ThemeStatic(), -1);
    EXPECT_EQ(ThemeManager::ThemeCount(), -1);
    EXPECT_FALSE(ThemeManager::ThemeName());
    ThemeManager::SetThemeStatic(1); // nothing to set
    EXPECT_EQ(ThemeManager::ThemeStatic(), -1);
}

TEST_F(ThemeManagerTest, LooksKeysUpInTheCurrentThemeThenTheDefaultTheme) {
    struct Case {
        const char* name;
        int theme;
        const char* key;
        std::optional<Engine::Color> expected;
    };
    // Dark (1) holds Label twice, Green in its common list and Blue in its Module setting, so
    // getting Blue shows that the setting wins. OnlyLight is missing from Dark and comes from
    // Light at DefaultThemeIndex 0. Index 2 lies inside the catalog but is null, so Label gives
    // Light's Red.
    const Case cases[] = {
        {"the default theme's common colour", 0, "Label", Red},
        {"a setting beats the common list", 1, "Label", Blue},
        {"the default theme fills a miss", 1, "OnlyLight", Green},
        {"an empty entry reads as the default theme", 2, "Label", Red},
        {"a key no theme holds", 1, "Nowhere", std::nullopt},
        {"an enum member asks by its name", 0, "CalloutText", HalfGray},
    };
    auto manager = StartManager(saved.Provider);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->SetTheme(c.theme);
        EXPECT_EQ(ThemeManager::GetColorStatic(c.key), c.expected);
    }
    // Set explicitly so that the enum check does not depend on which case happens to be last in
    // the table. The enum overload must give the same colour as the text key "CalloutText".
    manager->SetTheme(0);
    EXPECT_EQ(ThemeManager::GetColorStatic(CommonThemeColor::CalloutText), HalfGray);
    EXPECT_EQ(Base::NameOf(CommonThemeColor::CalloutText), "CalloutText");
}

TEST_F(ThemeManagerTest, TheCatalogFindsNothingOutsideItsListButAProviderAnswers) {
    const auto catalog = TwoThemes();
    // Count() includes the null entry, so it is 3, and 3 and -1 lie just outside the indexes 0 to
    // 2. Light holds Label, yet both calls miss: the catalog itself does not fall back to the
    // default theme for an index outside its list.
    EXPECT_FALSE(catalog->GetColor(catalog->Count(), "Label"));
    EXPECT_FALSE(catalog->GetColor(-1, "Label"));
    EXPECT_EQ(catalog->GetState(1, "ShowStars"), true);
    EXPECT_FALSE(catalog->GetState(0, "ShowStars")) << "the default theme has no states";

    std::vector<std::string> log;
    auto provider = std::make_shared<RecordingProvider>(log, "p");
    // Registered before a manager exists, and the manager started afterwards must still consult
    // it.
    ThemeManager::RegisterThemeProvider(provider);
    ThemeManager::RegisterThemeProvider(provider); // once only
    ThemeManager::RegisterThemeProvider(nullptr);
    auto manager = StartManager(saved.Provider, catalog);
    // Going from 0 to 3 is a real change, so the empty log further down is due to the index being
    // out of range and not to an unchanged theme.
    manager->SetTheme(catalog->Count());
    EXPECT_EQ(ThemeManager::GetColorStatic("ProviderKey"), Blue);
    EXPECT_EQ(ThemeManager::GetStateStatic("ProviderState"), true);
    EXPECT_FALSE(ThemeManager::ThemeName()) << "no name for an index outside the catalog";
    EXPECT_TRUE(log.empty()) << "an index outside the catalog tells no provider";
    // One removal must be enough although the provider was registered twice; if the repeat had
    // been stored, the second call would return true as well.
    EXPECT_TRUE(ThemeManager::UnregisterThemeProvider(provider));
    EXPECT_FALSE(ThemeManager::UnregisterThemeProvider(provider));
    EXPECT_FALSE(ThemeManager::GetColorStatic("ProviderKey"));
}

TEST_F(ThemeManagerTest, ChangingTheThemeSavesTellsTheProvidersThenRaisesTheEvent) {
    std::vector<std::string> log;
    ThemeManager::RegisterThemeProvider(std::make_shared<RecordingProvider>(log, "first"));
    ThemeManager::RegisterThemeProvider(std::make_shared<RecordingProvider>(log, "second"));
    auto manager = StartManager(saved.Provider);
    // The store is read while the event is being raised, so the logged text shows that the new
    // choice was already saved by then.
    auto subscription = ThemeManager::OnThemeChanged().Subscribe([&] {
        const auto stored = saved.Store->GetString(ThemeManager::DATA_KEY);
        log.push_back("changed, saved " + stored.value_or("nothing"));
    });

    // Nothing is saved yet, so the manager started on DefaultThemeIndex 0 and this call asks for
    // the theme it already has. It must neither write to the store nor notify.
    ThemeManager::SetThemeStatic(0); // already the theme
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(saved.Store->GetString(ThemeManager::DATA_KEY)) << "an unchanged theme is not saved";

    ThemeManager::SetThemeStatic(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first told Dark", "second told Dark",
                                             R"(changed, saved {"CurrentTheme":1,"IsLocked":false})"}));
    EXPECT_EQ(ThemeManager::ThemeStatic(), 1);
    EXPECT_EQ(ThemeManager::ThemeName(), "Dark");
    // The null third entry counts too, so this is the number of valid indexes and not of usable
    // themes.
    EXPECT_EQ(ThemeManager::ThemeCount(), 3);

    // The next start reads the saved choice.
    const Core::InstalledRuntime nextStart;
    // The returned pointer is dropped at once, so the static lookup must work without the caller
    // keeping the manager alive.
    StartManager(saved.Provider);
    EXPECT_EQ(ThemeManager::ThemeStatic(), 1);
}

TEST_F(ThemeManagerTest, AnUnreadableOrOutOfRangeSavedChoiceStartsOnAReadableTheme) {
    struct Case {
        const char* name;
        const char* stored;
        int theme;           // ThemeStatic after start-up
        bool keptInTheStore; // the stored text is left alone
    };
    // Text that cannot be read as a record is removed from the store, logs one error and leaves
    // the manager on index 0. A readable index is kept even when no theme has it: 99 stays 99 in
    // ThemeStatic, while colours come from the default theme.
    const Case cases[] = {
        {"a text for the index", R"({"CurrentTheme":"x"})", 0, false},
        {"not JSON", "{nope", 0, false},
        {"an index past the catalog", R"({"CurrentTheme":99})", 99, true},
        {"a negative index", R"({"CurrentTheme":-4})", -4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Core::InstalledRuntime start; // each case is a start of its own
        // Must be written before StartManager, because the saved choice is read during start-up.
        saved.Store->SetString(ThemeManager::DATA_KEY, c.stored);
        std::vector<std::string> errors;
        auto old = Log::EngineConsole::SetSink([&errors](Log::ConsoleLevel level, const std::string& text) {
            if (level == Log::ConsoleLevel::Error) {
                errors.push_back(text);
            }
        });
        StartManager(saved.Provider);
        // The temporary sink writes into the local errors vector by reference, so the old one has
        // to be back before this round of the loop ends.
        Log::EngineConsole::SetSink(std::move(old));
        EXPECT_EQ(ThemeManager::ThemeStatic(), c.theme);
        EXPECT_EQ(ThemeManager::GetColorStatic("Label"), Red) << "the default theme's colours show";
        EXPECT_EQ(saved.Store->GetString(ThemeManager::DATA_KEY).has_value(), c.keptInTheStore);
        EXPECT_EQ(errors.size(), c.keptInTheStore ? 0u : 1u);
    }
}

TEST_F(ThemeManagerTest, TheSavedRecordHasNoThemeNameWhileNone) {
    auto manager = StartManager(saved.Provider);
    manager->SetTheme(1);
    EXPECT_EQ(saved.Store->GetString(ThemeManager::DATA_KEY), R"({"CurrentTheme":1,"IsLocked":false})");
    // Dark is the current theme, yet the record's optional name stays empty, and the saved JSON
    // leaves the member out instead of writing a null.
    EXPECT_EQ(manager->Data(), (ThemeManagerData{std::nullopt, 1, false}));
}

TEST_F(ThemeManagerTest, SpritesCarryTheirMultiplier) {
    auto manager = StartManager(saved.Provider);
    // The fixture entry has a null sprite and a multiplier of 0. It still counts as found, and the
    // 0 shows that the value comes from the entry, since a default-built ThemeSprite would give 1.
    const auto found = ThemeManager::GetSpriteExtendedStatic("Background");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->PPUMultiplier, 0) << "the common entry's own multiplier";
    EXPECT_FALSE(ThemeManager::GetSpriteExtendedStatic("NoSprite"));
}

TEST(ThemeAssets, TheShippedThemesHoldEveryCommonColour) {
    auto catalog = ThemeAssets::LoadCatalog(TALLYRUN_BUILD_ASSETS, std::string(TALLYRUN_BUILD_ASSETS) +
                                                                       "/settings/themes/catalog.json");
    ASSERT_TRUE(catalog) << catalog.Error().message;
    // A fatal check, because Themes[0] and Themes[1] are indexed right after it.
    ASSERT_EQ(catalog->Count(), 2);
    EXPECT_EQ(catalog->DefaultThemeIndex, 0);
    EXPECT_EQ(catalog->Themes[0]->ThemeName, "Light");
    EXPECT_EQ(catalog->Themes[1]->ThemeName, "Dark");
    for (const auto& theme : catalog->Themes) {
        for (const auto& entry : EnumNames(CommonThemeColor{})) {
            if (entry.Value != CommonThemeColor::None) {
                // Asks the theme itself and not the manager, so a colour missing from Dark is
                // reported here instead of being filled in from Light.
                EXPECT_TRUE(theme->GetColor(entry.Name)) << theme->ThemeName << " " << entry.Name;
            }
        }
        // Guards the indexes 0 to 8 used below. The settings are checked by position, so adding or
        // reordering one in the theme files means updating these checks.
        ASSERT_EQ(theme->Settings.size(), 9u);
        EXPECT_EQ(theme->Settings[0]->SettingName(), "UiElements");
        EXPECT_EQ(theme->Settings[1]->SettingName(), "RateUs");
        EXPECT_TRUE(theme->GetColor("image_button_no_pressed")) << theme->ThemeName;
        EXPECT_EQ(theme->Settings[2]->SettingName(), "Rewarded");
        for (const char* key :
             {"rw_main", "rw_main_disabled", "rw_callout", "rw_callout_disabled", "rw_background_transparent",
              "rw_popup_bg", "rw_title", "rw_description", "rw_icon_noad_base", "rw_icon_noad_content",
              "rw_gift_circle_bg", "rw_gift_counter_outline", "rw_btn_ok_shadow", "rw_btn_cancel_highlighted",
              "rw_btn_bottom_cancel", "rw_counter_bottom"}) {
            EXPECT_TRUE(theme->GetColor(key)) << theme->ThemeName << " " << key;
        }
        // Passes as soon as the entry exists, even if its sprite pointer is null; only the
        // "Background" check at the end of the loop also requires a loaded sprite.
        EXPECT_TRUE(theme->GetSpriteExtended("rw_popup_bg")) << theme->ThemeName;
        EXPECT_EQ(theme->Settings[3]->SettingName(), "Events.Core");
        // The avatars' keys, the reward screen's gradient among them.
        EXPECT_EQ(theme->Settings[5]->SettingName(), "Avatars");
        EXPECT_EQ(theme->Settings[6]->SettingName(), "Ui.Widgets");
        EXPECT_EQ(theme->Settings[7]->SettingName(), "DailyChallenge");
        EXPECT_EQ(theme->Settings[8]->SettingName(), "Tournaments");
        EXPECT_TRUE(theme->GetSpriteExtended("tn_popup_bg")) << theme->ThemeName;
        for (const char* key :
             {"um_avatars_icon_bg", "um_avatars_widget_bg", "um_avatars_reward_screen_bg_gradient_top",
              "um_avatars_reward_screen_bg_gradient_middle", "um_avatars_reward_screen_bg_gradient_bottom"}) {
            EXPECT_TRUE(theme->GetColor(key)) << theme->ThemeName << " " << key;
        }
        for (const char* key : {"um_ev_core_popup_out", "um_ev_core_popup_btn_bg",
                                "um_ev_core_badge_avatar_bg", "um_ev_core_gradual_popup_slider_back"}) {
            EXPECT_TRUE(theme->GetColor(key)) << theme->ThemeName << " " << key;
        }
        EXPECT_TRUE(theme->GetSpriteExtended("um_ev_core_popup_bg")) << theme->ThemeName;
        // The awards screens' colours.
        EXPECT_EQ(theme->Settings[4]->SettingName(), "Awards");
        for (const char* key : {"awards_cell_no_wifi",
                                "awards_cell_skeleton",
                                "awards_cell_skeleton_light",
                                "awards_dc_background_row_top",
                                "awards_dc_background_row_down",
                                "awards_dc_locked_cup",
                                "awards_dc_progress_background",
                                "awards_dc_complete_mark",
                                "awards_events_empty_icon",
                                "awards_standard_separator_line",
                                "awards_toast_bg",
                                "awards_toast_icon_bg",
                                "awards_toast_icon",
                                "awards_toast_title",
                                "awards_toast_description",
                                "awards_toast_btn_bg",
                                "awards_toast_btn_icon",
                                "awards_inner_bg",
                                "awards_dc_progress_bar",
                                "awards_screen_loader_icon",
                                "awards_screen_loader_text",
                                "awards_try_again",
                                "awards_try_again_text"}) {
            EXPECT_TRUE(theme->GetColor(key)) << theme->ThemeName << " " << key;
        }
        const auto sprite = theme->GetSpriteExtended("Background");
        ASSERT_TRUE(sprite && sprite->Sprite);
    }
    // Compares optionals, so it also fails if neither theme holds the key: two empty optionals are
    // equal.
    EXPECT_NE(catalog->Themes[0]->GetColor("Background"), catalog->Themes[1]->GetColor("Background"));
}

TEST(ThemeAssets, BadThemeFilesFailWithAMessage) {
    Tests::TempDirectory dir;
    struct Case {
        const char* name;
        const char* catalog;
        const char* theme;
        const char* message;
    };
    // Each case breaks a different stage of loading. In the second, the list has one theme, so 0
    // is the only valid index and 1 names none. In the last, the catalog is well formed but points
    // to a file that is never written.
    const Case cases[] = {
        {"not JSON", "{", "", "not valid JSON"},
        {"no default theme", R"({"DefaultThemeIndex": 1, "Themes": ["t.json"]})", R"({"ThemeName": "T"})",
         "names no theme"},
        {"a bad colour", R"({"DefaultThemeIndex": 0, "Themes": ["t.json"]})",
         R"({"ThemeName": "T", "CommonColors": {"Label": "#zz"}})", "is not a colour"},
        {"a missing theme file", R"({"DefaultThemeIndex": 0, "Themes": ["gone.json"]})", "", "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are written again in each round under the same names, so a case does not see
        // the contents of the one before.
        const auto file = dir.Write("catalog.json", c.catalog);
        dir.Write("t.json", c.theme);
        auto loaded = ThemeAssets::LoadCatalog(dir.Path(), file);
        ASSERT_FALSE(loaded);
        // Looks for a fragment only, so the rest of the message can change without breaking the
        // test.
        EXPECT_NE(loaded.Error().message.find(c.message), std::string::npos) << loaded.Error().message;
    }
}

} // namespace
} // namespace Corvane::Localization
