#pragma once

namespace Corvane::Engine {

// Padding inside a layout group's rect.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

// Where content sits in a larger rect: rows upper, middle, lower; columns
// left, center, right.
enum class TextAnchor { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

} // namespace Corvane::Engine
