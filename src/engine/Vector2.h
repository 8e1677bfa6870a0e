/*
 * Supplies float arithmetic on pairs, nearly all of it usable in constant expressions. Operators
 * return new values, and the compound assignments are built on the plain ones, so both give the
 * same result.
 */
#pragma once

#include <cmath>

namespace Corvane::Engine {

// A point or size in the plane. Components are floats as the engine keeps them.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    // Axis 0 is x, any other is y.
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Zero is not checked: dividing by it gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares components exactly, so values that differ only by rounding are unequal and a NaN
    // component makes a vector unequal to itself.
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root when only comparing lengths: (3, 4) gives 25 here and 5 from
    // magnitude.
    constexpr float sqrMagnitude() const { return x * x + y * y; }

    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Holds t within 0 to 1: from 0 to 10 at t = 1.5 this gives 10, while LerpUnclamped gives
        // 15.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace Corvane::Engine
