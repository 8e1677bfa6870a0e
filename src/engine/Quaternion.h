#pragma once

#include "engine/Vector3.h"

namespace Corvane::Engine {

// A rotation. Euler angles are in degrees and apply about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    Vector3 eulerAngles() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;
};

} // namespace Corvane::Engine
