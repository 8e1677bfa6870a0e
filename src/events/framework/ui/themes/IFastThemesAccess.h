#pragma once

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "l10n/themes/ThemeValues.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {

// Looks of one event (and part) asked by key alone; the event and the
// fallbacks were fixed when the access was made.
class IFastThemesAccess {
public:
    virtual ~IFastThemesAccess() = default;
    virtual std::optional<Engine::Color> GetColor(std::string_view key) const = 0;
    virtual std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view key) const = 0;
    virtual std::optional<Localization::ThemeSprite> GetSpriteExtended(std::string_view key) const = 0;
    virtual std::optional<bool> GetState(std::string_view key) const = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
