/*
 * Answers theme lookups from three separate lists, for colours, sprites and states, each with a
 * linear scan by key. The lists are filled by the constructor and only read afterwards, and a key
 * missing from one list is not sought in another.
 */
#include "l10n/themes/ThemeStringKeysSetting.h"

#include <algorithm>

namespace Corvane::Localization {

ThemeStringKeysSetting::ThemeStringKeysSetting(std::string settingName, std::vector<ThemeDataColor> colors,
                                               std::vector<ThemeDataSprite> sprites,
                                               std::vector<ThemeDataBool> states)
    : _settingName(std::move(settingName)), _colors(std::move(colors)), _sprites(std::move(sprites)),
      _states(std::move(states)) {}

std::optional<Engine::Color> ThemeStringKeysSetting::GetColor(std::string_view key) const {
    auto it = std::ranges::find(_colors, key, &ThemeDataColor::Key);
    return it != _colors.end() ? std::optional(it->Value) : std::nullopt;
}

// An entry with a null sprite still counts as found: the optional then holds a null pointer, which
// is not the same as nullopt.
std::optional<std::shared_ptr<Engine::Sprite>> ThemeStringKeysSetting::GetSprite(std::string_view key) const {
    auto it = std::ranges::find(_sprites, key, &ThemeDataSprite::Key);
    return it != _sprites.end() ? std::optional(it->Value) : std::nullopt;
}

// The multiplier goes out as stored, 0 included; UsableMultiplier turns 0 into 1 where it is
// applied.
std::optional<ThemeSprite> ThemeStringKeysSetting::GetSpriteExtended(std::string_view key) const {
    auto it = std::ranges::find(_sprites, key, &ThemeDataSprite::Key);
    return it != _sprites.end() ? std::optional(ThemeSprite{it->Value, it->PPUMultiplier}) : std::nullopt;
}

// A key stored as false gives an optional holding false, so callers must test for presence before
// the value.
std::optional<bool> ThemeStringKeysSetting::GetValue(std::string_view key) const {
    auto it = std::ranges::find(_states, key, &ThemeDataBool::Key);
    return it != _states.end() ? std::optional(it->Value) : std::nullopt;
}

} // namespace Corvane::Localization
