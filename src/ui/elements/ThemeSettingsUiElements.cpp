/*
 * Turns a theme file's entry for the kit into a setting object, but only once the whole entry has
 * been checked: colour keys, then sprite keys, then states. The first problem found fails the
 * entry, so no partly filled setting comes out. Makers offers Make under the setting's name.
 */
#include "ui/elements/ThemeSettingsUiElements.h"

namespace Corvane::UiElements {

Base::Result<std::shared_ptr<Localization::AbstractThemeSettingBase>, Localization::ThemeAssetsError>
ThemeSettingsUiElements::Make(Localization::ThemeAssets::SettingSource source) {
    for (const auto& color : source.Colors) {
        if (!Base::ParseEnum<UiElementsThemeColorKey>(color.Key)) {
            return Base::Fail(Localization::ThemeAssetsError::Invalid,
                              "\"" + color.Key + "\" is no colour key of the kit");
        }
    }
    for (const auto& sprite : source.Sprites) {
        if (!Base::ParseEnum<UiElementsThemeSpriteKey>(sprite.Key)) {
            return Base::Fail(Localization::ThemeAssetsError::Invalid,
                              "\"" + sprite.Key + "\" is no sprite key of the kit");
        }
    }
    if (!source.States.empty()) {
        return Base::Fail(Localization::ThemeAssetsError::Invalid, "the kit's setting holds no states");
    }
    // The lists are moved out of the by-value source, so this must stay after the loops, which
    // still read the keys.
    return std::shared_ptr<Localization::AbstractThemeSettingBase>(
        std::make_shared<ThemeSettingsUiElements>(std::move(source.Colors), std::move(source.Sprites)));
}

Localization::ThemeAssets::SettingMakers ThemeSettingsUiElements::Makers() {
    Localization::ThemeAssets::SettingMakers makers;
    makers[Name] = &ThemeSettingsUiElements::Make;
    return makers;
}

} // namespace Corvane::UiElements
