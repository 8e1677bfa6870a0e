#pragma once

#include "core/runtime/StatusBarStyle.h"
#include "l10n/themes/AbstractThemeSettingBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Localization {

// One theme: its common colour and sprite lists and the modules' settings.
// A lookup asks the settings in list order first (so a module's setting
// beats the common lists, and an earlier setting a later one), then the
// first common entry with the key. States come only from settings that
// implement IThemeStates. Every entry of Settings must be non-null.
struct ThemeSettings {
    std::string ThemeName;
    Core::StatusBarStyle DefaultStatusBarStyle = Core::StatusBarStyle::Default;
    Core::StatusBarStyle AlternativeStatusBarStyle = Core::StatusBarStyle::Default;
    std::vector<ThemeDataColor> CommonColors;
    std::vector<ThemeDataSprite> CommonSprites;
    std::vector<std::shared_ptr<AbstractThemeSettingBase>> Settings;

    std::optional<Engine::Color> GetColor(std::string_view key) const;
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view key) const;
    std::optional<ThemeSprite> GetSpriteExtended(std::string_view key) const;
    std::optional<bool> GetState(std::string_view key) const;
    Core::StatusBarStyle GetStatusBar(bool useDefault) const {
        return useDefault ? DefaultStatusBarStyle : AlternativeStatusBarStyle;
    }
};

// The themes by index. An entry may be null; DefaultThemeIndex must name a
// present entry. A lookup at an index outside the list finds nothing; an
// empty entry reads as the default theme, and a miss in any other theme
// falls back to the default theme.
struct ThemesCatalog {
    int DefaultThemeIndex = 0;
    std::vector<std::shared_ptr<ThemeSettings>> Themes;

    std::optional<Engine::Color> GetColor(int currentTheme, std::string_view key) const;
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(int currentTheme, std::string_view key) const;
    std::optional<ThemeSprite> GetSpriteExtended(int currentTheme, std::string_view key) const;
    std::optional<bool> GetState(int currentTheme, std::string_view key) const;
    std::optional<Core::StatusBarStyle> GetStatusBarStyle(int currentTheme, bool useDefault) const;
    int Count() const { return static_cast<int>(Themes.size()); }
    bool Contains(int index) const { return index >= 0 && index < Count(); }

private:
    // The theme to ask for `currentTheme` and whether it is the default one.
    std::pair<const ThemeSettings*, bool> Resolve(int currentTheme) const;
    template <typename T, typename Lookup> std::optional<T> Find(int currentTheme, Lookup lookup) const;
};

} // namespace Corvane::Localization
