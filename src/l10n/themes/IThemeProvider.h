#pragma once

#include "l10n/themes/ThemeValues.h"

#include <string>

namespace Corvane::Localization {

// A module's extra source of themed values, asked after the themes.
class IThemeProvider {
public:
    virtual ~IThemeProvider() = default;
    virtual std::optional<Engine::Color> GetColor(std::string_view key) = 0;
    virtual std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view key) = 0;
    virtual std::optional<ThemeSprite> GetSpriteExtended(std::string_view key) = 0;
    virtual std::optional<bool> GetState(std::string_view key) = 0;
    // Told the new theme's name after a change to an index in the catalog.
    virtual void ThemeChanged(const std::string& themeName) = 0;
};

} // namespace Corvane::Localization
