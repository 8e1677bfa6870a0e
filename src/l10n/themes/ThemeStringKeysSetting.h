#pragma once

#include "l10n/themes/AbstractThemeSettingBase.h"

#include <string>
#include <vector>

namespace Corvane::Localization {

// A setting keyed by free texts, with states; each lookup takes the first
// entry of its list with the asked key.
class ThemeStringKeysSetting final : public AbstractThemeSettingBase, public IThemeStates {
public:
    ThemeStringKeysSetting(std::string settingName, std::vector<ThemeDataColor> colors,
                           std::vector<ThemeDataSprite> sprites, std::vector<ThemeDataBool> states);

    std::string SettingName() const override { return _settingName; }
    std::optional<Engine::Color> GetColor(std::string_view key) const override;
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view key) const override;
    std::optional<ThemeSprite> GetSpriteExtended(std::string_view key) const override;
    std::optional<bool> GetValue(std::string_view key) const override;

private:
    std::string _settingName;
    std::vector<ThemeDataColor> _colors;
    std::vector<ThemeDataSprite> _sprites;
    std::vector<ThemeDataBool> _states;
};

} // namespace Corvane::Localization
