#pragma once

#include <cstdint>

namespace Corvane::Engine {

// A colour of four float channels, nominally 0 to 1; nothing here clamps them.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // From 8-bit channels, as colours are written in hexadecimal.
    static constexpr Color FromBytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8,
                                     std::uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }

    // Channel by channel; Lerp holds t to [0, 1], LerpUnclamped lets an
    // overshooting ease go past either end.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Corvane::Engine
