#pragma once

#include "l10n/themes/ThemeAssets.h"
#include "l10n/themes/ThemeSettingEnumBased.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Widgets {

// The widget kit's part of a theme ("Ui.Widgets"): colours only, keyed by
// WidgetsThemeColorKey names.
class ThemeSettingsWidgets final : public Localization::ThemeSettingEnumBased {
public:
    static constexpr const char* Name = "Ui.Widgets";
    using ThemeSettingEnumBased::ThemeSettingEnumBased;
    std::string SettingName() const override { return Name; }

    // Makes the setting from a theme file's "Ui.Widgets" entry; a key that is
    // not one of the kit's, a sprite or a state fails.
    static Base::Result<std::shared_ptr<Localization::AbstractThemeSettingBase>,
                        Localization::ThemeAssetsError>
    Make(Localization::ThemeAssets::SettingSource source);
    static Localization::ThemeAssets::SettingMakers Makers();

    // One message per theme that lacks some of the kit's colours. Lookups of
    // a missing colour take the default theme's; the default theme's own
    // gaps keep the kit's built-in look.
    static std::vector<std::string> ThemesLackingColors(const Localization::ThemesCatalog& catalog);
};

} // namespace Corvane::VaneUI::Widgets
