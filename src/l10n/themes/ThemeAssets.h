#pragma once

#include "base/Result.h"
#include "l10n/themes/ThemeSettings.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Corvane::Localization {

enum class ThemeAssetsError { Unreadable, Invalid };

// Theme content as shipped: a catalog file naming one file per theme
//
//   {"DefaultThemeIndex": 0, "Themes": ["light.json", "dark.json"]}
//
// and per theme
//
//   {"ThemeName": "Light", "DefaultStatusBarStyle": "Dark", "AlternativeStatusBarStyle": "Light",
//    "CommonColors": {"Label": "#202430"},
//    "CommonSprites": {"Background": {"File": "sprites/panel.png", "PPUMultiplier": 1, "Border": [16, 16, 16,
//    16]}}, "Settings": [{"Setting": "UiElements", "Colors": {...}, "Sprites": {...}, "States": {"key":
//    true}}]}
//
// with colours as "#RRGGBB" or "#RRGGBBAA" and sprite files relative to the
// assets folder. An empty theme entry is written null.
namespace ThemeAssets {

// What one entry of "Settings" holds, in file order.
struct SettingSource {
    std::string Name;
    std::vector<ThemeDataColor> Colors;
    std::vector<ThemeDataSprite> Sprites;
    std::vector<ThemeDataBool> States;
};
// Makes the setting of a named kind ("UiElements"); a kind without a maker
// becomes a ThemeStringKeysSetting. A maker may fail with a message (an
// unknown key, say), which makes the theme invalid.
using SettingMaker = std::function<Base::Result<std::shared_ptr<AbstractThemeSettingBase>, ThemeAssetsError>(
    SettingSource source)>;
using SettingMakers = std::map<std::string, SettingMaker, std::less<>>;

// One entry of a theme's "Settings" list (its sprites read now, relative to
// `assets`); `where` names it in a failure's message.
Base::Result<SettingSource, ThemeAssetsError> ReadSettingSource(const std::filesystem::path& assets,
                                                                const nlohmann::ordered_json& entry,
                                                                const std::string& where);

Base::Result<ThemesCatalog, ThemeAssetsError> LoadCatalog(const std::filesystem::path& assets,
                                                          const std::filesystem::path& catalogFile,
                                                          const SettingMakers& makers = {});

} // namespace ThemeAssets

} // namespace Corvane::Localization
