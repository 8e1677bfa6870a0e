#pragma once

#include "l10n/themes/AbstractThemeSettingBase.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Corvane::Localization {

// A setting whose keys are the member names of a module's key enums. Its
// lists are read once into hash tables on the first lookup of each kind;
// later changes to the lists are not seen. A key occurs at most once per list.
class ThemeSettingEnumBased : public AbstractThemeSettingBase {
public:
    ThemeSettingEnumBased(std::vector<ThemeDataColor> colors, std::vector<ThemeDataSprite> sprites);

    std::optional<Engine::Color> GetColor(std::string_view key) const override;
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view key) const override;
    std::optional<ThemeSprite> GetSpriteExtended(std::string_view key) const override;

    const std::vector<ThemeDataColor>& Colors() const { return _colors; }
    const std::vector<ThemeDataSprite>& Sprites() const { return _sprites; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ColorTable = std::unordered_map<std::string, Engine::Color, Hash, std::equal_to<>>;
    using SpriteTable = std::unordered_map<std::string, ThemeSprite, Hash, std::equal_to<>>;
    const ColorTable& ColorsPerKey() const;
    const SpriteTable& SpritesPerKey() const;

    std::vector<ThemeDataColor> _colors;
    std::vector<ThemeDataSprite> _sprites;
    mutable std::optional<ColorTable> _colorsPerKey;
    mutable std::optional<SpriteTable> _spritesPerKey;
};

} // namespace Corvane::Localization
