#pragma once

#include "engine/Color.h"

namespace Corvane::Engine {

// The tints of a selectable's graphic per state, multiplied by
// `colorMultiplier`, faded to over `fadeDuration` seconds.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
    bool operator==(const ColorBlock&) const = default;
};

} // namespace Corvane::Engine
