/*
 * Checks and builds the daily challenge's colour setting, and supplies the calendar's day colours
 * from the theme manager. Makers registers Make under the setting's name; Make refuses a bad
 * source before it builds anything.
 */
#include "daily_challenge/ui/ThemeSettingsDaily.h"

#include "l10n/themes/ThemeManager.h"

namespace Corvane::Tallyrun::DailyChallenge {

Base::Result<std::shared_ptr<Localization::AbstractThemeSettingBase>, Localization::ThemeAssetsError>
ThemeSettingsDaily::Make(Localization::ThemeAssets::SettingSource source) {
    // One unknown key rejects the whole setting, and the error names that key.
    for (const auto& color : source.Colors) {
        if (!Base::ParseEnum<DailyThemeColorKey>(color.Key)) {
            return Base::Fail(Localization::ThemeAssetsError::Invalid,
                              "\"" + color.Key + "\" is no colour key of the daily challenge");
        }
    }
    if (!source.Sprites.empty() || !source.States.empty()) {
        return Base::Fail(Localization::ThemeAssetsError::Invalid,
                          "the daily challenge's setting holds colours only");
    }
    return std::shared_ptr<Localization::AbstractThemeSettingBase>(
        std::make_shared<ThemeSettingsDaily>(std::move(source.Colors), std::move(source.Sprites)));
}

Localization::ThemeAssets::SettingMakers ThemeSettingsDaily::Makers() {
    Localization::ThemeAssets::SettingMakers makers;
    makers[Name] = &ThemeSettingsDaily::Make;
    return makers;
}

// The returned function captures nothing and asks the theme manager on every call, so it can
// outlive its caller. A key without a colour stays nullopt, which leaves the fallback to the
// calendar's side.
DailyChallengeCalendarDayColorConfig::ColorSource ThemeSettingsDaily::DayColors() {
    return [](std::string_view key) -> std::optional<DailyChallengeCalendarDayColorConfig::Color> {
        const std::optional<Engine::Color> color = Localization::ThemeManager::GetColorStatic(key);
        if (!color) {
            return std::nullopt;
        }
        return DailyChallengeCalendarDayColorConfig::Color{color->r, color->g, color->b, color->a};
    };
}

} // namespace Corvane::Tallyrun::DailyChallenge
