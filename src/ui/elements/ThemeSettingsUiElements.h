#pragma once

#include "l10n/themes/ThemeAssets.h"
#include "l10n/themes/ThemeSettingEnumBased.h"
#include "ui/elements/UiElementsThemeColorKey.h"

namespace Corvane::UiElements {

// The kit's part of a theme, keyed by UiElementsThemeColorKey and
// UiElementsThemeSpriteKey names.
class ThemeSettingsUiElements final : public Localization::ThemeSettingEnumBased {
public:
    static constexpr const char* Name = "UiElements";
    using ThemeSettingEnumBased::ThemeSettingEnumBased;
    std::string SettingName() const override { return Name; }

    // Makes the setting from a theme file's "UiElements" entry; a key that
    // is not one of the kit's fails.
    static Base::Result<std::shared_ptr<Localization::AbstractThemeSettingBase>,
                        Localization::ThemeAssetsError>
    Make(Localization::ThemeAssets::SettingSource source);
    // The theme file makers of the kit's settings.
    static Localization::ThemeAssets::SettingMakers Makers();
};

} // namespace Corvane::UiElements
