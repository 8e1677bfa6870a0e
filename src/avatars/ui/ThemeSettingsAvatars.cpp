/*
 * Turns a parsed theme entry into the module's colour setting, refusing the entry as a whole if
 * any part does not belong, and registers that maker by name.
 */
#include "avatars/ui/ThemeSettingsAvatars.h"

namespace Corvane::Avatars {

Base::Result<std::shared_ptr<Localization::AbstractThemeSettingBase>, Localization::ThemeAssetsError>
ThemeSettingsAvatars::Make(Localization::ThemeAssets::SettingSource source) {
    // Checked before anything is moved out of source; the first unknown key ends the check and is
    // quoted in the error. An empty colour list passes.
    for (const auto& color : source.Colors) {
        if (!Base::ParseEnum<AvatarsThemeColorsKey>(color.Key)) {
            return Base::Fail(Localization::ThemeAssetsError::Invalid,
                              "\"" + color.Key + "\" is no colour key of the avatars");
        }
    }
    if (!source.Sprites.empty() || !source.States.empty()) {
        return Base::Fail(Localization::ThemeAssetsError::Invalid, "the avatars' setting holds colours only");
    }
    return std::shared_ptr<Localization::AbstractThemeSettingBase>(
        std::make_shared<ThemeSettingsAvatars>(std::move(source.Colors), std::move(source.Sprites)));
}

Localization::ThemeAssets::SettingMakers ThemeSettingsAvatars::Makers() {
    Localization::ThemeAssets::SettingMakers makers;
    makers[Name] = &ThemeSettingsAvatars::Make;
    return makers;
}

} // namespace Corvane::Avatars
