#pragma once

#include "engine/Color.h"

#include <string>

namespace Corvane::UiElements {

// One colour stop. Effects use stops in list order and never sort them: a
// list out of ascending Position draws in that order.
struct VaneGradientPoint {
    float Position = 0;
    Engine::Color Color = Engine::Color::white();

    VaneGradientPoint() = default;
    VaneGradientPoint(float position, Engine::Color color) : Position(position), Color(color) {}

    // -1, 0 or 1 by ascending Position.
    static int Compare(const VaneGradientPoint& p1, const VaneGradientPoint& p2) {
        return p1.Position < p2.Position ? -1 : (p1.Position > p2.Position ? 1 : 0);
    }
    bool operator==(const VaneGradientPoint&) const = default;
};

// A stop that names a theme colour key instead of a colour.
struct VaneThemedGradientPoint {
    float Position = 0;
    std::string ColorKey;
    bool operator==(const VaneThemedGradientPoint&) const = default;
};

enum class VaneGradientType : int { HorizontalLinear = 0, VerticalLinear = 1 };

} // namespace Corvane::UiElements
