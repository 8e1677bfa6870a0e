#pragma once

#include "engine/Color.h"
#include "engine/Sprite.h"

#include <memory>
#include <string>

namespace Corvane::Localization {

// A themed sprite as a lookup finds it: the sprite (may be null when the
// theme names none) and the pixels-per-unit multiplier to apply with it.
struct ThemeSprite {
    std::shared_ptr<Engine::Sprite> Sprite;
    float PPUMultiplier = 1;
    bool operator==(const ThemeSprite&) const = default;
};

struct ThemeDataColor {
    std::string Key;
    Engine::Color Value = Engine::Color::clear();
};

struct ThemeDataSprite {
    std::string Key;
    std::shared_ptr<Engine::Sprite> Value;
    float PPUMultiplier = 1;
};

struct ThemeDataBool {
    std::string Key;
    bool Value = false;
};

} // namespace Corvane::Localization
