#pragma once

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "l10n/themes/ThemeValues.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {

// One event's (or one event part's) looks for the app theme it was last
// told. A miss is none; callers that need a value use the empty ones:
// colour (0, 0, 0, 0), no sprite, ppu 1, state false.
class IEventThemesProvider {
public:
    virtual ~IEventThemesProvider() = default;
    virtual void SetTheme(const std::string& themeName) = 0;
    virtual std::optional<Engine::Color> GetColor(std::string_view key) const = 0;
    virtual std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view key) const = 0;
    virtual std::optional<Localization::ThemeSprite> GetSpriteExtended(std::string_view key) const = 0;
    virtual std::optional<bool> GetState(std::string_view key) const = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
