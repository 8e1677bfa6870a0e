/*
 * Builds and checks the widgets' colour setting of a theme. Makers hands Make to the theme loader
 * under the setting's name, and Make refuses a source with foreign entries before any object
 * exists. ThemesLackingColors works on a finished catalog and reports gaps, which Make lets pass.
 */
#include "ui/windows/widgets/ThemeSettingsWidgets.h"

#include "ui/windows/widgets/WidgetsThemeColorKey.h"

#include <algorithm>

namespace Corvane::VaneUI::Widgets {

Base::Result<std::shared_ptr<Localization::AbstractThemeSettingBase>, Localization::ThemeAssetsError>
ThemeSettingsWidgets::Make(Localization::ThemeAssets::SettingSource source) {
    // Only unknown keys fail here; a kit colour that is absent is no error.
    for (const auto& color : source.Colors) {
        if (!Base::ParseEnum<WidgetsThemeColorKey>(color.Key)) {
            return Base::Fail(Localization::ThemeAssetsError::Invalid,
                              "\"" + color.Key + "\" is no colour key of the widgets");
        }
    }
    if (!source.Sprites.empty() || !source.States.empty()) {
        return Base::Fail(Localization::ThemeAssetsError::Invalid, "the widgets' setting holds colours only");
    }
    return std::shared_ptr<Localization::AbstractThemeSettingBase>(
        std::make_shared<ThemeSettingsWidgets>(std::move(source.Colors), std::move(source.Sprites)));
}

Localization::ThemeAssets::SettingMakers ThemeSettingsWidgets::Makers() {
    Localization::ThemeAssets::SettingMakers makers;
    // The same Name is returned by SettingName, by which ThemesLackingColors finds the setting
    // again.
    makers[Name] = &ThemeSettingsWidgets::Make;
    return makers;
}

std::vector<std::string>
ThemeSettingsWidgets::ThemesLackingColors(const Localization::ThemesCatalog& catalog) {
    std::vector<std::string> messages;
    for (int index = 0; index < catalog.Count(); ++index) {
        const auto& theme = catalog.Themes[static_cast<std::size_t>(index)];
        // An empty slot is skipped but still counted by `index`, which has to stay comparable with
        // DefaultThemeIndex.
        if (!theme) {
            continue;
        }
        const auto setting = std::ranges::find_if(theme->Settings, [](const auto& s) {
            return s && s->SettingName() == ThemeSettingsWidgets::Name;
        });
        std::size_t missing = 0;
        // The end test comes first because the iterator must not be dereferenced without a
        // setting; such a theme lacks every colour of the kit.
        for (const auto& [key, name] : EnumNames(WidgetsThemeColorKey{})) {
            if (setting == theme->Settings.end() || !(*setting)->GetColor(name)) {
                ++missing;
            }
        }
        if (missing == 0) {
            continue;
        }
        // The default theme has no other theme to fall back on, hence its own wording.
        const bool isDefault = index == catalog.DefaultThemeIndex;
        messages.push_back(
            "the theme \"" + theme->ThemeName + "\" lacks " + std::to_string(missing) + " of the " + Name +
            " colours: " +
            (isDefault ? "the widgets keep their built-in look" : "the default theme's are used"));
    }
    return messages;
}

} // namespace Corvane::VaneUI::Widgets
