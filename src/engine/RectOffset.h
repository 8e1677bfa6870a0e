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

} // namespace Corvane::Engine
