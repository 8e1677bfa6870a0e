/*
 * Extends the plane arithmetic to three float components and converts to and from Vector2, with
 * operators that return new values and an exact, componentwise equality.
 */
#pragma once

#include "engine/Vector2.h"

#include <cmath>

namespace Corvane::Engine {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    // Two arguments are enough; z is then 0.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is expected, with z set to 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {} // NOLINT: widening as the engine does
    // Explicit because it drops z: a round trip through Vector2 turns (1, 2, 3) into (1, 2, 0).
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }

    // Axis 0 is x and 1 is y; any other index, negative ones included, gives z.
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vector3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Clamps t first, so -0.5 yields exactly `a` for finite inputs.
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
};

} // namespace Corvane::Engine
