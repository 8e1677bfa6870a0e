#pragma once

#include "core/data/PreferencesDataProvider.h"
#include "core/json/LibraryJsonProvider.h"
#include "l10n/themes/ThemeManager.h"
#include "l10n/themes/ThemeStringKeysSetting.h"
#include "support/TempFiles.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Localization::Testing {

inline constexpr Engine::Color Red{1, 0, 0, 1};
inline constexpr Engine::Color Green{0, 1, 0, 1};
inline constexpr Engine::Color Blue{0, 0, 1, 1};
inline constexpr Engine::Color HalfGray{0.5f, 0.5f, 0.5f, 0.25f};

// Two themes: "Light" (the default, index 0) holds "Label" and "OnlyLight";
// "Dark" holds "Label" in its common list and in a module setting. Index 2
// is an empty entry.
inline std::shared_ptr<ThemesCatalog> TwoThemes() {
    auto light = std::make_shared<ThemeSettings>();
    light->ThemeName = "Light";
    light->CommonColors = {{"Label", Red}, {"OnlyLight", Green}, {"CalloutText", HalfGray}};
    light->CommonSprites = {{"Background", nullptr, 0}};
    auto dark = std::make_shared<ThemeSettings>();
    dark->ThemeName = "Dark";
    dark->CommonColors = {{"Label", Green}};
    dark->Settings.push_back(std::make_shared<ThemeStringKeysSetting>(
        "Module", std::vector<ThemeDataColor>{{"Label", Blue}}, std::vector<ThemeDataSprite>{},
        std::vector<ThemeDataBool>{{"ShowStars", true}}));
    auto catalog = std::make_shared<ThemesCatalog>();
    catalog->DefaultThemeIndex = 0;
    catalog->Themes = {light, dark, nullptr};
    return catalog;
}

// A preferences file in a temporary folder, as the game keeps the choice.
struct SavedPreferences {
    Tests::TempDirectory Folder;
    std::shared_ptr<DataManagement::PreferencesStore> Store =
        std::make_shared<DataManagement::PreferencesStore>(Folder / "prefs.json");
    std::shared_ptr<DataManagement::PreferencesDataProvider> Provider =
        std::make_shared<DataManagement::PreferencesDataProvider>(
            std::make_shared<Json::LibraryJsonProvider>(), Store);
};

inline std::shared_ptr<ThemeManager>
StartManager(const std::shared_ptr<DataManagement::IDataProvider>& provider,
             std::shared_ptr<const ThemesCatalog> catalog = TwoThemes()) {
    auto manager = std::make_shared<ThemeManager>();
    manager->Init(provider, std::move(catalog));
    return manager;
}

} // namespace Corvane::Localization::Testing
