#pragma once

#include "base/Result.h"
#include "l10n/themes/ThemeAssets.h"
#include "l10n/themes/ThemeSettingEnumBased.h"
#include "tournaments/core/TournamentsThemeKeys.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

// The module's part of a theme ("Tournaments"): colours keyed by
// TournamentsThemeColorsKey names and sprites by TournamentsThemeSpritesKey
// names.
class ThemeSettingTournaments final : public Localization::ThemeSettingEnumBased {
public:
    using ThemeSettingEnumBased::ThemeSettingEnumBased;
    std::string SettingName() const override { return std::string(TournamentsThemeSettingName); }

    // Makes the setting from a theme file's entry; a key that is not one of
    // the module's, or a state, fails.
    static Base::Result<std::shared_ptr<Localization::AbstractThemeSettingBase>,
                        Localization::ThemeAssetsError>
    Make(Localization::ThemeAssets::SettingSource source);
    static Localization::ThemeAssets::SettingMakers Makers();
};

} // namespace Corvane::Tallyrun::Tournaments
