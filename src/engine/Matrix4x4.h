#pragma once

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace Corvane::Engine {

// An affine transform as a row-major 4x4 matrix acting on column vectors.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // The inverse; a singular matrix (a zero scale) gives a matrix of zeros.
    Matrix4x4 inverse() const;
};

} // namespace Corvane::Engine
