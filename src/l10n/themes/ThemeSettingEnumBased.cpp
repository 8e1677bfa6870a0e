/*
 * Answers lookups from two hash tables built out of the lists given at construction. Each table is
 * made by the first lookup that needs it, so that call writes to the object although it is const.
 */
#include "l10n/themes/ThemeSettingEnumBased.h"

namespace Corvane::Localization {

ThemeSettingEnumBased::ThemeSettingEnumBased(std::vector<ThemeDataColor> colors,
                                             std::vector<ThemeDataSprite> sprites)
    : _colors(std::move(colors)), _sprites(std::move(sprites)) {}

const ThemeSettingEnumBased::ColorTable& ThemeSettingEnumBased::ColorsPerKey() const {
    if (!_colorsPerKey) {
        // Engages the optional even for an empty list, so the table is not built again. The size
        // reserves buckets up front.
        _colorsPerKey.emplace(_colors.size());
        for (const auto& entry : _colors) {
            (*_colorsPerKey)[entry.Key] = entry.Value;
        }
    }
    return *_colorsPerKey;
}

const ThemeSettingEnumBased::SpriteTable& ThemeSettingEnumBased::SpritesPerKey() const {
    if (!_spritesPerKey) {
        _spritesPerKey.emplace(_sprites.size());
        for (const auto& entry : _sprites) {
            (*_spritesPerKey)[entry.Key] = ThemeSprite{entry.Value, entry.PPUMultiplier};
        }
    }
    return *_spritesPerKey;
}

std::optional<Engine::Color> ThemeSettingEnumBased::GetColor(std::string_view key) const {
    const auto& table = ColorsPerKey();
    // The transparent hash and comparison let the string_view be searched for without making a
    // std::string.
    if (auto it = table.find(key); it != table.end()) {
        return it->second;
    }
    return std::nullopt;
}

std::optional<std::shared_ptr<Engine::Sprite>> ThemeSettingEnumBased::GetSprite(std::string_view key) const {
    // Goes through the extended lookup so that both answer from the same table.
    if (auto found = GetSpriteExtended(key)) {
        return found->Sprite;
    }
    return std::nullopt;
}

std::optional<ThemeSprite> ThemeSettingEnumBased::GetSpriteExtended(std::string_view key) const {
    const auto& table = SpritesPerKey();
    if (auto it = table.find(key); it != table.end()) {
        return it->second;
    }
    return std::nullopt;
}

} // namespace Corvane::Localization
