#pragma once

#include "engine/Vector2.h"

namespace Corvane::Engine {

// An axis-aligned rectangle: x, y is its minimum corner (bottom-left in the
// engine's y-up spaces).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }

    // Edges count as inside.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    // The part both cover; where they do not meet, an empty rect (a zero
    // width or height) at the nearer corner.
    static constexpr Rect Intersection(const Rect& a, const Rect& b) {
        const float x0 = a.x > b.x ? a.x : b.x;
        const float y0 = a.y > b.y ? a.y : b.y;
        const float x1 = a.xMax() < b.xMax() ? a.xMax() : b.xMax();
        const float y1 = a.yMax() < b.yMax() ? a.yMax() : b.yMax();
        return {x0, y0, x1 > x0 ? x1 - x0 : 0.0f, y1 > y0 ? y1 - y0 : 0.0f};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Corvane::Engine
