/*
 * Searches themed values on two levels. A ThemeSettings asks its settings in order and then,
 * except for states, its common list; a ThemesCatalog picks the theme through Resolve and, when a
 * key is missing there, Find repeats the search in the default theme. A key in the current theme
 * thus wins over the default theme wherever it stands.
 */
#include "l10n/themes/ThemeSettings.h"

#include <algorithm>

namespace Corvane::Localization {

std::optional<Engine::Color> ThemeSettings::GetColor(std::string_view key) const {
    for (const auto& setting : Settings) {
        if (auto found = setting->GetColor(key)) {
            return found;
        }
    }
    // Reached when no setting has the key, so a setting overrides the common value. The scan takes
    // the first match.
    auto it = std::ranges::find(CommonColors, key, &ThemeDataColor::Key);
    return it != CommonColors.end() ? std::optional(it->Value) : std::nullopt;
}

std::optional<std::shared_ptr<Engine::Sprite>> ThemeSettings::GetSprite(std::string_view key) const {
    for (const auto& setting : Settings) {
        if (auto found = setting->GetSprite(key)) {
            return found;
        }
    }
    auto it = std::ranges::find(CommonSprites, key, &ThemeDataSprite::Key);
    return it != CommonSprites.end() ? std::optional(it->Value) : std::nullopt;
}

std::optional<ThemeSprite> ThemeSettings::GetSpriteExtended(std::string_view key) const {
    for (const auto& setting : Settings) {
        if (auto found = setting->GetSpriteExtended(key)) {
            return found;
        }
    }
    auto it = std::ranges::find(CommonSprites, key, &ThemeDataSprite::Key);
    return it != CommonSprites.end() ? std::optional(ThemeSprite{it->Value, it->PPUMultiplier})
                                     : std::nullopt;
}

std::optional<bool> ThemeSettings::GetState(std::string_view key) const {
    for (const auto& setting : Settings) {
        // States come just from settings that also implement IThemeStates; the others are passed
        // over, and there is no common list to end with.
        if (const auto* states = dynamic_cast<const IThemeStates*>(setting.get())) {
            if (auto found = states->GetValue(key)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

// Gives the theme to ask first and whether it already stands for the default, so that Find does
// not search it twice. With themes {A, null, C} and default 0: 2 gives C and false, 1 gives A and
// true, 9 gives null and false. An index outside the list does not fall back; ThemeManager
// replaces it beforehand.
std::pair<const ThemeSettings*, bool> ThemesCatalog::Resolve(int currentTheme) const {
    if (!Contains(currentTheme)) {
        return {nullptr, false};
    }
    const ThemeSettings* theme = Themes[static_cast<std::size_t>(currentTheme)].get();
    bool isDefault = currentTheme == DefaultThemeIndex;
    if (!theme && !isDefault) {
        // The default index is tested as well, since it is a plain field that a catalog built
        // without LoadCatalog may set freely.
        theme =
            Contains(DefaultThemeIndex) ? Themes[static_cast<std::size_t>(DefaultThemeIndex)].get() : nullptr;
        isDefault = true;
    }
    return {theme, isDefault};
}

template <typename T, typename Lookup>
std::optional<T> ThemesCatalog::Find(int currentTheme, Lookup lookup) const {
    const auto [theme, isDefault] = Resolve(currentTheme);
    if (!theme) {
        return std::nullopt;
    }
    if (auto found = lookup(*theme)) {
        return found;
    }
    // A miss in the default theme is final. Otherwise the key gets its second chance there, one
    // key at a time, so a theme may define just what differs.
    if (isDefault || !Contains(DefaultThemeIndex)) {
        return std::nullopt;
    }
    const ThemeSettings* fallback = Themes[static_cast<std::size_t>(DefaultThemeIndex)].get();
    return fallback ? lookup(*fallback) : std::nullopt;
}

std::optional<Engine::Color> ThemesCatalog::GetColor(int currentTheme, std::string_view key) const {
    return Find<Engine::Color>(currentTheme, [key](const ThemeSettings& t) { return t.GetColor(key); });
}

std::optional<std::shared_ptr<Engine::Sprite>> ThemesCatalog::GetSprite(int currentTheme,
                                                                        std::string_view key) const {
    return Find<std::shared_ptr<Engine::Sprite>>(currentTheme,
                                                 [key](const ThemeSettings& t) { return t.GetSprite(key); });
}

std::optional<ThemeSprite> ThemesCatalog::GetSpriteExtended(int currentTheme, std::string_view key) const {
    return Find<ThemeSprite>(currentTheme,
                             [key](const ThemeSettings& t) { return t.GetSpriteExtended(key); });
}

std::optional<bool> ThemesCatalog::GetState(int currentTheme, std::string_view key) const {
    return Find<bool>(currentTheme, [key](const ThemeSettings& t) { return t.GetState(key); });
}

// Falls back for a null entry through Resolve, but not when the theme is present: its own answer
// is returned as it is.
std::optional<Core::StatusBarStyle> ThemesCatalog::GetStatusBarStyle(int currentTheme,
                                                                     bool useDefault) const {
    const auto [theme, isDefault] = Resolve(currentTheme);
    if (!theme) {
        return std::nullopt;
    }
    return theme->GetStatusBar(useDefault);
}

} // namespace Corvane::Localization
