/*
 * Turns a theme file's entry into the tournaments' setting. Make accepts only keys that parse as
 * the module's colour or sprite names, and Makers registers it under the setting's name.
 */
#include "tournaments/ui/ThemeSettingTournaments.h"

namespace Corvane::Tallyrun::Tournaments {

Base::Result<std::shared_ptr<Localization::AbstractThemeSettingBase>, Localization::ThemeAssetsError>
ThemeSettingTournaments::Make(Localization::ThemeAssets::SettingSource source) {
    // The first unknown key ends the check and is named in the error, colours before sprites.
    for (const auto& color : source.Colors) {
        if (!Base::ParseEnum<TournamentsThemeColorsKey>(color.Key)) {
            return Base::Fail(Localization::ThemeAssetsError::Invalid,
                              "\"" + color.Key + "\" is no colour key of the tournaments");
        }
    }
    for (const auto& sprite : source.Sprites) {
        if (!Base::ParseEnum<TournamentsThemeSpritesKey>(sprite.Key)) {
            return Base::Fail(Localization::ThemeAssetsError::Invalid,
                              "\"" + sprite.Key + "\" is no sprite key of the tournaments");
        }
    }
    if (!source.States.empty()) {
        return Base::Fail(Localization::ThemeAssetsError::Invalid,
                          "the tournaments' setting holds no states");
    }
    // The lists are moved out only now, after every check has read them. The source is passed by
    // value, so the move empties Make's own copy.
    return std::shared_ptr<Localization::AbstractThemeSettingBase>(
        std::make_shared<ThemeSettingTournaments>(std::move(source.Colors), std::move(source.Sprites)));
}

Localization::ThemeAssets::SettingMakers ThemeSettingTournaments::Makers() {
    Localization::ThemeAssets::SettingMakers makers;
    makers[std::string(TournamentsThemeSettingName)] = &ThemeSettingTournaments::Make;
    return makers;
}

} // namespace Corvane::Tallyrun::Tournaments
